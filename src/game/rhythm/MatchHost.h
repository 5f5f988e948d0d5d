#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/chart/SongJsonData.h"
#include "game/data/profile/PerformanceTracker.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv {
class Camera;
class ConvertEffectFromJson;
class Particles;
struct BotByTrophyData;
}  // namespace qv

namespace qv::Tessaline {

class Note;
class SongManager;

/// What the lanes share with, and ask of, the scene that they are played in. The match's conductor derives from it; as
/// it stands, it hosts a song with no stage, no opponent and no HUD.
class MatchHost : public Component {
 public:
  /// A song has been started. `nameSong` is the name of the default chart's clip. This one loads its effects.
  virtual void OnSetupGameplay(const std::string& nameSong);
  virtual void SetSpeedAnimators(float /*speed*/) {}
  virtual void ShowAnimEndStage() {}
  virtual void ShowAnimEndSong() {}
  virtual void ShowAnimSwipe() {}
  virtual void AddCoinIngame(int /*value*/) {}

  /// Too little of the song is left to pause it. Called every frame from then on.
  virtual void HidePauseButtons() {}
  /// A lesson is over: the HUD's combo counter, opponent's score and streak bars go back to nothing.
  virtual void ResetHudAfterLesson() {}

  virtual bool IsSimpleBot() const { return false; }
  virtual bool IsSimulatorBot() const { return false; }
  /// The table-driven bot's odds; without them it misses.
  virtual const BotByTrophyData* BotOdds() const { return nullptr; }

  /// With its streak, and the bonus of a stage-end note. The bot scores nothing once the player has quit.
  void ScoreForBot(const Note& note, TrackComboIndex grade) const;

  void PlayVFXEndNote(Node* transNote);
  void PlayVFXHoldNote(Node* transNote);
  void PlayVFXCoinNote(Node* transNote);
  void DisableHoldNoteVFX();
  /// Plays or stops the sparks along the lanes.
  void EnableVFXGameplay(bool isEnable);
  Node* GetTransPerfect(int index) const { return lsTransPerfects.at(index); }

  bool isPVP = false;
  bool forceQuitGame = false;
  /// In the chart editor songs play with no match around them, until its song list starts one.
  bool isChartEditor = false;
  /// Notes left in each team's running skill, and before its next one. Every note of the player counts all four down.
  float noteCountSkillTeamA = 0;
  float noteCountSkillTeamB = 0;
  float noteCountDelaySkillTeamA = 0;
  float noteCountDelaySkillTeamB = 0;
  PerformanceTracker performanceTracker;
  SongJsonData songJsonData;

  // `BuildLanes` fills in the rest.
  Ref<SongManager> songManager;
  Ref<ConvertEffectFromJson> convertEffectFromJson;
  Ref<Camera> camera;
  /// The hit line. The lanes' hit areas follow its local x.
  Ref<Node> transPerfect;
  /// One of each for every lane. A marker's y and an area's x lie along the lane.
  std::vector<Ref<Node>> lsTransPerfects;
  std::vector<Ref<Node>> lsTransNoteAreas;
  /// Where a left and a right thumb rest.
  std::vector<Ref<Node>> lsTransHands;
  /// The zones that stop a lesson's note on the line, and that end its rewind. They start hidden.
  std::vector<Ref<Node>> lsTransColliderTutorials;
  std::vector<Ref<Node>> lsTransRollBacks;
  std::vector<Ref<Particles>> lsVFXLines;
};

}  // namespace qv::Tessaline
