/*
 * Opens a pack as a chain of routines that shows its cards one at a time in a single large place.
 * OnSetUp resets the screen and starts the opening at once; ShowOpenPack plays it and calls
 * ShowOpenCard, which starts ShowAnimationCard for the card at index. That routine announces the
 * card, turns it up, presents it and calls ShowOpenCard again, until no card is left and the
 * screen closes. PresentCard alone moves index on, and CardsLeft and the buttons follow from it.
 */
#include "game/cards/packs/swipe/UIOpenPack.h"

#include <algorithm>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/packs/CardOpenPack.h"
#include "game/cards/packs/PackRules.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/framework/Observer.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

constexpr double kEntranceSeconds = 0.5;
constexpr double kOpeningSeconds = 1;
constexpr float kSweepSeconds = 0.3f;
constexpr Vec2 kLoweredPack{0, -350};
// At normal game speed the pack is down 0.823 + 0.3 = 1.123 seconds after the opening starts,
// before the first card turns up at about 1 + 0.333.
constexpr float kLoweringDelay = 0.823f;
constexpr float kLoweringSeconds = 0.3f;

// A card takes 0.333 + 0.65 + 0.5, about 1.48 seconds, unless a tap cuts the last pause short.
constexpr double kSecondsToRise = 0.333;
constexpr double kSecondsToFace = 0.65;
constexpr double kSecondsBetweenCards = 0.5;

constexpr int kFanCards = 3;
constexpr float kFanSpread = 300;
constexpr float kFanInterval = 0.1f;
constexpr float kFanSeconds = 0.5f;

// Without a rarity all the effects go dark. With one, the list must hold an effect for it at the
// place of its enum value, or at() throws.
void ShowOnly(const std::vector<Ref<Node>>& effects, std::optional<CharacterRarity> rarity) {
  for (Node* effect : effects) effect->SetActive(false);
  if (rarity) effects.at(static_cast<size_t>(*rarity))->SetActive(true);
}

}  // namespace

void UIOpenPack::EnableVFXPack(std::optional<CharacterRarity> rarity) { ShowOnly(lsVFXPacks, rarity); }
void UIOpenPack::EnableVFXCard(std::optional<CharacterRarity> rarity) { ShowOnly(lsVFXCards, rarity); }
void UIOpenPack::EnableAuraCard(std::optional<CharacterRarity> rarity) { ShowOnly(lsVFXAuras, rarity); }

void UIOpenPack::OnSetUp(const UIParamRef& param) {
  TakePack(param);
  if (uiPackConfirmationParam.isTutorialPack) Log::Info("tutorialPack: True {}", CurrentSave().currentPackIndex);
  goBtnOpenPack->SetActive(true);
  for (Node* hidden : {goBtnSkip.Get(), goExplose.Get(), goBtnOpenCard.Get()}) hidden->SetActive(false);
  rectTrail->Rect().SetAnchoredPosition(posTrail);
  EnableVFXPack({});
  EnableVFXCard({});
  EnableAuraCard({});
  const char* skin = PackSkin(uiPackConfirmationParam.idPack);
  skeletonAnimation->SetSkin(skin);
  if (!skeletonAnimationShadow->SetSkin(skin)) Log::Info("skelete shadow null");

  // Both lines come before the calls below: ShowPack prints CardsLeft(), and PlayOpenPack returns
  // at once unless canTouch is set. PresentCard clears isShowExplode, so only the first card gets
  // it.
  index = 0;
  isShowExplode = canTouch = true;
  StartRoutine(ShowPack());
  GuideFirstPack();
  PlayOpenPack();
}

Routine UIOpenPack::ShowPack() {
  rectPack->Rect().SetAnchoredPosition({0, 0});
  goButtonContinue->SetActive(false);
  goCount->SetActive(true);
  txtCountCard->SetText(std::to_string(CardsLeft()));
  goCard->SetActive(false);
  cardOpenPack->SetActive(false);
  PlayOnBoth("1_show", false);
  co_await Seconds(kEntranceSeconds);
  skeletonAnimationShadow->SetAnimation(0, "2_idle", false);
  skeletonAnimation->SetAnimation(0, "2_idle", true);
}

void UIOpenPack::PlayOpenPack() {
  // Reads the flag and clears it in one step, so a pack opens once for each set-up.
  if (!std::exchange(canTouch, false)) return;
  PlaySound(SoundIndex::GachaSlide);
  StartRoutine(ShowOpenPack());
  UIParticles* sparks = rectTrail->GetInChildren<UIParticles>();
  sparks->Play();
  // Sweeps to the mirrored side at the same height: a trail starting at x = -800 would end at 800.
  // The start therefore has to lie left of the middle.
  TweenAnchoredPosition(rectTrail, {std::abs(posTrail.x), posTrail.y}, kSweepSeconds)
      .SetRealTime()
      .OnComplete({sparks, &UIParticles::Stop});
  TweenAnchoredPosition(rectPack, kLoweredPack, kLoweringSeconds)
      .SetEase(Ease::OutBack)
      .SetDelay(kLoweringDelay)
      .SetRealTime();
}

