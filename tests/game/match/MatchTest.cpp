/*
 * Plays matches through scripted sessions and checks the conductor, the skills, the bots, the
 * stage banners, pausing and the ways a match can end. Enter prepares the save and starts a battle
 * or a solo song, after which a test mixes script steps with direct access to the live
 * GameController. Log lines collected by the fixture and reported events show how often something
 * happened, where the final state alone would not tell.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Session.h"
#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/match/bot/BotController.h"
#include "game/match/conductor/GameController.h"
#include "game/match/conductor/Outcome.h"
#include "game/match/hud/Banners.h"
#include "game/match/hud/UIGameplay.h"
#include "game/match/skills/SkillController.h"
#include "game/match/streaks/StreakManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "support/Reported.h"

namespace qv {
namespace {

class MatchTest : public testing::Test {
 protected:
  /// In the first arena, which has no cutscenes.
  void Enter(const std::string& mode, const std::string& setUp = "") {
    session.Run("set midgame\nset save arenaID \"Arena 1\"\n" + setUp + "\nenter " + mode + " 1001");
  }
  static GameController& Match() { return *GameController::Instance(); }
  // Matches the start of a line only, since details may follow the words that name the event.
  int CountLogged(std::string_view start) const {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.starts_with(start); }));
  }

  // The order of these members matters. The listener writes into the log, so the log is made
  // before it and destroyed after it, and the session comes last so that lines from its start and
  // its end are still caught.
  std::vector<std::string> log;
  Log::Listener listener{[this](Log::Level, std::string_view line) { log.emplace_back(line); }};
  drive::Session session;
};

TEST_F(MatchTest, TheConductorExistsOnlyInItsScene) {
  session.Run("set midgame\nuntil started");
  // Outside a match the answer is null and no conductor is made for the asking, so code that runs
  // in the menu has to check for it.
  EXPECT_EQ(GameController::Instance(), nullptr);
}

TEST_F(MatchTest, SetUpFollowsTheSave) {
  Enter("battle", R"(set save isHardMode true
                     set save deltaPerfectBar 0.25
                     set save numberCardUnlock 3
                     set save lsDeckTeamB ["Ovy_07_C1", "Ovy_23_C1"])");
  // Song 1001 was asked for, and the wish for the hard version leads to one whose name starts with
  // 21001. The wish is used up by this, so the save no longer holds it.
  EXPECT_TRUE(Match().songManager->defaultSong->name.starts_with("21001"));
  EXPECT_FALSE(CurrentSave().isHardMode);
  EXPECT_EQ(Match().transPerfect->LocalPosition().x, 0.25f);
  // Three unlocked cards for the player, and the two named in the deck for team B.
  ASSERT_EQ(Count(Match().lsAnimatorCharacters), 3 + 2);
  EXPECT_EQ(Match().lsAnimatorCharacters[0]->GetNode()->LocalScale().x, 1.2f);
}

TEST_F(MatchTest, TheLastLessonKeepsTheHardWishAndStopsNoNote) {
  Enter("solo", "set save countPlayGame 2\nset save isHardMode true");
  EXPECT_TRUE(Match().songManager->isTutorial);
  EXPECT_FALSE(Match().songManager->songHasStarted);
  // A lesson does not play the hard version, so unlike in the battle above the wish must stay in
  // the save for a later match.
  EXPECT_TRUE(CurrentSave().isHardMode);
  EXPECT_FALSE(Match().lsTransColliderTutorials[0]->IsActive());
  EXPECT_TRUE(Match().lsTransRollBacks[0]->IsActive());
}

TEST_F(MatchTest, EveryCardTakesItsTurnAndTheLeaderHasTheFinale) {
  Enter("solo");
  const std::vector<std::string> cards = Match().CardsOfTeamA();
  // Read before any skill has fired, when the first character still stands in its opening place.
  // The others are expected to come to this spot on their turns.
  const Vec3 front = Match().lsTransCharacters[0]->LocalPosition();
  // Runs once more than there are cards. With 3 cards, turn 3 gives slot 3 % 3 = 0, so the
  // leader's second turn is covered too.
  for (int turn = 0; turn <= Count(cards); ++turn) {
    SCOPED_TRACE(turn);
    while (CountLogged("ActiveCardSkill") == turn) session.Run("play notes 1");
    // The loop above stops as soon as one more skill has been logged. These four notes give the
    // character time to reach the front before its place is measured.
    session.Run("play notes 4");
    const int slot = turn % Count(cards);
    const Ref<Node> aura = Match().lsAnimatorCharacters[slot]->GetNode()->Get<CharacterSkill>()->goVFXAura;
    EXPECT_EQ(aura->name, CatalogueCard(cards[slot]).SkillID());
    EXPECT_TRUE(aura->IsActiveInHierarchy());
    EXPECT_LT(glm::distance(Match().lsTransCharacters[slot]->LocalPosition(), front), 0.1f);
  }
  session.Run("play");
  // Playing the song to its end must not set off another skill after the leader's second one.
  EXPECT_EQ(CountLogged("ActiveCardSkill"), Count(cards) + 1);
}

TEST_F(MatchTest, EachSkillReachesTheLanes) {
  Enter("solo");
  Tessaline::SongManager& song = *Match().songManager;
  // Fires a skill directly, without waiting for a card's turn. The exchange sets the count back to
  // 0, so each call proves its own value and not one left by the skill before. With Duration 10
  // the expected count is a tenth of the song's beats: a song of 200 would give 20.
  const auto fire = [&](const std::string& skillID) {
    Match().ActiveCardSkill({.attribute = skillID + ":50-Duration:10"});
    EXPECT_FLOAT_EQ(std::exchange(Match().noteCountSkillTeamA, 0), song.defaultSong->totalBeat / 10) << skillID;
  };
  using enum TrackComboIndex;
  // The first pair is spelled out because the element type of the list is deduced from it, and the
  // others can then use bare braces.
  for (const auto& [skillID, grades] : {std::pair("Cool_Boost", std::vector{Cool}),
                                        {"Great_Boost", {Great}},
                                        {"Perfect_Boost", {Perfect}},
                                        {"Score_Boost", {Bad, Cool, Great, Perfect}}}) {
    fire(skillID);
    EXPECT_EQ(song.comboBoostData->lsTrackComboIndices, grades);
    // There is one bonus per grade, so Score_Boost has to yield four entries of 50 and the others
    // one.
    EXPECT_EQ(song.comboBoostData->lsPercentBonus, std::vector<float>(grades.size(), 50));
  }
  fire("Great_Locker");
  // The locker named after Great lists Cool, the grade it acts on, and not Great.
  EXPECT_EQ(song.comboLockerData->lsTrackComboIndices, std::vector{Cool});
  fire("Fever_Mode");
  EXPECT_TRUE(song.isChangeCoinNote);
  fire("Accuracy_Score");
  // The areas are measured after a short wait, by which time both have reached 1.5 times their
  // size.
  session.Wait(0.3);
  EXPECT_EQ(Match().lsTransPerfects[0]->LocalScale().y, 1.5f);
  EXPECT_EQ(Match().lsTransNoteAreas[0]->LocalScale().x, 1.5f);
}

TEST_F(MatchTest, ASecondLossWithinTwoSecondsCostsNoLevel) {
  Enter("solo");
  StreakManager& streaks = *Match().streakManager;
  for (int hit = 0; hit < 35; ++hit) streaks.AddStreak();
  // The waits are gaps between losses, which therefore fall at 0, 1 and 2.5 s. The loss at 1 s is
  // free and leaves level 2. The one at 2.5 s costs a level although the free loss was just 1.5 s
  // earlier, so the two seconds count from the loss that was paid for.
  for (const auto& [wait, level] : {std::pair(0.0, 2), {1, 2}, {1.5, 1}}) {
    session.Wait(wait);
    streaks.ResetStreak();
    EXPECT_EQ(streaks.CurLevelStreak(), level);
  }
}

TEST_F(MatchTest, TheSimpleBotFollowsThePlayersPoints) {
  // No trophies select the simple bot, whose score is tied to the player's. The next test needs
  // the other kind and asserts it.
  Enter("battle", "set save trophy 0");
  session.Run("play");
  const UIPVPResultParam record = BattleRecord(Match(), *Screens()->FindUI<UIGameplay>(UIIndex::UIGameplay));
  // It also scores its swipes.
  EXPECT_GE(record.scoreTeamB, 0.8 * record.scoreTeamA);
  EXPECT_LT(record.scoreTeamB, 0.9 * record.scoreTeamA);
  EXPECT_EQ(record.indexRank, 4);
  EXPECT_EQ(record.stage, 6);
  // The script hits each beat with the best grade, so the last entry holds the song's whole beat
  // count and the others stay at 0.
  EXPECT_EQ(record.lsValueComboTeamA, (std::vector{0, 0, 0, RoundToInt(Match().songManager->defaultSong->totalBeat)}));
}

TEST_F(MatchTest, TheTableDrivenBotKeepsItsLastRowPastTheLastStage) {
  Enter("battle");
  // The simple bot could score without the table, and the test would then prove nothing about its
  // last row.
  ASSERT_FALSE(Match().IsSimpleBot());
  session.Run("play notes 1");
  // One past the last stage is set by hand in the middle of the song. The bot must go on scoring
  // from there instead of finding no row.
  Match().Stats().currentStage = Tessaline::StatsSystem::MaxStage + 1;
  const double before = Match().Stats().scoreBot;
  session.Run("play notes 6");
  EXPECT_GT(Match().Stats().scoreBot, before);
}

TEST_F(MatchTest, TheSimulatingBotAnswersEachNoteUntilThePlayerQuits) {
  Enter("battle");
  Match().botController->isSimulatorBot = true;
  session.Run("play notes 12");
  // Adds up the bot's counts over its grades, since an answer may fall into any of them. The sum
  // therefore grows by one for each note answered.
  const auto botNotes = [] {
    int notes = 0;
    for (const auto& level : Match().Stats().levelBots) notes += level.count;
    return notes;
  };
  EXPECT_EQ(botNotes(), 12);
  EXPECT_GT(Match().Stats().scoreBot, 0);
  // The player's notes go on after this flag is set, but the bot stops answering and its sum stays
  // at 12.
  Match().forceQuitGame = true;
  session.Run("play notes 3");
  EXPECT_EQ(botNotes(), 12);
}

TEST_F(MatchTest, LosingTheFocusNeverLetsASoloSongRunOn) {
  Enter("solo");
  // The focus is lost a second time three seconds after Resume was tapped. The pause must be up
  // again and still be there 5 s later, with its button on offer.
  session.Run(R"(play notes 3
                 set focus off
                 set focus on
                 tap "Resume"
                 wait 3
                 set focus off
                 wait 5
                 expect text "Resume")");
  EXPECT_TRUE(Match().songManager->songPaused);

  // With the settings open, losing the focus must stop the song without putting the pause screen
  // on top of them.
  session.Run(R"(set focus on
                 tap "Resume"
                 until no screen UIPause 5
                 tap node "Settings"
                 set focus off
                 wait 1
                 expect no screen UIPause)");
  EXPECT_TRUE(Match().songManager->songPaused);
}

TEST_F(MatchTest, AStageBannerThatFallsDueInAPauseStaysOffTheResumeCountdown) {
  Enter("solo");
  // The twelfth note ends the first stage, and its banner is due shortly after.
  session.Run("play notes 12\ntap node \"PausePVE\"\nuntil screen UIPause 1\ntap \"Resume\"");
  const Node& banner = *UIGameplay::Visible()->stageBanner->goStatusStage;
  // Latched by the condition below, which looks at the banner each time it is called, so even a
  // short flash during the countdown is remembered.
  bool isBannerSeen = false;
  ASSERT_TRUE(session.WaitUntil(
      [&] {
        isBannerSeen = isBannerSeen || banner.IsActiveInHierarchy();
        return !UIIngameManager::Instance()->FindUIVisible(UIIndex::UIPause);
      },
      6));
  EXPECT_FALSE(isBannerSeen);
  // The stage did change: the banner alone was held back, and the label shows the new stage.
  EXPECT_EQ(UIGameplay::Visible()->txtStage->GetText(), "Stage 2");
}

TEST_F(MatchTest, NoStageBannerCrossesALessonsInstruction) {
  Enter("solo", "set save countPlayGame 2");
  session.Run("until text \"SWIPE\"\nwait 2\ntap \"OK\"\nuntil text \"GET READY\"");
  const Node& banner = *UIGameplay::Visible()->stageBanner->goStatusStage;
  bool isBannerSeen = false;
  // The condition never comes true on purpose, so the banner is watched for the full 6 s. That is
  // also why the result of WaitUntil is not checked.
  session.WaitUntil(
      [&] {
        isBannerSeen = isBannerSeen || banner.IsActiveInHierarchy();
        return false;
      },
      6);
  EXPECT_FALSE(isBannerSeen);
  EXPECT_EQ(UIGameplay::Visible()->txtStage->GetText(), "Intro stage");
}

TEST_F(MatchTest, TheDebugKeysAreForTesters) {
  Enter("battle");
  // These keys end a match for a tester, as the tests below show. The tester option is not set
  // here, so the match has to go on.
  session.Run("wait 5\nkey press s\nkey press d\nwait 1");
  EXPECT_TRUE(Match().isStartGame);
}

TEST_F(MatchTest, AWinByATesterHandsOverOnceAndEndsTheSongWithTheMatch) {
  // Set before Enter, which is what first runs the session.
  session.options.game.tester = true;
  Enter("battle");
  session.Run("wait 5\nkey press s\nwait 1");
  // Counted right after the win and once more after 90 s, so a second hand-over when the song
  // would have ended by itself is noticed.
  EXPECT_EQ(CountLogged("show result"), 1);
  EXPECT_FALSE(Match().songManager->songHasStarted);
  EXPECT_FALSE(Match().IsMatchSongPlaying());
  // The rest of the song, had it played on behind the result.
  session.Run(R"(wait 90
                 expect screen UIPVPResult
                 expect no event complete_stage_1
                 expect no event complete_stage_4)");
  EXPECT_EQ(CountLogged("show result"), 1);
}

TEST(Results, EveryWayOfEndingAMatchEarlyEndsItsSong) {
  // A debug key, a console command and the player's own quit take different routes to the end, and
  // each is paired with the result screen it must lead to.
  const struct {
    const char* mode;
    const char* ending;
    const char* screen;
  } kCases[] = {
      {"battle", "key press d", "UIPVPResult"},
      {"solo", "console \"win\"", "UIPVEResult"},
      {"battle", "set focus off\nset focus on\ntap \"Quit\"\ntap \"Leave\"", "UIPVPResult"},
  };
  for (const auto& [mode, ending, screen] : kCases) {
    SCOPED_TRACE(ending);
    // A new session for each case keeps the save, the scene and the events of one ending out of
    // the next.
    drive::Session session;
    session.options.game.tester = true;
    // The screen is filled in twice: it has to come up within 2 s and still be there after 90 s,
    // without any stage being completed behind it.
    session.Run(fmt::format(R"(set midgame
                               set save arenaID "Arena 1"
                               set save countPlayGame 24
                               enter {} 1001
                               wait 5
                               {}
                               until screen {} 2
                               wait 90
                               expect screen {}
                               expect no event complete_stage_2
                               expect no event complete_stage_4)",
                            mode, ending, screen, screen));
    EXPECT_FALSE(GameController::Instance()->IsMatchSongPlaying());
  }
}

TEST_F(MatchTest, GoingOfflineCannotUndoAFinishedBattle) {
  Enter("battle", "set save arenaID \"Arena 2\"");
  // The connection is cut only once the song has started, so the loss happens during play and not
  // while the match is loading.
  ASSERT_TRUE(session.WaitUntil([] { return Match().songManager->isStartGame; }, 30));
  session.Run("set online off\nwait 9.9");
  // The song stops after 9.9 s offline, and the wait below takes that to 12.9 s. The battle is
  // over by then, so the loss of connection may no longer bring up UINoInternet.
  Match().songManager->StopSong(false);
  session.Run("wait 3\nexpect no screen UINoInternet");
}

TEST(Results, EachTracksAQuitAsOne) {
  const struct {
    const char* mode;
    int countPlayGame;
    // The mode and the number of games played decide which result screen appears, and each screen
    // has to report the quit itself. Solo leads to UIResult after 3 games and to UIPVEResult after
    // 24.
    const char* screen;
  } kCases[] = {{"solo", 3, "UIResult"}, {"solo", 24, "UIPVEResult"}, {"battle", 24, "UIPVPResult"}};
  for (const auto& [mode, countPlayGame, screen] : kCases) {
    drive::Session session;
    session.Run(fmt::format(R"(set midgame
                               set save arenaID "Arena 1"
                               set save countPlayGame {}
                               set save indexGuide 4
                               enter {} 1001
                               play notes 2
                               set focus off
                               set focus on
                               tap "Quit"
                               tap "Leave"
                               until screen {} 1)",
                            countPlayGame, mode, screen));
    // Looks at the first result reported, so a win or a loss sent ahead of the quit would fail
    // here.
    EXPECT_EQ(Reported("tracking", "game_result").at(0)["status"], "quit") << screen;
  }
}

}  // namespace
}  // namespace qv
