/*
 * Plays a level-up as a coroutine: the card gathers power, its copies drain, the new level appears
 * and the stat rows follow one by one. The saved record already holds the new level, so the
 * earlier state is derived with BeforeLevelUp. Skipping stops the coroutine and runs the same
 * closing steps at once. Buying again from here restarts the screen through OnSetUp, which
 * therefore first clears what the last run left behind.
 */
#include "game/cards/detail/UILevelUp.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIParticles.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/detail/Upgrading.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/cards/rules/UpgradeOffer.h"
#include "game/data/save/SaveRecords.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

constexpr float kStatSeconds = 0.5f;
constexpr Color colorNormalProgress = palette::kCyan;
// How the card trembles and shrinks by the end of the drain, and springs back with its new level.
constexpr float kTrembleDegrees = 3;
// Full swings during the drain: 16 in 1.5 seconds, or nearly 11 a second.
constexpr float kTrembleSwings = 16;
constexpr float kGatheredScale = 0.88f;
constexpr float kPunch = 0.22f;
constexpr float kPunchSeconds = 0.6f;

}  // namespace

void UILevelUp::OnSetUp(const UIParamRef& param) {
  uiCardDetailParam = param.OrDefault<UICardDetailParam>();
  characterUnlockedData = OwnedCard(uiCardDetailParam->idChar);
  // With no owned card there is nothing to play, so the screen closes at once.
  if (!characterUnlockedData) return OnCloseClick();
  megaSaleOfferData = nullptr;
  // The old routine must end before the results are hidden, or it could reveal them again during
  // the new run.
  StopAnimation();
  HideResult();
  ColorEffects();
  // Shown afresh, it plays its entrance again.
  goContent->SetActive(false);
  goContent->SetActive(true);
  ShowCardBefore();
  goBtnSkip->SetActive(true);
  fxPower->SetActive(true);
  // Started last, when the widgets are reset. The handle is kept so that StopAnimation can end the
  // routine.
  upgradeSeq = StartRoutine(PlayLevelUp());
}

void UILevelUp::HideResult() {
  for (Node* row : lsGoStats) row->SetActive(false);
  for (Node* aura : lsFXAuras) aura->SetActive(false);
  for (const Ref<Node>& part : {goHeadline, goBtnUpgrade, goBtnContinue, goTextContinue}) part->SetActive(false);
  fxStar->SetActive(false);
}

void UILevelUp::ColorEffects() {
  const Color color = RarityColor(characterUnlockedData->rarity);
  // The effects are built without colours, which depend on the card's rarity.
  for (const Ref<UIParticles>& effect : {fxPower, fxStar, fxShockwave}) effect->emitter.settings.colors = {color};
  fxSparks->emitter.settings.colors = {kWhite, Lerp(kWhite, color, 0.5f), color};
}

void UILevelUp::ShowCardBefore() {
  const CharacterUnlockedData before = BeforeLevelUp(*characterUnlockedData);
  slotCardLibraryItem->OnSetup(before.idCard);
  // OnSetup knows just the id, so the progress of the earlier level is put in afterwards.
  slotCardLibraryItem->ShowProgress(before);

  const CardCharacterData& card = CatalogueCard(before.idCard);
  const CardStats stats = StatsAt(card, LevelIndex(before));
  const CardStats gains = GainsAt(card, LevelIndex(before));
  txtName->SetText(card.cardName);
  txtVocal->SetText(StatText(stats.vocal, gains.vocal));
  txtVisual->SetText(StatText(stats.visual, gains.visual));
  txtDance->SetText(StatText(stats.dance, gains.dance));
}

// With the three stat rows, the buttons appear after about 4 seconds: 1 to gather, 1.5 to drain
// and 0.5 for each row.
Routine UILevelUp::PlayLevelUp() {
  co_await Seconds(kGatherSeconds);
  co_await DrainCopies();
  ShowNewLevel();
  co_await PlayAnimationStat();
}

Routine UILevelUp::DrainCopies() {
  PlaySound(SoundIndex::UpgradingCard);
  slotCardLibraryItem->goArrowUpLevel->SetActive(false);
  slotCardLibraryItem->imgProgress->color = colorNormalProgress;
  // The copies this level-up needed, taken from the record before it. The count starts full at
  // this number, even if the player held more.
  const int maxFlag = NextLevelOf(BeforeLevelUp(*characterUnlockedData)).copiesNeeded;
  // Runs with left going from 1 to 0. With 10 copies and left at 0.5 the text reads "5/10", the
  // scale is 0.94 and the tilt may reach 1.5 degrees.
  const auto show = [this, maxFlag](float left) {
    slotCardLibraryItem->txtProgress->SetText(
        fmt::format("{}/{}", RoundToInt(left * static_cast<float>(maxFlag)), maxFlag));
    slotCardLibraryItem->sliderProgress->SetValue(left);
    transCard->SetLocalScale(Lerp(kGatheredScale, 1.f, left));
    // The swing widens as the copies drain, yet the card ends upright because the sine is 0 when
    // left is 0.
    transCard->SetLocalEuler({0, 0, kTrembleDegrees * (1 - left) * std::sin(2 * kPi * kTrembleSwings * left)});
  };
  // Linear, so that the count falls at an even pace.
  co_await TweenValue(transCard, 1, 0, kDrainSeconds, show).SetEase(Ease::Linear);
}

