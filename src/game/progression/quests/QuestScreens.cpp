/*
 * Registers the quest screens, and the achievement notice with them, by pairing each UIIndex with
 * the function that builds its view.
 */
#include "game/progression/quests/QuestScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/progression/achievements/UINotifyAchievement.h"
#include "game/progression/quests/UIQuest.h"
#include "game/progression/quests/UIQuestInfo.h"
#include "game/progression/quests/UISeasonalStart.h"

namespace qv {

void RegisterQuestScreens() {
  RegisterScreen(UIIndex::UIQuest, QuestView);
  RegisterScreen(UIIndex::UIQuestInfo, QuestInfoView);
  RegisterScreen(UIIndex::UISeasonalStart, SeasonalStartView);
  RegisterScreen(UIIndex::UINotifyAchievement, NotifyAchievementView);
}

}  // namespace qv
