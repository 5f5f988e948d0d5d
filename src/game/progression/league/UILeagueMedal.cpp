/*
 * Fills the ladder overview: each item gets its rung's number of users, title and medal animation,
 * and the list is scrolled by the player's saved index. Items are held highest first while rungs
 * count up from 0, so OnSetUp walks the two in opposite directions.
 */
#include "game/progression/league/UILeagueMedal.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/save/GameSave.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/league/Ladder.h"
#include "game/progression/league/LeagueMedal.h"
#include "game/progression/league/LeagueScreens.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void LeagueMedalItem::OnSetup(const LeagueData& row, int position) {
  // Tier and rank index together identify a rung; neither is enough alone.
  const bool isOwn = TierOf(row) == TierOf(CurrentRung()) && row.RankIndex == CurrentRung().RankIndex;
  txtNumber->SetText(row.NumberUser);
  goYou->SetActive(isOwn);
  goVfx->SetActive(isOwn);
  tierTitle->Show(row);
  const int own = CurrentSave().indexLeague;
  // With a saved index of 2, position 2 plays "Fly_", position 3 "Lock_" and position 1 "Idle_".
  PlayMedal(*medal, row, position == own ? "Fly_" : position > own ? "Lock_" : "Idle_");
}

void UILeagueMedal::OnSetUp(const UIParamRef& /*param*/) {
  PlaySound(SoundIndex::PopupOpen);
  // Counts down before each use: with five items the first gets rung 4 and the last rung 0.
  int position = Count(lsMedalItems);
  for (LeagueMedalItem* item : lsMedalItems) {
    --position;
    item->OnSetup(Rung(position), position);
  }
  txtPercent->SetText(CurrentRung().PercentUser);
  EnableMenuBar(false);
  scrollRect->SetNormalizedPosition(scrollRange.PositionOf(CurrentSave().indexLeague, Count(lsMedalItems)));
  LogPlayerEvent(AnalyticNameEvent::league_list_open);
}

void UILeagueMedal::OnCloseClick() {
  ShowTabBarAlone();
  Release();
}

}  // namespace qv
