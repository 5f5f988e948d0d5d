/*
 * Moves each achievement through its steps. Progress is added to a record, which is marked
 * claimable once it reaches the target of its current step; claiming then moves it on to the next
 * step and target. The table supplies the targets and the number of steps, while the record holds
 * only where the player stands.
 */
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/save/SaveMath.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

const AchievementGameItem& ItemOf(const std::string& id) {
  return ConfigAchievementGame::Instance()->GetAchievementGameByID(id);
}

bool HasStepsLeft(const AchievementGameSaveData& record) {
  return record.indexAchievementItem < ItemOf(record.id).GetLengthAchievement();
}

void CompleteStepWhenReached(AchievementGameSaveData& record, bool isIngame, bool isIngameScene) {
  // A step that waits to be claimed is not completed again, so its toast is asked for once,
  // although progress goes on counting.
  if (record.claimReward || record.progress < record.target || !HasStepsLeft(record)) return;
  record.claimReward = true;
  GameManager::Instance()->gameUlti->AddAchievement(record.id, isIngameScene, isIngame);
}

}  // namespace

void GameSave::SaveAchievementGame(AchievementGameIndex index, int progress, bool isIngame, bool isIngameScene,
                                   bool isAdditionProgress) {
  SaveAchievementGame(std::to_string(static_cast<int>(index)), progress, isIngame, isIngameScene, isAdditionProgress);
}

void GameSave::SaveAchievementGame(const std::string& id, int progress, bool isIngame, bool isIngameScene,
                                   bool isAdditionProgress) {
  auto& record = dictAchievementGameSaveDatas[id];
  // Looking up a new id leaves a null pointer in the map, which is filled here with a record that
  // aims at the first step.
  if (!record) record = AddRecord(lsAchievementGameSaveDatas, {.id = id, .target = ItemOf(id).GetTargetAchievement(0)});
  record->progress = Progressed(record->progress, progress, isAdditionProgress);
  CompleteStepWhenReached(*record, isIngame, isIngameScene);
}

std::shared_ptr<AchievementGameSaveData> GameSave::GetAchievementGameData(const std::string& id) {
  // Adding 0 creates the record without moving it.
  if (!dictAchievementGameSaveDatas.contains(id)) SaveAchievementGame(id, 0);
  return dictAchievementGameSaveDatas.at(id);
}

void GameSave::ClaimAchievementGameReward(const std::string& id) {
  const auto record = FindRecord(dictAchievementGameSaveDatas, id);
  if (record && record->claimReward) {
    record->claimReward = false;
    ++record->indexAchievementItem;
    if (HasStepsLeft(*record)) record->target = ItemOf(id).GetTargetAchievement(record->indexAchievementItem);
    // Progress carries over, so the next step may be complete at once: with targets 10 and 50 and
    // a progress of 60, claiming the first makes the second claimable. After the last step the old
    // target stays, and `HasStepsLeft` stops a further completion.
    CompleteStepWhenReached(*record, false, false);
  }
  GameSaveManager::Save();
}

}  // namespace qv
