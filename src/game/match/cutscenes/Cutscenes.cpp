/*
 * Writes two intros and three endings as timelines of eight seconds, each through its own
 * Storyboard. BuildCutscenes runs the writers, keeps the hidden roots in the conductor, then hands
 * one shared set of shadows to every fitting. Within a cutscene the shots meet end to end from 0
 * to 8 seconds, and Cast is called once, because each call adds a new set of dancer tracks.
 * Leader, Cast and TeamFocus read the save's isPVP while building, so it must be settled by then.
 */
#include "game/match/cutscenes/Cutscenes.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/match/conductor/GameController.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"
#include "game/match/cutscenes/Props.h"
#include "game/match/cutscenes/Storyboard.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using namespace props;
using Nodes = GameController::Nodes;

constexpr double kEnd = Storyboard::kSeconds;
constexpr Span kThroughout = Storyboard::kThroughout;
// At 120 beats a minute a bar of four beats lasts two seconds, so whatever uses these spans
// changes on a bar line.
constexpr Span kBars[] = {{0, 2}, {2, 4}, {4, 6}, {6, kEnd}};
constexpr Span kLastChord{Storyboard::kLastChord, kEnd};
/// An intro can be skipped until then.
constexpr float kIntroSettles = 6.5f;

/// On a dancer's face and on the whole of her, from her place.
constexpr Vec3 kFace{0, 1.25f, 0};
constexpr Vec3 kFigure{0, 1.05f, 0};
constexpr Framing kWholeStage{{0, 2.5f, 0}, 14.5f, {6, 0, 0}};

// Swaps left and right: the sideways focus, the turn and the lean change sign, the look down does
// not. Angles of {6, 20, 3} become {6, -20, -3}.
Framing Mirrored(Framing framing) {
  framing.focus.x *= -1;
  framing.angles *= Vec3(1, -1, -1);
  return framing;
}

void Introduce(Storyboard& story) {
  story.Fitting().checkTurnOnShadow = true;
  story.Fitting().timeTurnOnShadowAndSkill = kIntroSettles;
  story.Shot(kBars[0], nullptr, {{0, 3, 0}, 18, {22, -28, 0}}, {{0, 2, 0}, 11.5f, {7, 8, 0}}, Ease::OutSine);
  AddSearchlights(story.Props(kThroughout), palette::kCyan, palette::kPink);
  story.Caption(kLastChord, Flash());
}

/// The scenery takes over from the camera when an ending is over, and stays behind the result.
void Conclude(Storyboard& story, GameController& match) { story.Show({0, kEnd + 1}, *match.backgroundCutscene); }

Node* BattleIntro(GameController& match) {
  Storyboard story(match, "BattleIntro", "music_intro_battle");
  Introduce(story);
  // Both teams give acts for the leader alone, so their other dancers get a dance by chance.
  story.Cast({{{{0, 2}, "idle"}, {{2, 6}, "spotlight"}, {kBars[3], "power_up"}}},
             {{{{0, 4}, "idle"}, {kBars[2], "disco"}, {kBars[3], "power_up"}}});

  const Framing alongTeam{{-1.5f, 1.2f, 0.5f}, 5.6f, {6, 20, 3}};
  const Framing onLeader{{-0.1f, 1.0f, 0}, 3.5f, {2, -12, -2}};
  story.Shot(kBars[1], story.Leader(), alongTeam, onLeader);
  AddSpotlight(story.Props({2, kEnd}), story.Leader(), palette::kCyan);
  story.Caption(kBars[1], NameBand("YOUR TEAM", [] { return CurrentSave().name; }, Hue::Cyan, -1));

  story.Shot(kBars[2], story.Rival(), Mirrored(alongTeam), Mirrored(onLeader));
  AddSpotlight(story.Props({4, kEnd}), story.Rival(), palette::kPink);
  story.Caption(kBars[2], NameBand("YOUR RIVAL", [] { return CurrentSave().nameTeamB; }, Hue::Pink, 1));

  // The last bar is split at the chord: a close, leaning shot from 6 to 7, then a pull back from 8
  // units to 14.5.
  story.Shot({6, 7}, nullptr, {{0, 1.35f, -1.4f}, 4.6f, {-6, 0, -5}}, {{0, 1.35f, -1.4f}, 5.4f, {-4, 0, 3}});
  story.Shot(kLastChord, nullptr, {{0, 1.8f, -1}, 8, {2, 0, 0}}, kWholeStage, Ease::OutCubic);
  story.Caption(kBars[3], Headline("FACE-OFF!", Hue::Gold));
  AddFountains(story.Props(kBars[3]), palette::kGold);
  return story.Root();
}

