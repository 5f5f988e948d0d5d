#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/tables/ConfigBonusMultiplier.h"
#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv::Tessaline {

class SongManager;
class StatsSystem;

/// Stands between the judgement and the statistics: it adds the bonuses of skill and talent, counts the skills down and
/// shows the combo.
class ComboSystem : public Component {
 public:
  void AddCombo(bool addCombo, TrackComboIndex index, double score);
  void AddComboBot(bool addCombo, TrackComboIndex index, double score);
  void AddScoreLongNote(TrackComboIndex index, double score);
  void AddScoreLongNoteBot(TrackComboIndex index, double score);
  /// A note passed untouched.
  void BreakCombo();
  void ClearStats();
  void UpdateComboDisplay();

  void Awake() override;
  void Start() override;

  bool isShowing = false;
  Event<std::string> onComboUpdate;
  Event<bool> onVisibilityChange;
  Event<> onComboBreak;
  Ref<StatsSystem> statsSystem;
  float talent = 0;
  BonusMultiplierData data;
  float talentBot = 0;
  BonusMultiplierData dataBot;

 private:
  float SkillBonusPercent(TrackComboIndex grade) const;
  void CountSkillsDown();

  Ref<SongManager> songManager_;
};

}  // namespace qv::Tessaline
