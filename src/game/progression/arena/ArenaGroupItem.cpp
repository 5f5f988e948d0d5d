/*
 * Fills one arena's row on the ladder in two stages. OnInit looks up the arena, shows what its
 * tables hold and works out where its road starts. OnSetup then draws what depends on the save,
 * the trophies and the claimed rewards, and can be repeated as these change. OnInit must run
 * first, since OnSetup reads the record pointer and the road start that it leaves.
 */
#include "game/progression/arena/ArenaGroupItem.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigArenaReward.h"
#include "game/data/tables/ConfigStage.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/progression/arena/ArenaRewardItem.h"
#include "game/progression/arena/ArenaRules.h"
#include "game/progression/arena/TrophyRoad.h"

namespace qv {

void ArenaGroupItem::OnInit(const std::string& idArena) {
  arenaData = &ConfigArena::Instance()->GetArenaDataById(idArena);
  txtArenaName->SetText(arenaData->arenaName);
  txtArenaID->SetText(arenaData->arenaID);
  txtTrophyUnlock->SetText(std::to_string(arenaData->trophyUnlock));
  txtTalent->SetText(fmt::format("{}", arenaData->recommentTalent));
  const StageData& stage = ConfigStage::Instance()->GetStageDataByArenaID(idArena);
  imgStage->SetSprite(stage.spriteStage);
  imgStage->GetNode()->Rect().SetAnchoredPosition(Vec2(stage.posStageUI));
  imgArena->SetSprite(arenaData->spriteArena);
  ShowUnlockedCards();
  trophyFirstReward = RoadStartOf(*arenaData);
}

void ArenaGroupItem::ShowUnlockedCards() {
  const std::vector<std::string> ids = Split(arenaData->characterUnlockData, ',');
  // Goes through the cells, not the ids: a spare cell is switched off, and ids beyond the last
  // cell are not shown.
  for (int index = 0; index < Count(lsSlotCardUnlocks); ++index) {
    lsSlotCardUnlocks[index]->SetActive(HasIndex(ids, index));
    if (HasIndex(ids, index)) lsSlotCardUnlocks[index]->OnSetupArena(ids[index]);
  }
}

void ArenaGroupItem::OnSetup() {
  const int trophy = CurrentSave().trophy;
  road->ShowProgress(trophyFirstReward, arenaData->trophyUnlock, trophy);
  // Both ends count, so a road from 150 to 200 carries the marker at 150 and at 200. A road that
  // starts at zero never carries it.
  road->ShowMarker(trophyFirstReward != 0 && trophyFirstReward <= trophy && trophy <= arenaData->trophyUnlock);
  ShowRewards();
}

void ArenaGroupItem::ShowRewards() {
  const GameSave& save = CurrentSave();
  const auto rewards = ConfigArenaReward::Instance()->GetListArenaRewardByArenaID(arenaData->arenaID);
  for (int index = 0; index < Count(rewards); ++index) {
    const ArenaRewardData& reward = *rewards[index];
    // Throws if the row was built with fewer cells than the arena has rewards, so ArenaGroupCell
    // needs the full count.
    ArenaRewardItem& cell = *lsArenaRewardItems.at(index);
    // Each stretch starts where the one before it ends: an arena at 200 with rewards at 250 and
    // 300 has stretches from 200 to 250 and from 250 to 300.
    cell.OnSetup({.isCard = reward.isCard,
                  .idItem = reward.ItemReward(),
                  .number = reward.RewardValue(),
                  .trophyUnlock = reward.trophyUnlock,
                  .isClaimed = Contains(save.lsRewardArenaClaimed, reward.trophyUnlock),
                  .trophyPrevReward = index == 0 ? arenaData->trophyUnlock : rewards[index - 1]->trophyUnlock});
    cell.UpdateProgressArena(save.trophy);
  }
}

void ArenaGroupItem::ShowInfoArenaClicked() {
  Screens()->ShowUI(UIIndex::UIArenaSong, UIArenaSongParam{.idArena = arenaData->arenaID});
}

}  // namespace qv
