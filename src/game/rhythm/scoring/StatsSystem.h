#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/chart/ReorderableList.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv::Tessaline {

class SongManager;

/// A score as it is shown: narrowed to single precision, then to the nearest whole number, halves to even.
inline int RoundScore(double score) { return RoundToInt(static_cast<float>(score)); }

/// The match's numbers: both scores, the combo, the count of each grade and the stage.
class StatsSystem : public Component {
 public:
  /// Also the value of "UPDATE_HIT_LEVEL".
  struct HitLevel {
    std::string name;
    int count = 0;
    /// The factor for a note's points at this grade.
    float scorePrecentage = 1;
    Event<std::string> onCountUpdate;
    Color color;
    /// A sprite's name; without one the HUD shows `name`.
    std::string texture;
  };
  using HitLevelList = ReorderableList<HitLevel>;

  static constexpr int ScoreEndNote = 2000;
  static constexpr int MaxStage = 5;

  void AddCombo(bool addCombo, TrackComboIndex index, double addScore);
  void AddComboBot(bool addCombo, TrackComboIndex index, double addScore);
  void AddScoreLongNote(TrackComboIndex index, double addScore);
  void AddScoreLongNoteBot(TrackComboIndex index, double addScore);
  /// The player's bonus for a stage-end note, and the step to the next stage.
  void AddEndNoteScore();
  void AddScoreEndNotebot();

  void UpdateScore(double value);
  void UpdateScoreDisplay();
  /// Announces nothing.
  void UpdateScoreBot(double value) { scoreBot += value; }
  void AddMissed(int addMissed);
  void ClearStats();

  void UpdateStageGame(bool haveAnim);
  void ResetStageGame();

  int CountOf(TrackComboIndex grade) const { return levels[static_cast<int>(grade)].count; }

  void Awake() override;
  void Start() override;

  /// Both are indexed by grade.
  HitLevelList levels;
  std::vector<HitLevel> levelBots;
  Event<std::string> onComboStatusUpdate;
  Event<std::string> onScoreUpdate;
  Event<std::string> onMaxComboUpdate;
  Event<std::string> onMissedUpdate;
  int combo = 0;
  int maxCombo = 0;
  /// The notes that passed untouched.
  int missed = 0;
  double score = 0;
  double scoreBot = 0;
  /// 0 before the first stage, and 6 once the fifth has ended.
  int currentStage = 0;

 private:
  void AnnounceBotPoints(double points);
  void LogCompletedStage(int stage) const;

  Ref<SongManager> songManager_;
};

}  // namespace qv::Tessaline
