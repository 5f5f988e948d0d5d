/*
 * Steps the league climb frame by frame and checks that the player is never shown at two places at
 * once. It reads what is on the screen, not the league's data: labels with the player's name lead
 * to their lines, and each line to the place it shows. The climb is watched once in the league
 * screen and once in the popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/progression/league/LeagueUserItem.h"

namespace qv {
namespace {

/// The place that a line shows: its number, or its medal.
std::string PlaceShown(const LeagueUserItem& line) {
  if (line.txtRank->GetNode()->IsActive()) return line.txtRank->GetText();
  // The sprite's address serves only to tell one medal from another within a run.
  return "medal " + std::to_string(reinterpret_cast<std::uintptr_t>(line.imgMedal->GetSprite()));
}

/// The lines in sight that show the player.
std::vector<const LeagueUserItem*> PlayerLines() {
  // A set, because several labels may lead to the same line.
  std::set<const LeagueUserItem*> lines;
  for (const VisibleElement& label : ui::VisibleLabels()) {
    if (label.text != CurrentSave().name) continue;
    for (Node* node = label.node; node; node = node->Parent()) {
      if (const LeagueUserItem* line = node->Get<LeagueUserItem>()) lines.insert(line);
    }
  }
  return {lines.begin(), lines.end()};
}

TEST(LeagueClimb, ThePlayerIsSeenAtOnePlaceAtEveryStepOfTheClimb) {
  const struct {
    const char* steps;
    // The popup's pinned line lies over the player's line in the table, which is then seen through no gap.
    std::size_t mostLines;
  } cases[] = {
      {"set remote config_league {\"ShowLeaguePopup\": false}\n until started\n until screen UIMainMenu\n wait 0.5\n "
       "tap \"League\"",
       1},
      {"until screen UIMainMenu\n show UILeaguePopup", 2},
  };
  for (const auto& [steps, mostLines] : cases) {
    SCOPED_TRACE(steps);
    drive::Session session;
    session.Run(fmt::format("set midgame\n set save numberPefect 295\n set save rankIndex 999\n {}", steps));
    int climbingFrames = 0, framesWithMoreLines = 0, framesAtTwoPlaces = 0;
    // The saved rank stays at 999 until the climb is over, which ends the loop; 600 frames is the
    // limit if it never changes.
    for (; CurrentSave().rankIndex == 999 && climbingFrames < 600; ++climbingFrames) {
      session.Step();
      const std::vector<const LeagueUserItem*> lines = PlayerLines();
      framesWithMoreLines += lines.size() > mostLines;
      // With no line in sight nothing is compared, so front() is not called on an empty list.
      framesAtTwoPlaces += std::ranges::any_of(
          lines, [&](const LeagueUserItem* line) { return PlaceShown(*line) != PlaceShown(*lines.front()); });
    }
    EXPECT_EQ(framesWithMoreLines, 0);
    EXPECT_EQ(framesAtTwoPlaces, 0);
    // Guards against a climb that ended at once, which would leave hardly any frames checked.
    EXPECT_GT(climbingFrames, 10);
    EXPECT_NE(CurrentSave().rankIndex, 999);
  }
}

}  // namespace
}  // namespace qv
