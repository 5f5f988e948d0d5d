#pragma once

#include <vector>

#include "game/rhythm/scoring/TrackComboIndex.h"

namespace qv {

/// The value of "COMBO_BOOST".
struct ComboBoostData {
  std::vector<TrackComboIndex> lsTrackComboIndices;
  /// For the grade at the same position.
  std::vector<float> lsPercentBonus;
  /// In percent of the song's notes.
  float durationPercentNote = 0;
};

/// The value of "COMBO_LOCKER".
struct ComboLockerData : ComboBoostData {};

/// The value of "ACCURACY_SCORE".
struct AccuracyScoreData {
  bool isScaleUp = false;
  float percentBonus = 0;
};

}  // namespace qv
