/*
 * Checks what a finished match leaves in the save, which offers its count brings, and where the
 * player goes next. The three suite names are aliases of one fixture, so the tests share its
 * set-up and work through CurrentSave(), whose lists they expect to find empty. Most tests put the
 * save in a known state, call one rule and read the same save back. Where a table is looped over,
 * rows build on what earlier rows left unless the loop resets it, so the order of the rows
 * matters.
 */
#include "game/match/results/ResultRules.h"

#include <functional>

#include "game/data/utilities/GameUlti.h"
#include "game/match/results/ResultOffers.h"
#include "game/match/results/WayOut.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

using ResultRules = GameFixture;
using ResultOffers = GameFixture;
using WayOut = GameFixture;

// The stage picks one figure from the arena's list and adds it to the base of 7: stage 3 in Arena
// 2 gives 7 + 30 = 37. A stage outside the list is held to its ends, so 0 pays the first figure, 7
// + 10 = 17, and 6 pays the last, 7 + 50 = 57. Without a battle, or in an arena that the config
// does not list, the base stays 7.
TEST_F(ResultRules, StageCoinsComeOnlyInAModeThatPaysThem) {
  RemoteConfigManager::configCoin = {.pvp = {.coinDefault = true},
                                     .coinDefault = {{"Arena 1", "1-2-3-4-5"}, {"Arena 2", "10-20-30-40-50"}}};
  const struct {
    const char* arena;
    bool isBattle;
    int stage, coins;
  } cases[] = {{"Arena 1", true, 3, 10}, {"Arena 2", true, 3, 37}, {"Arena 2", true, 0, 17},
               {"Arena 2", true, 6, 57}, {"Arena 2", false, 3, 7}, {"Arena 3", true, 3, 7}};
  for (const auto& row : cases) {
    CurrentSave().arenaID = row.arena;
    EXPECT_EQ(MatchCoins(row.isBattle, 7, row.stage), row.coins) << row.arena << " stage " << row.stage;
  }
}

// All plays are of one song, so each row is judged against the best left by those before it. An
// equal score replaces nothing, even with more medals.
TEST_F(ResultRules, OnlyAHigherScoreReplacesTheBest) {
  const struct {
    int score, medals, bestScore, bestMedal;
  } plays[] = {{900, 2, 900, 1}, {900, 3, 900, 1}, {400, 4, 900, 1}, {901, 3, 901, 3}};
  for (const auto& play : plays) {
    // The two medal arguments differ on purpose, to tell which one is kept. The first play stores
    // the second argument, 2 - 1 = 1, while the higher score of 901 stores the play's own
    // indexMedal, 3.
    RecordBestScore({.idSong = 8, .scoreSong = play.score, .indexMedal = play.medals}, play.medals - 1);
    ASSERT_EQ(CurrentSave().lsSongCompeletedDatas.size(), 1u);
    EXPECT_EQ(CurrentSave().lsSongCompeletedDatas[0]->scoreSong, play.bestScore);
    EXPECT_EQ(CurrentSave().lsSongCompeletedDatas[0]->indexMedal, play.bestMedal);
  }
}

TEST_F(ResultRules, ABestScoreThatTheListHasLostStartsAfresh) {
  GameSave& save = CurrentSave();
  RecordBestScore({.idSong = 8, .scoreSong = 900}, 0);
  // Only the list is emptied; the dictionary still holds the 900. The next play must then count as
  // a first one, so that 400 is stored although it is lower, and both containers must end up
  // pointing at the same record.
  save.lsSongCompeletedDatas.clear();
  RecordBestScore({.idSong = 8, .scoreSong = 400}, 0);
  ASSERT_EQ(save.lsSongCompeletedDatas.size(), 1u);
  EXPECT_EQ(save.dictSongCompletedDatas.at(8), save.lsSongCompeletedDatas[0]);
  EXPECT_EQ(save.lsSongCompeletedDatas[0]->scoreSong, 400);
}