Node* SoloIntro(GameController& match) {
  Storyboard story(match, "SoloIntro", "music_intro_solo");
  Introduce(story);
  story.Cast({{{{0, 4}, "step_touch"}, {kBars[2], "sweetheart"}, {kBars[3], "hands_up"}}});

  const Framing wing{{-1.8f, 1.3f, 0}, 6.8f, {8, 18, 2}};
  story.Shot(kBars[1], nullptr, wing, Mirrored(wing));
  const auto songName = [] {
    return ConfigSongData::Instance()->GetSongDataByID(CurrentSave().idSongGameplay).songName;
  };
  story.Caption({2, 6}, NameBand("NOW PLAYING", songName, Hue::Purple, -1));

  story.Shot(kBars[2], story.Leader(), {kFace, 2.6f, {4, 16, 0}}, {kFigure, 3.7f, {2, -10, 0}});
  AddSpotlight(story.Props({4, kEnd}), story.Leader(), palette::kGold);

  story.Shot(kBars[3], nullptr, {{0, 1.7f, -1.3f}, 5.5f, {-5, 0, 4}}, kWholeStage, Ease::InOutCubic);
  story.Caption(kBars[3], Headline("SHOWTIME!", Hue::Gold));
  AddFountains(story.Props(kBars[3]), palette::kPink);
  return story.Root();
}

/// The middle of the player's team.
Vec3 TeamFocus() { return {CurrentSave().isPVP ? -1.8f : 0, 1.5f, -0.4f}; }

// What both victories share. The leader wins, dances the given move from 2 to 6 and wins again,
// while teammates dance by chance. Most shots and the headline are left to the caller.
void Celebrate(Storyboard& story, GameController& match, std::string_view leadersDance) {
  // Passed as the leader's and as the others' acts, so that no rival is left to dance by chance.
  // In a solo match Cast drops it.
  const std::vector<Act> sulking{{kThroughout, "lose"}};
  // The scenery's clip runs to 9 seconds on a timeline of 8, so it is still on at the last moment.
  // The fitting's OnDisable turns it off.
  Conclude(story, match);
  story.Cast({{{kBars[0], "win"}, {{2, 6}, leadersDance}, {kBars[3], "win"}}}, {sulking, sulking});
  story.Caption(kBars[0], Flash());
  AddSpotlight(story.Props(kThroughout), story.Leader(), palette::kGold);
  AddConfetti(story.Props(kThroughout));
}

Node* Win(GameController& match) {
  Storyboard story(match, "Win", "music_win");
  Celebrate(story, match, "hands_up");
  story.Shot(kBars[0], story.Leader(), {kFace, 2.4f, {0, -14, -4}}, {kFigure, 4, {4, 8, 2}}, Ease::OutCubic);
  // TeamFocus is worked out while building: its x is -1.8 in a battle and 0 in a solo match.
  story.Shot({2, 5}, nullptr, {TeamFocus(), 7, {10, 24, 0}}, {TeamFocus(), 7.6f, {3, -16, 0}});
  story.Shot({5, kEnd}, nullptr, {TeamFocus(), 6.5f, {8, -12, 0}}, kWholeStage);
  AddSearchlights(story.Props(kThroughout), palette::kCyan, palette::kGold);
  AddFountains(story.Props({5, kEnd}), palette::kCyan);
  story.Caption({5, kEnd}, Headline("BRAVO!", Hue::Cyan));
  return story.Root();
}

