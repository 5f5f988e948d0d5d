#pragma once

#include "game/data/chart/SequenceGeneratorBase.h"

namespace qv {
class Random;
}

namespace qv::Tessaline {

/// Places notes at random beat by beat, or in random lanes on the onsets of the chart's audio.
class SequenceGenerator : public SequenceGeneratorBase {
 public:
  enum class Algorithm { Random, OnsetRandom };

  std::optional<std::vector<MidiNote>> OnGenerateSequence(const SongItem* songItem) override;

  /// Onset notes lie more than this many beats apart. It is kept to quarters.
  void SetCloseBeatDistance(float beats);

  Algorithm algorithm = Algorithm::Random;
  /// A new chart every time, in place of `seed`'s.
  bool reseed = true;
  int seed = 0;
  int targetTrackCount = 4;
  /// An onset counts when it lies above the lower and up to the upper threshold; with `usePercentage`, those that are
  /// fractions of the chart's strongest onset.
  bool usePercentage = false;
  float onsetMinThreshold = 0;
  float onsetMaxThreshold = 0;
  float onsetMinThresholdPercentage = 0;
  float onsetMaxThresholdPercentage = 0;
  bool allowHalfStep = true;
  bool allowQuarterStep = true;

 private:
  std::vector<MidiNote> OnEveryBeat(const SongItem& song, Random& random) const;
  std::vector<MidiNote> OnOnsets(const SongItem& song, Random& random) const;
  bool IsWithinThresholds(const SongItem& song, float onset) const;
  bool AllowsBeat(float beat) const;
  int LaneCount() const;

  float closeBeatDistance = 0;
};

}  // namespace qv::Tessaline