// The first count rules out both missions when it is not zero, and the second and third rule out
// only the all-perfect one. The row {2} shows that a list shorter than four counts is accepted.
TEST_F(ResultRules, SongMissionsFollowTheCounts) {
  const struct {
    std::vector<int> counts;
    int noMiss, allPerfect;
  } cases[] = {{{1, 0, 0, 9}, 0, 0}, {{0, 1, 0, 9}, 1, 0}, {{0, 0, 1, 9}, 1, 0}, {{0, 0, 0, 9}, 1, 1}, {{2}, 0, 0}};
  for (int idSong = 1; const auto& row : cases) {
    CurrentSave().AddNewSongAchievementSaveData(idSong);
    ReportSongMissions(idSong, NoteCounts::Of(row.counts));
    // The id moves on only here, after the report has used it, so each row has a song whose
    // missions start with no progress.
    const auto& missions = CurrentSave().dictSongAchievementSaveDatas.at(idSong++)->LsAchievementDatas;
    EXPECT_EQ(missions.at(0)->currentProgress, row.noMiss) << NoteCounts::Of(row.counts).Details();
    EXPECT_EQ(missions.at(1)->currentProgress, row.allPerfect) << NoteCounts::Of(row.counts).Details();
  }
}

TEST_F(ResultOffers, TrailsComeOneAtATimeAndTakeTurns) {
  GameSave& save = CurrentSave();
  save.countSongOfferTrail = 0;
  for (int index = 0; const auto kind : {TrailOfferType::HybridTrail, TrailOfferType::IAPTrail,
                                         TrailOfferType::AdsTrail, TrailOfferType::HybridTrail}) {
    // Both counters are refilled each round, so that the checks below show which one the new offer
    // resets: the ads trail clears its own, the hybrid and IAP trails clear the IAP one.
    save.progressAdsTrail = save.progressIAPTrail = 3;
    for (int match = 0; match < 4; ++match) CountTowardTrailOffer();
    // From the second round on, this also proves that the seven matches played after the offer
    // appeared were not counted, or a new offer would already be here.
    ASSERT_TRUE(save.lsOfferSaveDatas.empty());
    // The fifth match creates it, and those played while it lives do not count toward the next.
    for (int match = 0; match < 8; ++match) CountTowardTrailOffer();
    ASSERT_EQ(save.lsOfferSaveDatas.size(), 1u);
    EXPECT_EQ(save.lsOfferSaveDatas[0]->trailOfferData->trailOfferType, kind);
    EXPECT_EQ(save.lsOfferSaveDatas[0]->indexOffer, index++);
    EXPECT_EQ(save.progressAdsTrail, kind == TrailOfferType::AdsTrail ? 0 : 3);
    EXPECT_EQ(save.progressIAPTrail, kind == TrailOfferType::AdsTrail ? 3 : 0);
    save.lsOfferSaveDatas.clear();
  }
}

// Losses count in threes, so 5 still give one sale, and 20 would give six but stop at three. Arena
// 1 and a held starter pack each keep sales away altogether.
TEST_F(ResultOffers, EveryThirdLossBringsAMegaSaleUpToTheLimit) {
  const struct {
    const char* arena;
    bool hasStarterPack;
    int losses;
    size_t sales;
  } cases[] = {{"Arena 2", false, 2, 0},  {"Arena 2", false, 3, 1}, {"Arena 2", false, 5, 1},
               {"Arena 2", false, 20, 3}, {"Arena 1", false, 9, 0}, {"Arena 2", true, 9, 0}};
  for (const auto& row : cases) {
    GameSave& save = CurrentSave();
    // Resets only the part of the save that belongs to the OfferGroup base, so that one row's
    // sales do not carry over into the next.
    static_cast<OfferGroup&>(save) = {};
    save.arenaID = row.arena;
    if (row.hasStarterPack) AddRecord(save.lsStarterPacks, {});
    for (int loss = 0; loss < row.losses; ++loss) CountTowardMegaSale();
    ASSERT_EQ(save.lsMegaSaleOfferDatas.size(), row.sales) << row.arena << ", " << row.losses << " losses";
    for (int index = 0; const auto& sale : save.lsMegaSaleOfferDatas) {
      EXPECT_EQ(sale->indexOffer, index++);
      EXPECT_FALSE(sale->lsMegaSaleItemDatas.empty());
    }
  }
}