Node* TopWin(GameController& match) {
  Storyboard story(match, "TopWin", "music_win_top");
  Celebrate(story, match, "twirl");
  story.Shot(kBars[0], nullptr, {{0, 6, 0}, 12, {-14, 0, 0}}, {TeamFocus(), 8, {4, 0, 0}}, Ease::InOutCubic);
  story.Shot(kBars[1], story.Leader(), {kFigure, 3.8f, {14, 32, 0}}, {kFigure, 3.4f, {-4, -24, 0}});
  story.Shot({4, 5}, story.Leader(), {kFace, 3, {0, 6, -7}}, {kFace, 2.3f, {0, 0, 5}}, Ease::OutSine);
  story.Shot({5, kEnd}, nullptr, {TeamFocus(), 6.5f, {8, -12, 0}}, {{0, 3.4f, 0}, 15, {4, 0, 0}}, Ease::OutSine);
  // One node for all three, so a single activation track starts and stops them together.
  Node& finery = story.Props(kThroughout);
  AddSearchlights(finery, palette::kGold, palette::kGold);
  AddFireworks(finery);
  AddFountains(finery, palette::kGold);
  story.Caption({5, kEnd}, Headline("SUPERSTAR!", Hue::Gold));
  story.Caption(kLastChord, Flash());
  return story.Root();
}

Node* Lose(GameController& match) {
  constexpr Color kGloom = Color::Hex(0x0b1440, 0.4f);
  Storyboard story(match, "Lose", "music_lose");
  Conclude(story, match);
  // The leader takes heart again before the end.
  story.Cast({{{{0, 6}, "lose"}, {kBars[3], "talk"}}, {{kThroughout, "lose"}}}, {{{kThroughout, "win"}}});
  story.Shot({0, 3}, nullptr, {{0, 2, 0}, 13, {14, -10, 0}}, {TeamFocus(), 8, {10, 6, 0}});
  story.Shot({3, kEnd}, story.Leader(), {kFigure, 4.6f, {16, -14, 3}}, {kFace, 3.2f, {0, 0, 0}});
  AddSpotlight(story.Props({3, kEnd}), story.Leader(), palette::kSoft);
  AddRain(story.Props({0, 6}));
  // The tint and the rain both end at 6, when the leader goes from "lose" to "talk" and the
  // headline appears.
  story.Caption({0, 6}, Solid(kGloom).Stretch());
  story.Caption(kBars[3], Headline("NEXT TIME!", Hue::Purple));
  return story.Root();
}

/// For the places that will have a dancer.
Nodes AddShadows(const Nodes& places, Color ring) {
  Nodes shadows;
  // The smaller count decides: five places and a numberCardUnlock of 3 give shadows on the first
  // three places. Zero gives an empty list, which the fitting can show and hide without effect.
  for (int slot = 0; slot < std::min(Count(places), CurrentSave().numberCardUnlock); ++slot) {
    shadows.emplace_back(AddCutsceneShadow(*places[slot], ring));
  }
  return shadows;
}

}  // namespace

void BuildCutscenes(GameController& match) {
  match.timeLineCutSceneGO_StartGame_PvP = BattleIntro(match);
  match.timeLineCutSceneGO_StartGame_PvE = SoloIntro(match);
  match.timeLineCutSceneGO_Win = Win(match);
  match.timeLineCutsceneGO_Win_S_Plus = TopWin(match);
  match.timeLineCutSceneGO_Lose = Lose(match);

  const Nodes solo = AddShadows(match.lsTransCharacters, palette::kGold);
  const Nodes teamA = AddShadows(match.lsTransCharactersTeamA, palette::kCyan);
  const Nodes teamB = AddShadows(match.lsTransCharactersTeamB, palette::kPink);
  // Must follow the five writers, since it finds their fittings by searching under parentCutscene.
  // The roots are still inactive, hence the `true`. The order of the lists is the one
  // TurnOnShadowCutscene counts on: solo, then the two teams.
  for (GetPlayerToTimeline* fitting : match.parentCutscene->GetAllInChildren<GetPlayerToTimeline>(true)) {
    fitting->lsShadowCutsceneTeam_1 = solo;
    fitting->lsShadowCutsceneTeam_2 = teamA;
    fitting->lsShadowCutsceneTeam_3 = teamB;
  }
}

}  // namespace qv
