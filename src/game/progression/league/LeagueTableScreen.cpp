/*
 * Drives the league table and the player's climb through it. `ShowRung` must run first, as it
 * ranks `standings`, which the list's cells, the pinned line and the climb all read.
 * `ClimbFromStoredPlace` then puts the player back at the saved place and starts the climb if the
 * points earn a better one.
 */
#include "game/progression/league/LeagueTableScreen.h"

#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/save/GameSave.h"
#include "game/progression/league/LeagueMedal.h"
#include "game/progression/league/LeagueUserItem.h"

namespace qv {

float LeagueTableScreen::GetCellViewSize(int /*dataIndex*/) { return kLeagueRowHeight; }

CellView& LeagueTableScreen::GetCellView(RecyclingList& list, int dataIndex) {
  LeagueUserItem& cell = list.GetCellView(*leagueItemTemplate);
  // Cells are reused for other rows, so the name and contents are set anew each time.
  cell.GetNode()->name = "Cell " + std::to_string(dataIndex);
  cell.OnSetup(standings.At(dataIndex), dataIndex == standings.PlayerIndex());
  return cell;
}

void LeagueTableScreen::ShowRung() {
  // Comes first, because the rung and the standings below are both read from the save.
  CurrentSave().FitToRemoteValues();
  const LeagueData& rung = CurrentRung();
  imgFrame->SetSprite(lsSpriteFrameLeagues.at(static_cast<size_t>(TierOf(rung))));
  txtLeague->SetText(LabelOf(rung));
  txtPoints->SetText(std::to_string(rung.NumberPerfect) + " Perfect Points");
  PlayMedal(*medal, rung, "Fly_");

  standings = Standings::OfCurrentRung();
  mainUser->OnSetup(standings.At(standings.PlayerIndex()), /*myOwn=*/true);
  scroller->SetSource(this);
}

void LeagueTableScreen::ShowPlayer() {
  // The pinned line stands for the player's line in the table, so it shows the same place as that line does.
  mainUser->OnSetup(standings.At(standings.PlayerIndex()), /*myOwn=*/true);
  scroller->ReloadInPlace();
  scroller->JumpToDataIndex(standings.PlayerIndex(), /*viewOffset=*/0.5f, /*cellOffset=*/0.5f);
  OnPlayerShown();
}

bool LeagueTableScreen::IsPlayerInView() const {
  const float top = scroller->ScrollPositionOf(standings.PlayerIndex());
  const float offset = scroller->ScrollPosition();
  // Both edges of the row must be inside the view; a row cut at either edge does not count.
  return top >= offset && top + kLeagueRowHeight <= offset + scroller->Scroll().ViewLength();
}

bool LeagueTableScreen::ClimbFromStoredPlace() {
  const int storedPlace = CurrentSave().rankIndex;
  // Read before `MovePlayerTo`, which overwrites the place earned by points.
  const int newPlace = standings.PlayerIndex();
  standings.MovePlayerTo(storedPlace);
  ShowPlayer();
  if (newPlace >= storedPlace) return false;
  AnimateRankUp(standings.PlayerIndex(), newPlace);
  return true;
}

void LeagueTableScreen::AnimateRankUp(int oldRank, int newRank) {
  // Two climbs at once would both move the player in the same standings.
  rankUpRoutineHandle.Stop();
  rankUpRoutineHandle = StartRoutine(RankUpRoutine(oldRank, newRank));
}

Routine LeagueTableScreen::Climb(int fromRank, int toRank) {
  standings.MovePlayerTo(fromRank);
  ShowPlayer();
  // From place 8 to place 5 there are three swaps, through 7 and 6, each shown for a frame.
  for (int currentRank = fromRank; currentRank > toRank; --currentRank) {
    standings.SwapPlayerWithAbove();
    ShowPlayer();
    co_await NextFrame();
  }
  // Stored only after the last step, so a climb stopped midway leaves the old place in the save.
  CurrentSave().rankIndex = toRank;
}

}  // namespace qv
