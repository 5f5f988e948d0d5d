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
#include "game/data/chart/SongJsonData.h"
#include "game/data/profile/PerformanceTracker.h"
#include "game/framework/Singleton.h"

namespace qv {

class Animator;
class BotController;
class Camera;
class Particles;
class SkillController;
class SpriteRenderer;
class StreakManager;
struct CardCharacterData;

namespace Tessaline {
class ConvertEffectFromJson;
class SongManager;
struct SongItem;
}  // namespace Tessaline

/// The root of the match scene: it sets the match up, holds what its parts share, and hands over to the result. Its
/// jobs are split over GameController*.cpp, in the order of the sections below.
class GameController : public SingletonMono<GameController> {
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
  void OnSetupGameplay(const std::string& nameSong);
  void OnStartGame();
  void AddCoinIngame(int value) { coinInGame += value; }
  int GetCoinIngame() const { return coinInGame; }
  void SaveHistorySearch() const;

  bool isPVP = false;
  std::vector<std::string> lsDeckTeamB;
  std::string nameTeamB;
  std::string idAvatarTeamB;
  /// Notes left in each team's skill, and before its next one.
  float noteCountSkillTeamA = 0;
  float noteCountDelaySkillTeamA = 0;
  float noteCountSkillTeamB = 0;
  float noteCountDelaySkillTeamB = 0;
  bool forceQuitGame = false;
  bool isDisconnected = false;
  /// True until the hand-over to the result.
  bool isStartGame = true;
  bool isShowPausePopup = false;
  int coinInGame = 0;
  SongJsonData songJsonData;
  PerformanceTracker performanceTracker;

  Ref<Tessaline::SongManager> songManager;
  Ref<Tessaline::ConvertEffectFromJson> convertEffectFromJson;
  Ref<StreakManager> streakManager;
  Ref<BotController> botController;
  Ref<SkillController> skillController;
  /// The lanes' camera.
  Ref<Camera> camera;
  std::shared_ptr<Tessaline::SongItem> defaultSongItem;

  // The dancers.

  void LoadCharacterIngame();
  void LoadCharacterPVP();
  void PlayAnimationCharacter();
  void EnableCharactersAnimatorGameplay(bool isEnable);
  void SetSpeedAnimators(float speed);
  void ResetPositionCharacters();
  void SetPositionSkipCutscene();
  /// Fires the card's skill for the player.
  void ActiveCardSkill(const CardCharacterData& card);

  /// The places. A solo dancer stands in her place's first child, a battle dancer in the place itself.
  Nodes lsTransCharacters, lsTransCharactersTeamA, lsTransCharactersTeamB;
  /// The deck, or team A and then team B.
  std::vector<Ref<Animator>> lsAnimatorCharacters;
  std::vector<PositionCharacter> lsPositionCharacterTeamA, lsPositionChracterTeamB;
  std::vector<Vec3> lsPosPVECharacters, lsScalePVECharacters, lsPosPVPCharacters, lsScalePVPCharacters;
  AnimatorControllerPtr animatorDefaultCharacter;
  Ref<SpriteRenderer> spriteStage;

  // The lanes and the shows of light.

  void ShowAnimStartSong();
  void ShowAnimEndStage();
  void ShowAnimEndSong();
  void ShowAnimSwipe();
  void PlayVFXEndNote(Node& transNote);
  void PlayVFXHoldNote(Node& transNote);
  void PlayVFXCoinNote(Node& transNote);
  void DisableHoldNoteVFX();
  void EnableVFXGameplay(bool isEnable);
  void ShowTouchParticle();
  Node* GetTransPerfect(int index) const { return lsTransPerfects.at(index); }
  /// Showing the hints also shows the dancers.
  void EnableTapToStars(bool isEnable);
  void EnableTapToStart(bool isEnable);
  void OnTapToStartDown(int lane);
  void OnTapToStartUp(int lane);

  Ref<Node> transPerfect;
  Nodes lsTransPerfects, lsTransNoteAreas, lsTransHands, lsGoTapToStars, lsTransColliderTutorials, lsTransRollBacks;
  std::vector<Ref<Particles>> lsVFXLines;
  Ref<Node> touchParticle;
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
  static void SetGameLayerRecursive(Node& node, int layer) { node.SetLayerRecursively(layer); }
  void PlayAnimationTalk();
  void PlayAnimationIdle();
  void PlaySoundSongItem(int id);

  Ref<Node> goRenderCharacter, goCharMain, goCharSubscription, goCharOffer;
  AnimatorControllerPtr animatorOffer;
  std::shared_ptr<Tessaline::SongItem> playSongItem;
};

}  // namespace qv
