#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/motion/AnimatorController.h"
#include "engine/scene/Node.h"
#include "game/cast/CharacterOutfit.h"
#include "game/framework/Singleton.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/lanes/Note.h"
#include "game/services/sound/MatchSong.h"

namespace qv {

class Animator;
class BotController;
class SkillController;
class SpriteRenderer;
class StreakManager;
struct AccuracyScoreData;
struct CardCharacterData;

namespace Tessaline {
class StatsSystem;
struct SongItem;
}  // namespace Tessaline

namespace stage {
class Metronome;
}

/// The root of the match scene: it sets the match up, holds what its parts share, and hands over to the result. Its
/// jobs are split over GameController*.cpp, in the order of the sections below.
class GameController : public SingletonMono<GameController, Tessaline::MatchHost>, public MatchSong {
 public:
  using Nodes = std::vector<Ref<Node>>;

  /// Null outside the match scene.
  static GameController* Instance() { return Find(); }

  // Set-up and song start.

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  /// Has the tutorial's song ready, and calls back once.
  void SetTutorialSong(Action callback);
  /// At every start of a song; `nameSong` is its clip's name.
  void OnSetupGameplay(const std::string& nameSong) override;
  void OnStartGame();
  /// For testers: a top score, and the result a moment later on that clock.
  void CheatWin(TimeBase clock);
  void AddCoinIngame(int value) override { coinInGame += value; }
  int GetCoinIngame() const { return coinInGame; }
  void SaveHistorySearch() const;
  Tessaline::StatsSystem& Stats() const;
  /// "PVP" or "PVE", as analytics name the mode.
  const char* Mode() const { return isPVP ? "PVP" : "PVE"; }
  /// The first arena has no cutscenes.
  static bool HasCutscenes();

  bool IsMatchSongPlaying() const override;
  void HidePauseButtons() override;
  void ResetHudAfterLesson() override;
  bool IsSimpleBot() const override;
  bool IsSimulatorBot() const override;
  const BotByTrophyData* BotOdds() const override;

  std::vector<std::string> lsDeckTeamB;
  std::string nameTeamB;
  std::string idAvatarTeamB;
  bool isDisconnected = false;
  /// True until the hand-over to the result.
  bool isStartGame = true;
  bool isShowPausePopup = false;
  int coinInGame = 0;

  Ref<StreakManager> streakManager;
  Ref<BotController> botController;
  Ref<SkillController> skillController;
  std::shared_ptr<Tessaline::SongItem> defaultSongItem;

  // The dancers.

  /// The cards of the open slots, as many as there are cards and places. A solo match has no team B.
  std::vector<std::string> CardsOfTeamA() const;
  std::vector<std::string> CardsOfTeamB() const;
  void LoadCharacterIngame();
  void LoadCharacterPVP();
  void PlayAnimationCharacter();
  void EnableCharactersAnimatorGameplay(bool isEnable);
  void SetSpeedAnimators(float speed) override;
  void ResetPositionCharacters();
  void SetPositionSkipCutscene();

  /// The places. A solo dancer stands in her place's first child, a battle dancer in the place itself.
  Nodes lsTransCharacters, lsTransCharactersTeamA, lsTransCharactersTeamB;
  /// The deck, or team A and then team B.
  std::vector<Ref<Animator>> lsAnimatorCharacters;
  std::vector<PositionCharacter> lsPositionCharacterTeamA, lsPositionChracterTeamB;
  std::vector<Vec3> lsPosPVECharacters, lsScalePVECharacters, lsPosPVPCharacters, lsScalePVPCharacters;
  AnimatorControllerPtr animatorDefaultCharacter;
  Ref<SpriteRenderer> spriteStage;
  Ref<stage::Metronome> metronome;

  // Card skills.

  /// Fires the card's skill for the player.
  void ActiveCardSkill(const CardCharacterData& card);

  // The lanes and the shows of light.

  void ShowAnimStartSong();
  void ShowAnimEndStage() override;
  void ShowAnimEndSong() override;
  void ShowAnimSwipe() override;
  void ShowTouchParticle();
  /// Showing the hints also shows the dancers.
  void EnableTapToStars(bool isEnable);
  void EnableTapToStart(bool isEnable);
  void OnTapToStartDown(int lane);
  void OnTapToStartUp(int lane);

  Nodes lsGoTapToStars;
  Tessaline::NoteInTrackData prevNote;
  Ref<Node> goAnimStartSong, goAnimEndSong, goAnimSwipe, goAnimEndStage;

  // Cutscenes and the ending.

  /// Runs once for each match.
  void ShowResultUI();
  void SkipCutsceneResult();
  /// Jumps the running cutscene to its end.
  void DisableAllCutscene();
  /// The hall around the stage, which only a cutscene's camera sees.
  void SpawnStage();
  void DestroyStage();

  Ref<Node> timeLineCutSceneGO_StartGame_PvP, timeLineCutSceneGO_StartGame_PvE;
  Ref<Node> timeLineCutSceneGO_Win, timeLineCutsceneGO_Win_S_Plus, timeLineCutSceneGO_Lose;
  /// Covers the stage and the lanes, under a cutscene's camera.
  Ref<Node> backgroundCutscene;
  Ref<Node> parentCutscene;
  /// One for each arena.
  std::vector<Template> stageList;
  Ref<Node> stageClone;
  RoutineHandle cutsceneCoroutine;

  // Previews, for screens that show a character or a song.

  void EnableRenderCharacter(bool isEnable);
  void ShowCharMain();
  void ShowCharSubscription();
  void LoadCharacterOffer(std::string_view charID);
  void PlayAnimationTalk();
  void PlayAnimationIdle();
  void PlaySoundSongItem(int id);

  Ref<Node> goRenderCharacter, goCharMain, goCharSubscription, goCharOffer;
  std::shared_ptr<Tessaline::SongItem> playSongItem;

 private:
  void SetUpLesson();
  void OnScreensReady();
  void HandleDebugKeys();

  void RecordPlaces();
  void ClearStage();
  void AddDancer(const std::string& idCard, Node* parent, float scale);
  void KeepToSong();

  void DrawSkillDelay(float& noteCount) const;
  Routine PlaySkillsTeamA();
  Routine PlaySkillsTeamB();

  void MovePerfectBar(float x);
  void OnNoteInTrack(const Tessaline::NoteInTrackData& report);
  void OnAccuracyScore(const AccuracyScoreData& accuracy);
  Routine PlayStartShow();
  Routine PlayStageEndShow();
  Routine PlaySongEndShow();
  Routine PlaySwipeShow();

  Node* EndingCutscene() const;
  Routine OpenResult(double delay);

  void PreparePreviews();
};

}  // namespace qv
