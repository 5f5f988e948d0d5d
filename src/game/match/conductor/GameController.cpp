/*
 * Takes the match from scene load to a running song and answers the questions other parts ask
 * about it. Awake copies the battle's data from the save, Start settles lesson and chart, and
 * OnScreensReady brings in the HUD and the dancers once the screens are up. OnSetupGameplay then
 * runs at every song start and resets what belongs to one song. Scores live in the song manager's
 * StatsSystem, reached through Stats(), and the bot's kind in BotController.
 */
#include "game/match/conductor/GameController.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/data/GameManager.h"
#include "game/data/Outlets.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/match/bot/BotController.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/match/conductor/Preloading.h"
#include "game/match/hud/UIGameplay.h"
#include "game/match/streaks/StreakManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/bundles/AssetBundleManager.h"

namespace qv {
namespace {

constexpr double kCheatPoints = 50000;
constexpr float kCheatDelay = 0.5f;
constexpr double kNarrowWinScore = 1000;

}  // namespace

void GameController::Awake() {
  const GameSave& save = CurrentSave();
  // The mode is fixed here for the whole scene, and the chart editor is never a battle. The
  // opponent's deck and name are copies, so later changes to the save do not reach this match.
  isPVP = save.isPVP && !isChartEditor;
  lsDeckTeamB = save.lsDeckTeamB;
  nameTeamB = save.nameTeamB;
  // A frame before the song can start, so that the countdown does not lag behind it.
  PreloadForPlay(*this);

  Outlet<MatchSong>::Connect(this);
  Listen(this, ObserverNameEvent::UPDATE_POSITION_PERFECT_BAR, &GameController::MovePerfectBar);
  Listen(this, ObserverNameEvent::NOTE_IN_TRACK, &GameController::OnNoteInTrack);
  Listen(this, ObserverNameEvent::ACCURACY_SCORE, &GameController::OnAccuracyScore);
}

void GameController::OnEnable() {
  // Reopens the match for the tester keys, which are ignored while this is false.
  isStartGame = true;
  EnableRenderCharacter(false);
  noteCountDelaySkillTeamA = noteCountDelaySkillTeamB = 0;
}

void GameController::Start() {
  const GameSave& save = CurrentSave();
  // Has to come first: it sets isTutorial, which decides below where the chart is taken from.
  SetUpLesson();
  Notify(ObserverNameEvent::CAN_TOUCH, true);
  MovePerfectBar(save.deltaPerfectBar);

  const Tessaline::SongItemPtr chart = TakeChosenChart(songManager->isTutorial);
  // The scene's own song steps in when no chart is found for the chosen one.
  songManager->SetDefaultSong(chart ? chart : defaultSongItem);
  songManager->GetNoteColors();
  songManager->autoPlay = save.isAutoPlay;
  RecordPlaces();
  // The rest of the set-up waits in OnScreensReady.
  UIIngameManager::Instance()->Init({this, &GameController::OnScreensReady});
}

void GameController::SetUpLesson() {
  // With 3 lessons and 2 games played, one is left: still a tutorial, with the roll-back zones on
  // but the collider zones off. Further games make this zero or negative, which turns everything
  // off.
  const int lessonsLeft =
      isChartEditor ? 0 : ConfigDefault::Instance()->numberPVETutorial - CurrentSave().countPlayGame;
  songManager->isTutorial = lessonsLeft > 0;
  // The last lesson teaches swipes, which do not wait on the line.
  for (Node* zone : lsTransColliderTutorials) zone->SetActive(lessonsLeft > 1);
  for (Node* zone : lsTransRollBacks) zone->SetActive(lessonsLeft > 0);
}

void GameController::OnScreensReady() {
  // The chart editor goes without the gameplay HUD but still gets its streaks and dancers.
  if (!isChartEditor) UIIngameManager::Instance()->ShowUI(UIIndex::UIGameplay);
  streakManager->OnSetup(SongType::Normal);
  isPVP ? LoadCharacterPVP() : LoadCharacterIngame();
}

// Tries the prepared chart, then the remotely configured bundle, and otherwise goes on with the
// song already set. With a prepared chart the callback runs before the song is set, so it must not
// rely on the new one; after a download the song is set first.
void GameController::SetTutorialSong(Action callback) {
  if (const auto chart = GameManager::Instance()->gameUlti->GetSongTutorial(CurrentSave().idSongGameplay)) {
    callback();
    songManager->SetDefaultSong(chart);
    return;
  }
  const SongBundleData& bundle = RemoteConfigManager::configTutorialSongBundle;
  if (bundle.nameBundle.empty()) return callback();

  // Holds its own copy of the callback, since the download can finish after this function has
  // returned.
  const Action onLoaded{this, [this, callback] {
                          songManager->SetDefaultSong(AssetBundleManager::Instance()->songItem);
                          callback();
                        }};
  AssetBundleManager::Instance()->DownloadSongBundle(bundle.nameBundle, BundleUrl(bundle), onLoaded, {}, callback,
                                                     true);
}

void GameController::OnSetupGameplay(const std::string& nameSong) {
  // Routines left over from the song before must not run on into this one.
  StopAllRoutines();
  CurrentSave().curSongIDPlayed = -1;
  OnStartGame();
  // Solo matches skip this, so there the bot controller has no simulator and no odds.
  if (isPVP) botController->OnSetup();
  MatchHost::OnSetupGameplay(nameSong);
  // Each team gets its own delay, drawn again at every song start.
  DrawSkillDelay(noteCountDelaySkillTeamA);
  DrawSkillDelay(noteCountDelaySkillTeamB);
  EnableRenderCharacter(false);
}

void GameController::OnStartGame() {
  coinInGame = 0;
  forceQuitGame = false;
}

void GameController::Update() {
  KeepToSong();
  HandleDebugKeys();
}

void GameController::HandleDebugKeys() {
  const bool winsOutright = Input::GetKeyDown(Key::S);
  // S wins over D when both go down in one frame. Neither works for ordinary players or once the
  // result has been handed over.
  if (!(winsOutright || Input::GetKeyDown(Key::D)) || !isStartGame || !IsTester()) return;
  if (winsOutright) return CheatWin(TimeBase::Game);
  // D sets a win of 1000 to 0 and shows the result at once, where S waits half a second.
  Stats().score = kNarrowWinScore;
  Stats().scoreBot = 0;
  ShowResultUI();
}

void GameController::CheatWin(TimeBase clock) {
  UIGameplay* hud = UIGameplay::Visible();
  // Without a visible HUD the cheat does nothing at all: no points and no result.
  if (!hud) return;
  hud->CheatWinS();
  Stats().AddCombo(true, TrackComboIndex::Great, kCheatPoints);
  CallAfter(kCheatDelay, {this, &GameController::ShowResultUI}, clock);
}

// Const for the controller only: it does change the save.
void GameController::SaveHistorySearch() const {
  CurrentSave().isSaveHistory = true;
  GameUlti::SaveHistorySearch(songManager->defaultSong->songID);
}

// Needs the song manager and its stats system to exist; there is no null check.
Tessaline::StatsSystem& GameController::Stats() const { return *songManager->statsSystem; }

bool GameController::HasCutscenes() { return ConfigArena::Instance()->GetArenaIndexByID(CurrentSave().arenaID) > 0; }

bool GameController::IsMatchSongPlaying() const { return songManager->audioSource->IsPlaying(); }

void GameController::HidePauseButtons() {
  if (UIGameplay* hud = UIGameplay::Visible()) hud->EnbableButtonPause(false);
}

// Resets only what the HUD shows; the figures in Stats() are not touched here.
void GameController::ResetHudAfterLesson() {
  UIGameplay* hud = UIGameplay::Visible();
  if (!hud) return;
  hud->ResetCountCombo();
  hud->UpdateScoreTeamB("0");
  hud->UpdateProgressStreak(0, 0);
  hud->UpdateProgressStreakTeamB(0, 0);
}

bool GameController::IsSimpleBot() const { return botController->isSimpleBot; }

// SimpleBot asks this before each score, so that two bots do not add points for the same note.
bool GameController::IsSimulatorBot() const { return botController->isSimulatorBot; }

// Null until a song's set-up has chosen the table-driven bot, so check IsSimpleBot and
// IsSimulatorBot before using it.
const BotByTrophyData* GameController::BotOdds() const { return botController->botByTrophyData; }

}  // namespace qv
