/*
 * Declares samples of the quest screen, with its progress written into the current save, and of
 * the achievement toast, which gets its content by parameter.
 */
#include "drive/Sample.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CardParams.h"

namespace qv::drive {
namespace {

/// The first is finished, the last claimed, and the others under way.
void PlayQuests(const auto& quests) {
  for (size_t index = 0; index < quests.size(); ++index) {
    quests[index]->isClaimed = index + 1 == quests.size();
    // With four targets of 12, progress becomes 12, 6, 4 and, for the claimed last one, 12. A lone
    // quest counts as the last.
    quests[index]->progress = quests[index]->target / (quests[index]->isClaimed ? 1 : static_cast<int>(index) + 1);
  }
}

UIParamRef Quests() {
  CountdownManager::Instance()->InitQuest();
  GameSave& save = CurrentSave();
  save.levelSeasonalQuest = 1;
  save.progressLevelSeasonalQuest = 220;
  PlayQuests(save.lsDailyQuestSaveDatas);
  PlayQuests(save.lsSeasonalQuestSaveDatas);
  return {};
}

UIParamRef Toast() { return UINotifyAchievementParam{.idAchievement = "1"}; }

const Sample kQuests({UIIndex::UIQuest, Quests});
const Sample kToast({.screen = UIIndex::UINotifyAchievement, .record = Toast, .settleSeconds = 0.8});

}  // namespace
}  // namespace qv::drive
