/*
 * Sends events through the game's reporting calls and reads back what each service was given. The
 * player's figures come from the current save when an event is logged, so a test changes the save
 * first and logs afterwards.
 */
#include "game/services/analytics/Analytics.h"

#include "game/services/analytics/TDAnalytic.h"
#include "game/services/attribution/AttributionEventName.h"
#include "platform/device/DeviceInfo.h"
#include "support/GameFixture.h"
#include "support/Reported.h"

namespace qv {
namespace {

using AnalyticsTest = GameFixture;

TEST_F(AnalyticsTest, AnEventCarriesThePlayerFirstInOrderAndTyped) {
  GameSave& save = CurrentSave();
  save.trophy = 40;
  save.Coin = 7;
  save.Gem = 8;
  save.playTime = 12;
  save.pveNumber = 3;
  save.pvpNumber = 4;
  save.indexLeague = 2;
  save.rankIndex = 17;
  save.lsDeckIds = {"A-B-C"};
  save.numberCardUnlock = 2;
  platform->Device().model = "Box";
  LogPlayerEvent(AnalyticNameEvent::daily_claim,
                 {{AnalyticNameParameter::slot, "3"}, {AnalyticNameParameter::type, 1}});
  // The text comparison fixes order and type: the slot stays the string "3", the type the number
  // 1, and the play time becomes 12.0. Of the deck id A-B-C only the first two parts are kept.
  EXPECT_EQ(Reported("analytics", "daily_claim").at(0).dump(),
            R"({"trophy":"Arena 1:40","team":" A:B","coin":7,"playtime":12.0,"gem":8,"pve_number":3,"pvp_number":4,)"
            R"("device_model":"Box","league_info":"2:17","perfect_point":0.0,"slot":"3","type":1})");
}

TEST_F(AnalyticsTest, TheTeamIsWhatTheOpenSlotsHold) {
  const struct {
    std::vector<std::string> decks;
    int slots;
    // A negative slot count opens nothing, and one beyond the number of decks stops at the last
    // deck.
    const char* team;
  } cases[] = {{{}, 3, " "}, {{"X-Y"}, -1, " "}, {{"X-Y"}, 5, " X:Y"}};
  for (const auto& [decks, slots, team] : cases) {
    CurrentSave().lsDeckIds = decks;
    CurrentSave().numberCardUnlock = slots;
    LogPlayerEvent("team");
    EXPECT_EQ(Reported("analytics", "team").back()["team"], team);
  }
}

TEST_F(AnalyticsTest, OnlyListedTestersSendNoRevenue) {
  RemoteConfigManager::configTester = "abc,def";
  // The counts add up over the passes: none for a listed id, then one, then two.
  for (const auto& [id, sent] : {std::pair{"def", 0u}, {"xyz", 1u}, {"", 2u}}) {
    CurrentSave().uuID = id;
    LogPurchaseRevenue(AttributionEventName::purchase_gem_1, 0.99);
    EXPECT_EQ(Reported("attribution", "purchase_gem_1").size(), sent) << id;
  }
}

TEST_F(AnalyticsTest, TheSecondServiceSkipsIncompleteEventsAndAbsentFigures) {
  TDAnalytic::TrackGameStart("pvp", "", "1", "Song");
  TDAnalytic::TrackIapPrompt("gem", "");
  EXPECT_FALSE(files.Exists("events/tracking.jsonl"));

  TDAnalytic::TrackGameResult("pve", "win", "", "", 90, 2);
  TDAnalytic::TrackGameResult("pve", "win", "", "", 90, 2, 0, 0);
  const auto results = Reported("tracking", "game_result");
  EXPECT_EQ(results.at(0).size(), 8u);
  // A zero that is passed in counts as a figure and is sent, which makes ten fields. Left out, the
  // last two are absent.
  EXPECT_EQ(results.at(1).size(), 10u);
}

}  // namespace
}  // namespace qv
