/*
 * Runs the online bonus popup: a list of timed steps, a premium track beside them, and a preview
 * of the next day once both are done. ShowDay builds everything for the login day in the save, and
 * Update calls it again when that day changes. The cells handle their own claims and report back
 * through ShowProgressReward and UpdateStatusForItem, while premium steps are claimed here.
 * Progress lives in the save's two indexes, so each change of them must be followed by a redraw.
 * The close button is locked during setup and claims and comes back when a scroll ends.
 */
#include "game/progression/bonus/UIOnlineBonus.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/DayCountdown.h"
#include "game/progression/RewardEntries.h"
#include "game/progression/bonus/BonusDays.h"
#include "game/progression/bonus/OnlineBonusItem.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/tickets/AdTicketOfferItem.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

constexpr float kScrollDelay = 0.25f;
constexpr float kScrollSeconds = 0.25f;
constexpr float kTutorialDelay = 0.3f;
/// The `type` of a premium step that costs an ad.
constexpr int kForAnAd = 1;

}  // namespace

void UIOnlineBonus::OnSetUp(const UIParamRef& /*param*/) {
  // Stays locked until OnScrolled, which follows the delayed scroll that ShowDay starts.
  EnableButtonClose(false);
  shopAdTicketItem->SetActive(false);
  EnableMenuBar(false);
  ShowDay();
  StartRoutine(UpdateTimer(txtCountdown));
}

void UIOnlineBonus::Update() {
  // A new login day can begin while the popup is open; the old cells would then be matched against
  // the new day's indexes.
  if (!IsShowingToday()) ShowDay();
  scrollRange.Hold(*scrollRect);
}

bool UIOnlineBonus::IsShowingToday() const { return shownDay_ == CurrentSave().TimeLoginOnlineBonus; }

void UIOnlineBonus::ShowDay() {
  // Without this, IsShowingToday would stay false and Update would rebuild the list in every
  // frame.
  shownDay_ = CurrentSave().TimeLoginOnlineBonus;
  transContent->DestroyChildren();
  lsOnlineBonusItems.clear();
  for (const OnlineBonusRewardData& step : TodaysBonus().dataRewards) {
    // The count before the cell is added is its index: 0, 1, 2 and so on.
    const int index = Count(lsOnlineBonusItems);
    Node& cell = *goTemplateItem->Clone(transContent);
    cell.name = "Step " + std::to_string(index + 1);
    cell.SetActive(true);
    // Each cell goes in front of the earlier ones, so three steps stand as 3, 2, 1 and the track
    // climbs from the first. lsOnlineBonusItems keeps the order of the steps.
    cell.SetAsFirstSibling();
    lsOnlineBonusItems.emplace_back(cell.Get<OnlineBonusItem>())->OnSetup(this, {index, step.reward});
    Log::Info("goItem {}", cell.Rect().Size().y);
  }
  // Set once the cells exist, because NextPremium looks in this list and compares a step's
  // progress with the number of cells.
  premiumBonusRewardDatas = TodaysBonus().premiumBonus;
  ShowDataPremiumBonus();
  ShowRewardPremiumBonus();
  CallAfter(kScrollDelay, {this, &UIOnlineBonus::AutoScroll});
}

void UIOnlineBonus::UpdateStatusForItem() {
  for (OnlineBonusItem* cell : lsOnlineBonusItems) cell->ShowStatusItem();
  ShowDataPremiumBonus();
  AutoScroll();
}

void UIOnlineBonus::AutoScroll() {
  const float target = scrollRange.PositionOf(CurrentSave().curIndexOnlineBonus, Count(lsOnlineBonusItems));
  const auto scrollTo = [this](float position) { scrollRect->SetNormalizedPosition(position); };
  // Stops a scroll still running from an earlier call, so that two tweens do not pull the list at
  // once.
  scrolling_.Kill();
  scrolling_ = TweenValue(this, scrollRect->NormalizedPosition(), target, kScrollSeconds, scrollTo)
                   .OnComplete({this, &UIOnlineBonus::OnScrolled});
}

// Follows every completed scroll, not just the first, and is thus also what unlocks the close
// button after a claim.
void UIOnlineBonus::OnScrolled() {
  EnableButtonClose(true);
  shopAdTicketItem->SetActive(true);
  shopAdTicketItem->OnSetup(ConfigDefault::Instance()->indexAdTicketPopup);
}

