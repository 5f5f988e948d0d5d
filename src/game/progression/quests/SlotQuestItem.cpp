/*
 * Binds one row of the daily list to the saved quest at the row's index, joining the saved
 * progress with the text, reward and icon of its config record. The click handlers then log the
 * click and work on the quest the row holds.
 */
#include "game/progression/quests/SlotQuestItem.h"

#include "engine/core/Lists.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDailyQuest.h"
#include "game/progression/quests/QuestRules.h"
#include "game/services/analytics/AnalyticNames.h"

namespace qv {

// `id` is a position in the saved list; the config lookup goes by the quest's own `id`.
void SlotQuestItem::OnSetup(int id) {
  idQuest = id;
  // Without this, a row whose quest is gone would still hold the former one.
  quest_ = {};
  const auto& held = CurrentSave().lsDailyQuestSaveDatas;
  SetActive(HasIndex(held, id));
  if (!HasIndex(held, id)) return;
  const DailyQuestSaveData& quest = *held[id];
  const DailyQuestData& record = ConfigDailyQuest::Instance()->GetDailyQuestByID(quest.id);
  Show({quest.id, record.description, quest.progress, quest.target, StatusOfQuest(quest), record.tokenReward,
        record.spriteIcon, record.directionQuest});
}

void SlotQuestItem::OnClaimClicked() {
  LogQuest(AnalyticNameEvent::quest_daily_claim);
  CurrentSave().ClaimDailyQuest(quest_.id);
  PresentClaim();
}

void SlotQuestItem::OnGoClicked() {
  LogQuest(AnalyticNameEvent::quest_daily_go);
  FollowDirection();
}

}  // namespace qv
