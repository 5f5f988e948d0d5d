#pragma once

#include <cstdint>

namespace qv {

enum class TimeBase { Game, Real };

/// The frame's clocks, in seconds since the engine started. Game time is capped for each frame and follows the time
/// scale; real time does neither.
class Time {
 public:
  static constexpr double kMaxDelta = 0.1;
  static constexpr float kFixedDelta = 0.02f;
  /// Sums of frame times that differ by less than this are the same moment.
  static constexpr double kTolerance = 1e-6;

  static double Now(TimeBase base = TimeBase::Game);
  static double RealNow() { return Now(TimeBase::Real); }
  static float Delta();
  static float RealDelta();
  static double PreciseDelta(TimeBase base);
  /// 1 during the first frame.
  static int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;
  static void Reset();
  static void Advance(double realDelta);
};

/// A moment that has come once its time has passed and a later frame has begun.
class Deadline {
 public:
  Deadline(double seconds = 0, TimeBase base = TimeBase::Game)
      : base_(base), time_(Time::Now(base) + seconds), frame_(Time::FrameCount()) {}

  bool HasPassed() const { return Time::FrameCount() > frame_ && !(Time::Now(base_) + Time::kTolerance < time_); }

 private:
  TimeBase base_;
  double time_;
  int64_t frame_;
};

}  // namespace qv