Routine UIOpenPack::ShowOpenPack() {
  PlayOnBoth("3_open", false);
  co_await Seconds(kOpeningSeconds);
  PlayOnBoth("4_idle_reward", true);
  goExplose->SetActive(true);
  ShowOpenCard();
}

void UIOpenPack::ShowOpenCard() {
  // The chain ends here, whether the last pause ran out or the pack held no card at all.
  if (CardsLeft() == 0) return OnCloseClick();
  PlaySound(SoundIndex::GachaCard);
  goBtnOpenCard->SetActive(false);
  // A tap on the button takes the place of the pause's own end.
  reveal_.Stop();
  reveal_ = StartRoutine(ShowAnimationCard());
}

// The button that skips the pause shows only between PresentCard and the next ShowOpenCard. A tap
// can thus stop this routine only once index has moved on, and no card is shown twice or left out.
Routine UIOpenPack::ShowAnimationCard() {
  AnnounceCard();
  co_await Seconds(kSecondsToRise);

  // Copied, because the routine is suspended several times while it needs the id.
  const std::string id = lsIDCharacters[index];
  goBtnSkip->SetActive(true);
  Log::Info("skip: {}", uiPackConfirmationParam.idPack);
  txtNameCard->SetText(CatalogueCard(id).cardName);
  cardOpenPack->ShowEmpty();
  co_await NextFrame();

  cardOpenPack->Action(id, CatalogueRarity(id), isShowExplode);
  co_await Seconds(kSecondsToFace);
  PresentCard();
  co_await Seconds(kSecondsBetweenCards);
  ShowOpenCard();
}

void UIOpenPack::AnnounceCard() {
  // This is the slot's rarity, and colours the texts and effects. Action() gets the card's own
  // from the catalogue, which can be lower.
  const CharacterRarity rarity = packGachaData->lsRarities.at(index);
  goCount->SetActive(true);
  goCard->SetActive(false);
  cardOpenPack->SetActive(false);
  EnableVFXPack(rarity);
  EnableVFXCard({});
  EnableAuraCard({});
  // The card being announced is still part of CardsLeft(), so one is taken off: the first of three
  // cards shows 2.
  txtCountCard->SetText(std::to_string(CardsLeft() - 1));
  txtNumber->SetText(CopiesText(lsCopies.at(index)));
  txtNumber->bottomColor = RarityColor(rarity);
  txtRarity->SetText(std::string(EnumName(rarity)));
  txtRarity->color = RarityColor(rarity);
  cardOpenPack->SetCardRarity(rarity);
  PlayOnBoth("5_touch", false);
}

void UIOpenPack::PresentCard() {
  const std::string& id = lsIDCharacters[index];
  EnableAuraCard(packGachaData->lsRarities[index]);
  goCard->SetActive(true);
  slotCardLibraryItem->OnSetup(id);
  PlaySound(SoundIndex::GachaConfirm);
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, id);

  // Everything above needs the card's own index, and everything below the count after it. After
  // the last of three cards index is 3 and none are left, so the continue button replaces the one
  // for the next card.
  ++index;
  const bool isLast = CardsLeft() == 0;
  goBtnOpenCard->SetActive(!isLast);
  goButtonContinue->SetActive(isLast);
  goCount->SetActive(!isLast);
  goBtnSkip->SetActive(false);
  isShowExplode = false;
}

void UIOpenPack::OnOpenNowClicked() {
  const Sequence fan(this);
  // Fans out copies of the first cards, at most three. Place 0, 1 and 2 go to x = -300, 0 and 300,
  // all 300 up; with two cards the right-hand place stays empty.
  for (int place = 0; place < std::min(kFanCards, Count(lsIDCharacters)); ++place) {
    Node* card = cardLibraryItem->GetNode()->Clone(transParentOpenAllCard);
    card->SetActive(true);
    card->Rect().SetAnchoredPosition({0, 0});
    // Starts at nothing, and grows to full size while it moves out.
    card->SetLocalScale(0);
    card->Get<SlotCardLibraryItem>()->OnSetupCardClaim(lsIDCharacters[place]);
    fan.AppendInterval(kFanInterval)
        .Join(TweenAnchoredPosition(card, Vec2(place - 1, 1) * kFanSpread, kFanSeconds).SetEase(Ease::OutBack))
        .Join(TweenScale(card, 1.f, kFanSeconds).SetEase(Ease::OutBack));
  }
}

void UIOpenPack::OnCloseClick() {
  // If HandOver() returns false, the screen stays.
  if (HandOver()) Release();
}

// One call for both skeletons keeps the shadow on the same animation as the pack.
void UIOpenPack::PlayOnBoth(const char* animation, bool loop) {
  skeletonAnimation->SetAnimation(0, animation, loop);
  skeletonAnimationShadow->SetAnimation(0, animation, loop);
}

// Cards not presented yet. It can't fall below zero, as ShowOpenCard starts no card once it is
// zero.
int UIOpenPack::CardsLeft() const { return Count(lsIDCharacters) - index; }

}  // namespace qv