TEST_F(ResultOffers, AFutureCardComesOnceAndNeverSharesAnIndex) {
  GameSave& save = CurrentSave();
  save.arenaID = "Arena 6";
  save.countFeatureSave = 2;
  // The offer with index 0 has run out.
  AddRecord(save.lsFutureCardOfferDatas, {.indexOffer = 1});
  CountTowardFutureCardOffer();
  EXPECT_EQ(save.lsFutureCardOfferDatas.size(), 1u);
  // Five more matches add a single offer, since it must not come again while it is there. It takes
  // index 2; the size of the list, 1, would have repeated the index of the offer still running.
  for (int match = 0; match < 5; ++match) CountTowardFutureCardOffer();
  ASSERT_EQ(save.lsFutureCardOfferDatas.size(), 2u);
  EXPECT_EQ(save.lsFutureCardOfferDatas[1]->indexOffer, 2);
  EXPECT_EQ(save.lsFutureCardOfferDatas[1]->arenaID, 6);
}

// Every sparing row differs from "none" in a single reason, so each is shown to be enough alone.
// The limit for an early quit is exclusive: 9.9 seconds spares the player, 10 does not.
TEST_F(WayOut, AnyOneReasonSparesTheInterstitial) {
  const struct {
    const char* name;
    int plays, returningGrace;
    Departure departure;
    bool isDue;
  } cases[] = {{"none", 2, 0, {}, true},
               {"a first match", 1, 0, {}, false},
               {"a returning player", 2, 1, {}, false},
               {"an ad watched", 2, 0, {.watchedRewardAd = true}, false},
               {"tickets bought", 2, 0, {.boughtTickets = true}, false},
               {"an early quit", 2, 0, {.quitAfterSeconds = 9.9f}, false},
               {"a late quit", 2, 0, {.quitAfterSeconds = 10}, true}};
  for (const auto& row : cases) {
    CurrentSave().countPlayGame = row.plays;
    CountdownManager::Instance()->countShowInterReturningUser = row.returningGrace;
    EXPECT_EQ(IsInterstitialDue(row.departure), row.isDue) << row.name;
  }
}

TEST_F(WayOut, ABattleLeadsToTheMostPressingPopup) {
  GameSave& save = CurrentSave();
  save.countPlayGame = 9;
  save.currentPackIndex = 3;
  save.isUnlockLeague = true;
  save.rankIndex = 0;
  EXPECT_EQ(NextAfterBattle(true), AfterBattle::Menu);

  // Each step adds a reason that outranks all before it.
  const std::pair<std::function<void()>, AfterBattle> steps[] = {
      {[&] { save.numberPefect = 100; }, AfterBattle::LeagueRankUp},
      {[&] { save.trophy = 45; }, AfterBattle::NewArena},
      {[&] { save.rankIndex = GameUlti::GetRankIndex() + 1; }, AfterBattle::LeagueClimb},
      {[&] { save.countPlayGame = 1; }, AfterBattle::FirstArena},
      {[&] { save.currentPackIndex = 2; }, AfterBattle::TutorialPack}};
  for (const auto& [addReason, next] : steps) {
    addReason();
    EXPECT_EQ(NextAfterBattle(true), next);
  }
  // The tutorial pack is offered only when the argument is true. With false the same save falls
  // through to the next reason in order, the first arena.
  EXPECT_EQ(NextAfterBattle(false), AfterBattle::FirstArena);
}

}  // namespace
}  // namespace qv
