/*
 * Queues completed achievements and announces them one at a time, with a pause after each.
 * AddAchievement fills the queue and starts the routine, which empties it through ShowToast.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/data/Outlets.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {
namespace {

/// Before this feature stage the toasts would cut into the tutorial, so they wait.
constexpr int kFirstToastStage = 2;

}  // namespace

void GameUlti::AddAchievement(const std::string& achievement, bool isIngameScene, bool isIngame) {
  // These flags are shared by the whole queue, so the latest call decides how toasts still waiting
  // are shown, even when its achievement is a duplicate.
  isIngameScene_ = isIngameScene;
  isIngame_ = isIngame;
  if (std::ranges::count(achievementQueue, achievement) > 0) return;
  if (AchievementLog* log = Outlet<AchievementLog>::Get()) {
    const int step = CurrentSave().GetAchievementGameData(achievement)->indexAchievementItem;
    log->LogAchievementComplete(fmt::format("{}:{}", achievement, step));
  }
  achievementQueue.push_back(achievement);
  // One routine serves the queue at a time. Entries added before the stage is reached stay queued
  // until a later call starts it.
  if (CurrentSave().countStartNewFeature >= kFirstToastStage && !toasts_) toasts_ = StartRoutine(ShowToasts());
}

Routine GameUlti::ShowToasts() {
  while (!achievementQueue.empty()) {
    // Taken out before the pop, because the pop destroys the queue's own string.
    const std::string achievement = std::move(achievementQueue.front());
    achievementQueue.pop_front();
    ShowToast(achievement);
    co_await Seconds(ConfigDefault::Instance()->timerShowAchievementNotify);
  }
}

void GameUlti::ShowToast(const std::string& achievement) const {
  if (isIngame_) return Notify(ObserverNameEvent::COMPLETE_ACHIEVEMENT, achievement);
  // In a scene that does not match, the toast is dropped, as it has already left the queue.
  if (isIngameScene_ ? !SceneName::IsMatch() : !SceneName::IsMenu()) return;
  const auto param = std::make_shared<UINotifyAchievementParam>();
  param->idAchievement = achievement;
  param->isIngame = isIngameScene_;
  Screens()->ShowUI(UIIndex::UINotifyAchievement, param);
}

}  // namespace qv