// Reached from the routine or from Skip. Hiding the skip button first keeps it from being run a
// second time by a late click.
void UILevelUp::ShowNewLevel() {
  goBtnSkip->SetActive(false);
  fxPower->SetActive(false);
  fxStar->SetActive(true);
  goHeadline->SetActive(true);
  // The list is indexed by rarity, and at() throws if that rarity has no aura.
  lsFXAuras.at(static_cast<size_t>(characterUnlockedData->rarity))->SetActive(true);
  slotCardLibraryItem->OnSetup(characterUnlockedData->idCard);
  // The drain leaves the card at 0.88, so it returns to full size before the punch.
  transCard->SetLocalScale(1);
  PunchScale(transCard, kPunch, kPunchSeconds);

  const NextLevel next = NextLevelOf(*characterUnlockedData);
  // Stored for ShowButtonContinue, which runs later and decides on the upgrade button from it.
  canUpgradeMore = next.HasCopies();
  valueCoin = next.coins;
  txtPrice->SetText(std::to_string(valueCoin));
  UpdateCoinCallback();
  megaSaleOfferData = AddMegaSaleOffer(*characterUnlockedData);
}

Routine UILevelUp::PlayAnimationStat() {
  for (int row = 0; row < Count(lsGoStats); ++row) {
    ShowStatRow(row);
    // Waits after the last row too, which holds the buttons back for half a second.
    co_await Seconds(kStatSeconds);
  }
  ShowButtonContinue();
}

void UILevelUp::ShowStatRow(int row) {
  lsGoStats[row]->SetActive(true);
  PlaySoundFXUpgrade(row + 1);
}

void UILevelUp::PlaySoundFXUpgrade(int index) {
  // Steps through the enum by number, so the sounds that follow UpgradingNumber must stay
  // consecutive there.
  PlaySound(static_cast<SoundIndex>(static_cast<int>(SoundIndex::UpgradingNumber) + index));
}

void UILevelUp::ShowButtonContinue() {
  // Depends on copies alone, since BuyLevelUp checks the coins on the click.
  goBtnUpgrade->SetActive(canUpgradeMore);
  goBtnContinue->SetActive(true);
  goTextContinue->SetActive(true);
}

void UILevelUp::UpdateCoinCallback() { ColorCoinPrice(*txtPrice, valueCoin); }

void UILevelUp::OnSkipClicked() {
  // Must come first, or the routine would go on and reveal the rows a second time.
  StopAnimation();
  ShowNewLevel();
  for (int row = 0; row < Count(lsGoStats); ++row) ShowStatRow(row);
  ShowButtonContinue();
}

void UILevelUp::OnUpgradeClicked() {
  // A successful purchase replays the whole screen for the next level. A failed one leaves it as
  // it is.
  if (BuyLevelUp(uiCardDetailParam->idChar)) OnSetUp(uiCardDetailParam);
}

void UILevelUp::OnCloseClick() {
  Notify(ObserverNameEvent::LEVEL_UP_CARD);
  EnableMenuBar(true);
  // Takes the offer out of the field, so closing again cannot open it twice.
  if (const auto offer = std::exchange(megaSaleOfferData, nullptr)) {
    offer->showUI = false;
    Manager()->ShowUI(UIIndex::UIOfferMegaSale, UIOfferMegaSaleParam{.indexOffer = offer->indexOffer,
                                                                     .lsItemSaleDatas = offer->lsMegaSaleItemDatas,
                                                                     .productID = offer->productID});
  }
  Hide();
}

// Ends the routine however the screen is disabled, not just through its close button.
void UILevelUp::OnDisable() { StopAnimation(); }

void UILevelUp::StopAnimation() {
  upgradeSeq.Stop();
  KillTweens(transCard);
  // A tween killed midway leaves the card shrunken and tilted, so the transform is set back by
  // hand.
  transCard->SetLocalScale(1);
  transCard->SetLocalEuler({0, 0, 0});
}

}  // namespace qv
