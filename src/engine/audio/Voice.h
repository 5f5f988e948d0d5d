#pragma once

#include <cstdint>
#include <limits>
#include <memory>

namespace qv {

class SampleBuffer;

inline constexpr int kMixRate = 48'000;
inline constexpr int kMixChannels = 2;

/// One sound, laid out in advance on the mixer's time line, which counts output frames.
///
/// What is heard at any frame follows from these fields alone. The mixer and the playback time both read it from here,
/// so they cannot drift apart, and stretches that nobody hears need not be mixed.
struct Voice {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  int id = 0;
  std::shared_ptr<SampleBuffer> buffer;
  double startFrame = 0;
  double stopFrame = kNever;  ///< Fades out from here.
  double startPosition = 0;   ///< In the clip's own frames.
  double step = 1;            ///< Clip frames for each output frame; above 0.
  bool loop = false;
  float gain = 1;
  float previousGain = 1;  ///< Glides to `gain` from `gainFrame` on.
  double gainFrame = 0;

  /// In clip frames: the start position until the start, the clip's length once it has ended.
  double PositionAt(double frame) const;
  /// Includes the short ramps that keep starts, stops and changes of volume from clicking.
  float GainAt(double frame) const;
  /// The frame from which nothing more is heard.
  double EndFrame() const;
  void GlideTo(float newGain, double frame);
};

}  // namespace qv
