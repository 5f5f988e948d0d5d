/*
 * Carries out a promotion and presents it. OnSetUp moves the player up, starts the medal routine
 * and lists the reward; the routine plays the old medal out and the new one in. Each wait ends
 * when the medal's completion event sets animCompleted. OnCloseClick then claims the reward, saves
 * and leaves for the menu.
 */
#include "game/progression/league/UILeagueRankUp.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Layout.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/menu/loading/UILoading.h"
#include "game/progression/RewardEntries.h"
#include "game/progression/league/Ladder.h"
#include "game/progression/league/LeagueMedal.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr float kPauseBeforeChange = 0.2f;
// The rewards share the row's width, so overlapping them draws them together.
constexpr float kGapOfPair = -450;
constexpr float kGapOfOthers = -100;

}  // namespace

void UILeagueRankUp::OnSetUp(const UIParamRef& /*param*/) {
  PlaySound(SoundIndex::NewLeague);
  // Read before Promote changes the save, since the reward and the first two animations belong to
  // the old rung.
  indexLeague = CurrentSave().indexLeague;
  Promote();
  tierTitle->HideAll();
  StartRoutine(PlayAnimationMedal());
  ShowRewards();
}

void UILeagueRankUp::ShowRewards() {
  const std::string& text = Rung(indexLeague).Reward;
  Log::Info("rewardsData: {}", text);
  // The split pieces are kept for ClaimReward at closing; the parsed list below serves the
  // display.
  rewardsData = Split(text, '-');
  const std::vector<Reward> rewards = ParseRewards(text);
  if (!rewards.empty()) Log::Info("data: {} {}", rewards.front().id, rewards.front().amount);
  ShowRewardEntries(*transContent, *goGift->GetNode(), rewards);
  // Exactly two rewards take the tighter gap of -450; other counts take -100.
  transContent->Get<LayoutGroup>()->EditSettings().gap.x = rewards.size() == 2 ? kGapOfPair : kGapOfOthers;
}

bool UILeagueRankUp::PlayAnim(int rung, std::string_view prefix) {
  // Cleared before the animation starts, or the flag left by the previous one would end the next
  // wait at once.
  animCompleted = false;
  return PlayMedal(*medal, Rung(rung), prefix, /*loop=*/false);
}

Wait UILeagueRankUp::AnimCompleted() {
  return Until([this] { return animCompleted; });
}

Routine UILeagueRankUp::PlayAnimationMedal() {
  if (!PlayAnim(indexLeague, "Idle_")) co_return;
  co_await AnimCompleted();
  co_await Seconds(kPauseBeforeChange);
  // Waits only if the animation started, because otherwise no completion would come to end the
  // wait.
  if (PlayAnim(indexLeague, "zHide_")) co_await AnimCompleted();

  LogPlayerEvent(AnalyticNameEvent::new_league, {{AnalyticNameParameter::league_id, CurrentSave().indexLeague}});
  tierTitle->Show(CurrentRung());
  goCelebration->SetActive(true);
  // From the title on, the rung comes from the save and no longer from indexLeague, so this is the
  // new medal.
  if (PlayAnim(CurrentSave().indexLeague, "Show_")) co_await AnimCompleted();
  PlayMedal(*medal, CurrentRung(), "Fly_");
}

void UILeagueRankUp::OnCloseClick() {
  // The exchange leaves rewardsData empty, so a second call would pass an empty list and not the
  // same reward again.
  CurrentSave().ClaimReward(std::exchange(rewardsData, {}), /*isEnableTopBar=*/false, /*isShowUIClaim=*/false);
  GameSaveManager::Save();
  LeaveForMenu();
  Release();
}

}  // namespace qv
