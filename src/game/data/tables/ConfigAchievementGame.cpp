/*
 * Reads a stepped achievement out of joined texts. Each getter cuts its own field at "-" and takes
 * the piece at the step's index, counted from 0, so the fields must list their steps in the same
 * order. The number of title pieces sets the number of steps.
 */
#include "game/data/tables/ConfigAchievementGame.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigAchievementGame* ConfigAchievementGame::Instance() {
  return LoadTable<ConfigAchievementGame>("ConfigAchievementGame");
}

const AchievementGameItem& ConfigAchievementGame::GetAchievementGameByID(std::string_view id) const {
  return FirstOrFront(records, &AchievementGameItem::id, id);
}

namespace {

constexpr int kNoStep = -1;
constexpr std::string_view kValueMark = "{0}";

}  // namespace

int AchievementGameItem::GetLengthAchievement() const { return Count(Split(titleData, '-')); }

int AchievementGameItem::GetTargetAchievement(int step) const {
  // With "10-50-100", step 1 gives 50, while step 3 has no piece and gives -1.
  return IntOf(Piece(descriptionData, '-', step), kNoStep);
}

int AchievementGameItem::GetRewardAchievement(int step) const { return IntOf(Piece(reward, '-', step), kNoStep); }

std::string AchievementGameItem::GetRewardItemAchievement(int step) const {
  return std::string(Piece(rewardItemData, '-', step));
}

std::string AchievementGameItem::GetTitleAchievement(int step) const {
  // The saved step is one past the last when all are done, so the nearest piece keeps the title
  // filled in.
  return Replace(title, kValueMark, NearestPiece(titleData, '-', step));
}

std::string AchievementGameItem::GetDescriptionAchievement(int step) const {
  return Replace(description, kValueMark, NearestPiece(descriptionData, '-', step));
}

}  // namespace qv
