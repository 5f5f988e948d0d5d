/*
 * Binds one row of the seasonal list to the saved quest at the row's index. The target, progress
 * and description come from the save, the reward, icon and direction from the config record that
 * the quest's own id finds.
 */
#include "game/progression/quests/SlotSeasonalQuestItem.h"

#include "engine/core/Lists.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigSeasonalQuest.h"
#include "game/progression/quests/QuestRules.h"
#include "game/services/analytics/AnalyticNames.h"

namespace qv {

void SlotSeasonalQuestItem::OnSetup(int id) {
  idQuest = id;
  const auto& held = CurrentSave().lsSeasonalQuestSaveDatas;
  SetActive(HasIndex(held, id));
  // A row past the end of the list is already hidden here, and must not read `held`.
  if (!HasIndex(held, id)) return;
  const SeasonalQuestSaveData& quest = *held[id];
  const SeasonalQuestData& record = ConfigSeasonalQuest::Instance()->GetSeasonalQuestById(quest.id);
  Show({quest.id, quest.description, quest.progress, quest.target, StatusOfQuest(quest), record.tokenReward,
        record.spriteIcon, record.directionQuest});
}

void SlotSeasonalQuestItem::OnClaimClicked() {
  LogQuest(AnalyticNameEvent::quest_seasonal_claim);
  // The claim is made in the save before the row presents it.
  CurrentSave().ClaimSeasonalQuest(quest_.id);
  PresentClaim();
}

void SlotSeasonalQuestItem::OnGoClicked() {
  LogQuest(AnalyticNameEvent::quest_seasonal_go);
  FollowDirection();
}

}  // namespace qv