// Finishes the track under the step being claimed before that step fills its own. Claiming index 1
// takes the track of index 0 from 0.5 to 1, and then the callback fills the track of index 1. For
// index 0 nothing lies below, so the callback runs at once.
void UIOnlineBonus::ShowProgressReward(const Action& callback) {
  const int previous = CurrentSave().curIndexOnlineBonus - 1;
  if (!HasIndex(lsOnlineBonusItems, previous)) return callback();
  TweenFill(lsOnlineBonusItems[previous]->imgProgress, 1, OnlineBonusItem::kFillSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(callback);
}

// Null when the premium steps are used up, or when the next one asks for more timed steps than the
// day has: progress 6 on a day of 5 could not be reached. Callers treat both cases as the end of
// the premium track.
const PremiumBonusRewardData* UIOnlineBonus::NextPremium() const {
  const int index = CurrentSave().curIndexPremiumBonus;
  if (!HasIndex(premiumBonusRewardDatas, index)) return nullptr;
  const PremiumBonusRewardData& step = premiumBonusRewardDatas[index];
  return step.progress <= Count(lsOnlineBonusItems) ? &step : nullptr;
}

bool UIOnlineBonus::IsPremiumReady() const {
  // The day is checked first, since after a change of day the save's index no longer belongs to
  // the premium list held here.
  return IsShowingToday() && NextPremium() && CurrentSave().curIndexOnlineBonus >= NextPremium()->progress;
}

void UIOnlineBonus::ShowDataPremiumBonus() {
  const int stepsClaimed = CurrentSave().curIndexOnlineBonus;
  const PremiumBonusRewardData* premium = NextPremium();
  const bool isReady = IsPremiumReady();
  // With no premium step left, isReady is false too, so the claim controls are hidden and only the
  // check mark shows.
  goChecked->SetActive(!premium);
  goBtnClaim->SetActive(premium);
  goBtnDisableAds->SetActive(!isReady);
  goBtnAds->SetActive(isReady);
  goClaimPremium->SetActive(isReady);
  if (premium) {
    for (Node* mark : lsGoAds) mark->SetActive(premium->type == kForAnAd);
    txtProgressPremiumBonus->SetText(fmt::format("{}/{}", stepsClaimed, premium->progress));
  }
  if (isReady) LogRewardPrompt("online_premium");

  // Both tracks must be finished. A premium step still to be claimed keeps today's rewards on show
  // even after the last timed step.
  const bool isDayDone = !premium && stepsClaimed >= Count(lsOnlineBonusItems);
  goRewardToday->SetActive(!isDayDone);
  goRewardNextday->SetActive(isDayDone);
  if (isDayDone) ShowNextDay();
}

void UIOnlineBonus::ShowNextDay() {
  const BonusTotals totals = TotalsOf(TomorrowsBonus());
  txtCoin->SetText(std::to_string(totals.coins));
  txtGem->SetText(std::to_string(totals.gems));
  txtCard->SetText(std::to_string(totals.cards));
  GameManager::Instance()->gameUlti->LoadCharacterOnlineBonus(totals.featuredCard);
}

void UIOnlineBonus::ShowRewardPremiumBonus() {
  // After the last claim the index equals the count, so it is held at the last step and that gift
  // stays visible: with 3 steps, index 3 becomes 2. An empty list gives -1 and clears the gifts.
  const int index = std::min(CurrentSave().curIndexPremiumBonus, Count(premiumBonusRewardDatas) - 1);
  if (index < 0) return transContentPremiumGift->DestroyChildren();
  ShowRewardEntries(*transContentPremiumGift, *goTemplateRewardItem,
                    ParseRewards(premiumBonusRewardDatas[index].reward));
}

void UIOnlineBonus::OnClaimClicked() {
  if (!IsPremiumReady()) return;
  if (NextPremium()->type != kForAnAd) return ClaimReward();
  AdsManager::Instance()->ShowRewardedVideo({this, &UIOnlineBonus::ClaimReward}, {}, AdSource::kOnlinePremium);
}

void UIOnlineBonus::ClaimReward() {
  // Tested again because this is also the ad's callback, and the day may have changed while the ad
  // played.
  if (!IsPremiumReady()) return;
  GameSave& save = CurrentSave();
  // Copied before the index moves, as NextPremium would then give the following step. The
  // animation callback keeps a copy of its own for the same reason.
  const std::string reward = NextPremium()->reward;
  const auto fly = [this, reward] { GameUlti::PlayAnimationCurrencyFly(reward, goBtnClaim); };
  save.ClaimReward(Split(reward, '-'), /*isEnableTopBar=*/false, /*isShowUIClaim=*/true, {this, fly});
  save.UpdateIndexPremiumBonus();
  ShowDataPremiumBonus();
  ShowRewardPremiumBonus();
  GameSaveManager::Save();
}

void UIOnlineBonus::EnableButtonClose(bool isEnable) { btnClose->interactable = isEnable; }

Routine UIOnlineBonus::DelayShowTutorial() {
  if (lsOnlineBonusItems.empty()) co_return;
  // The reference is held across the wait and tested after it, since ShowDay may destroy the cell
  // in the meantime.
  const Ref<OnlineBonusItem> first = lsOnlineBonusItems.front();
  // Disables both ordinary claim buttons, which leaves the tutorial button as the way to claim
  // this step.
  first->EnableButton(false);
  CurrentSave().SetCountdownOnlineBonus(0);
  co_await Seconds(kTutorialDelay);

  TutorialStep* step = GameTutorialManager::Instance()->GetTutorialInGroup(TutorialId::kOnlineBonus, 0);
  if (step && first) {
    // The step points at the tutorial button, and its end runs the same claim path as an ordinary
    // click before the button is hidden again.
    step->transTargetTutorial = first->btnClaimTutorial->GetNode();
    first->btnClaimTutorial->SetActive(true);
    step->OnlyOnEnd({first.Get(), [first] {
                       LogPlainEvent(AnalyticNameEvent::tutorial_onlinebonus_slot_1,
                                     {{AnalyticNameParameter::playtime, static_cast<double>(CurrentSave().playTime)}});
                       first->OnClaimClicked();
                       first->btnClaimTutorial->SetActive(false);
                     }});
  }
  // Reached even when there is no tutorial step or the cell is gone, so the popup can still be
  // closed.
  EnableButtonClose(true);
}

void UIOnlineBonus::OnCloseClick() {
  GameManager::Instance()->gameUlti->DestroyCharacterOffer();
  EnableMenuBar(true);
  Release();
}

}  // namespace qv
