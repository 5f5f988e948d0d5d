/*
 * Plays a pack's opening on one screen, from the closed pack to the last card. OnSetUp takes the
 * pack and resets the screen; a tap or the timer of AutoOpenPack then leads to OnOpenNowClicked,
 * which starts ShowAnimationCard. That routine awaits RevealCard for one slot after another and
 * closes the screen itself. The cards come from the lists of ids and copies, so the routines only
 * show the result and draw nothing.
 */
#include "game/cards/packs/UIOpenPackUpdate.h"

#include <utility>

#include "engine/core/Lists.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/CardOpenPack.h"
#include "game/cards/packs/PackEffects.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/framework/Observer.h"
#include "game/framework/SceneName.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

constexpr float kSweepDelay = 0.25f;
constexpr float kSweepSeconds = 1.f / 6;
// Counted from the tap. The sweep ends at 0.25 + 1/6, about 0.42 seconds, so the trail has crossed
// the pack before it bursts at 0.5.
constexpr double kSecondsToBurst = 0.5;
constexpr double kSecondsToLight = 0.25;
// A card takes 0.25 + 0.083 = 0.333 seconds and a frame, so five cards with the burst and the
// final pause last a little over 3.1 seconds.
constexpr double kSecondsFromLightToCard = 0.083;
constexpr double kSecondsAfterLastCard = 1;

}  // namespace

void UIOpenPackUpdate::OnSetUp(const UIParamRef& param) {
  // Comes first, since ShowClosedPack reads the pack, its parameter and the card ids, which
  // nothing else in this class fills.
  TakePack(param);
  ShowClosedPack();
  GuideFirstPack({this, &UIOpenPackUpdate::OnOpenNowClicked});
}

void UIOpenPackUpdate::ShowClosedPack() {
  // Everything that an opening changes is put back here, because OnCloseClick may only hide the
  // screen and leave it to be set up again.
  isOpened_ = false;
  for (Node* button : lsGoBtnOpenPacks) button->SetActive(true);
  goBtnSkip->SetActive(false);
  goVFXOpenPack->SetActive(false);
  for (int slot = 0; slot < Count(lsCardOpenPacks); ++slot) {
    lsCardOpenPacks[slot]->SetActive(false);
    lsGoSlotCards[slot]->SetActive(false);
    lsTxtNumbers[slot]->SetActive(false);
    lsVFXOpenCards[slot]->SetActive(false);
  }
  txtPackName->SetText(packGachaData->namePack);
  ChangeSkin(PackSkin(uiPackConfirmationParam.idPack));
  // Only the first tutorial pack shows the hand: kShopPackCount is 3, and the tutorial's ids start
  // there.
  goHandTouch->SetActive(uiPackConfirmationParam.idPack == std::to_string(kShopPackCount));
  ArrangePackSlots(*this, Count(lsIDCharacters));
  // A sweep still running would move the trail again after it is put back.
  sweep_.Kill();
  rectTrail->Rect().SetAnchoredPosition(defaultPosTrail);
}

void UIOpenPackUpdate::ChangeSkin(const std::string& skinName) {
  if (!skeletonGraphic) return;
  skeletonGraphic->SetSkin(skinName);
  skeletonGraphic->SetAnimation(0, "Show", false);
  skeletonGraphic->AddAnimation(0, "Idle", true);
}

void UIOpenPackUpdate::AutoOpenPack(float timer) {
  // A new call replaces the wait of an earlier one, so only the latest timer counts.
  autoOpenRoutine.Stop();
  autoOpenRoutine = StartRoutine(OpenAfter(timer));
}

Routine UIOpenPackUpdate::OpenAfter(float timer) {
  co_await Seconds(timer);
  OnOpenNowClicked();
}

void UIOpenPackUpdate::OnOpenNowClicked() {
  // The prompt, the touch area and the timer can all arrive here. The first call sets the flag and
  // goes on, and later ones return until ShowClosedPack clears it.
  if (std::exchange(isOpened_, true)) return;
  autoOpenRoutine.Stop();
  PlaySound(SoundIndex::GachaSlide);
  skeletonGraphic->SetAnimation(0, "Open", false);
  for (Node* button : lsGoBtnOpenPacks) button->SetActive(false);
  goHandTouch->SetActive(false);
  goBtnSkip->SetActive(true);
  rectTrail->SetActive(true);
  sweep_ = TweenAnchoredPosition(rectTrail, desPosTrail, kSweepSeconds).SetDelay(kSweepDelay);
  StartRoutine(ShowAnimationCard());
}

Routine UIOpenPackUpdate::ShowAnimationCard() {
  co_await Seconds(kSecondsToBurst);
  goVFXOpenPack->SetActive(true);
  const int count = Count(lsIDCharacters);
  // All the places in use appear before the first card rises, and those beyond the count stay
  // hidden.
  for (int slot = 0; slot < Count(lsGoSlotCards); ++slot) lsGoSlotCards[slot]->SetActive(slot < count);
  for (int slot = 0; slot < count; ++slot) co_await RevealCard(slot);
  co_await Seconds(kSecondsAfterLastCard);
  OnCloseClick();
}

Routine UIOpenPackUpdate::RevealCard(int slot) {
  // A copy, so that the id stays valid across the waits below.
  const std::string id = lsIDCharacters[slot];
  const CharacterRarity rarity = CatalogueRarity(id);
  const Ref<CardOpenPack> element = lsCardOpenPacks.at(slot);
  element->SetCardRarity(packGachaData->lsRarities.at(slot));
  lsTxtNumbers[slot]->SetText(CopiesText(lsCopies.at(slot)));
  lsTxtNumbers[slot]->bottomColor = RarityColor(rarity);

  co_await Seconds(kSecondsToLight);
  TintEffect(*lsVFXOpenCards[slot], RarityColor(rarity));
  lsVFXOpenCards[slot]->SetActive(true);
  co_await Seconds(kSecondsFromLightToCard);
  element->ShowEmpty();
  co_await NextFrame();

  element->Action(id, rarity, false);
  PlaySound(SoundIndex::GachaConfirm);
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, id);
}

void UIOpenPackUpdate::OnCloseClick() {
  rectTrail->SetActive(false);
  // Both the skip button and the end of the reveal come here, and the screen goes away only if
  // HandOver() returns true.
  if (HandOver()) SceneName::IsMatch() ? Release() : Hide();
}

}  // namespace qv
