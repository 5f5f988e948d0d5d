/*
 * Holds the game clock, the real clock and the frame count, which Advance moves on together and
 * Reset puts back to zero.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace qv {
namespace {

struct Clock {
  double now = 0;
  double delta = 0;

  void Advance(double seconds) {
    delta = seconds;
    now += seconds;
  }
};

struct State {
  Clock game, real;
  float scale = 1;
  int64_t frame = 0;
} state;

const Clock& ClockOf(TimeBase base) { return base == TimeBase::Game ? state.game : state.real; }

}  // namespace

double Time::Now(TimeBase base) { return ClockOf(base).now; }
float Time::Delta() { return static_cast<float>(state.game.delta); }
float Time::RealDelta() { return static_cast<float>(state.real.delta); }
double Time::PreciseDelta(TimeBase base) { return ClockOf(base).delta; }
int64_t Time::FrameCount() { return state.frame; }

float Time::Scale() { return state.scale; }
// A negative scale becomes 0, so scaling cannot turn game time back.
void Time::SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

void Time::Reset() { state = {}; }

void Time::Advance(double realDelta) {
  ++state.frame;
  state.real.Advance(realDelta);
  // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 0.1 * 2 = 0.2 s.
  state.game.Advance(std::min(realDelta, kMaxDelta) * state.scale);
}

}  // namespace qv
