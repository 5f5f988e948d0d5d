/*
 * Gives nodes their entrances and idle motions through one component, `Liveliness`. The public
 * functions only set its fields, so several can be combined on one node. Each update works out the
 * pose afresh from the time since the node was shown, and showing it again replays the entrance.
 */
#include "game/theme/Motions.h"

#include <optional>
#include <utility>

#include "engine/motion/Ease.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

constexpr float kEntranceSeconds = 0.3f;
constexpr float kPulsePeriod = 1.1f;
constexpr float kFloatPeriod = 2.6f;
constexpr float kWigglePeriod = 2.4f;
constexpr float kWiggleSeconds = 0.6f;
constexpr float kWiggleSwings = 3;

float Wave(double seconds, float period) {
  // The time is wrapped to one period while still a double, so the wave stays smooth after the
  // game has run for hours.
  return std::sin(2 * kPi * static_cast<float>(std::fmod(seconds, period)) / period);
}

/// All of a node's motions, as a function of the time since it was shown, so that none drifts or fights another.
class Liveliness : public Component {
 public:
  // This holds back only the entrance; pulse, float, spin and wiggle start at once. A node has a
  // single delay, so the last entrance added decides it.
  float delay = 0;
  std::optional<float> fromScale;
  std::optional<Vec2> fromOffset;
  bool fades = false;

  float pulse = 0;
  float floatHeight = 0;
  float spin = 0;
  float wiggle = 0;
  Vec3 restScale{1};

  void OnEnable() override {
    shownAt_ = Time::RealNow();
    hasArrived_ = false;
    // Posing the node right away keeps it from appearing at rest for a moment before its entrance
    // begins.
    Update();
  }

  void Update() override {
    const double seconds = Time::RealNow() - shownAt_;
    const float arrival = Clamp01(static_cast<float>(seconds - delay) / kEntranceSeconds);
    // The exchange yields the previous state, so the update that reaches 1 still counts as
    // arriving and writes the final pose. After that, a node without idle motion is left alone.
    const bool isArriving = !std::exchange(hasArrived_, arrival == 1);
    Node& node = *GetNode();

    if (pulse != 0 || (isArriving && fromScale)) {
      const float growth = Lerp(fromScale.value_or(1), 1.f, Eased(Ease::OutBack, arrival));
      node.SetLocalScale(restScale * growth * (1 + pulse * Wave(seconds, kPulsePeriod)));
    }
    if (floatHeight != 0 || (isArriving && fromOffset)) {
      const Vec2 offset = fromOffset.value_or(Vec2(0)) * (1 - Eased(Ease::OutCubic, arrival)) +
                          Vec2(0, floatHeight * Wave(seconds, kFloatPeriod));
      // Only the change since the last update is applied, so the place given by the layout is
      // kept: going from 10 to 7 shifts by -3. `offset_` is not reset on showing, because the node
      // still stands shifted by it.
      node.Get<LayoutElement>()->Shift(offset - std::exchange(offset_, offset));
    }
    // This needs the `CanvasGroup` that `FadesIn` adds.
    if (isArriving && fades) node.Get<CanvasGroup>()->alpha = Eased(Ease::OutCubic, arrival);
    if (spin != 0 || wiggle != 0) node.SetLocalEuler({0, 0, AngleAt(seconds)});
  }

 private:
  float AngleAt(double seconds) const {
    // `calm` climbs from 0 to 1 in the first 0.6 seconds of every 2.4 and then stays at 1, where
    // the wiggle is zero. Three swings fit into the climb, each weaker than the one before.
    const float calm = Clamp01(static_cast<float>(std::fmod(seconds, kWigglePeriod)) / kWiggleSeconds);
    return wiggle * (1 - calm) * Wave(calm, 1 / kWiggleSwings) - static_cast<float>(std::fmod(seconds * spin, 360));
  }

  double shownAt_ = 0;
  Vec2 offset_{0};
  bool hasArrived_ = false;
};

template <class SetUp>
NodeSpec Lively(NodeSpec spec, SetUp setUp) {
  spec.With<Liveliness>([setUp](Liveliness& motion) {
    // Pulses and entrances multiply this scale, so a node that was built scaled keeps its size.
    motion.restScale = motion.GetNode()->LocalScale();
    setUp(motion);
  });
  return spec;
}

}  // namespace

NodeSpec PopsIn(NodeSpec spec, float delay, float fromScale) {
  return Lively(std::move(spec), [=](Liveliness& motion) {
    motion.delay = delay;
    motion.fromScale = fromScale;
  });
}

NodeSpec FadesIn(NodeSpec spec, float delay) {
  return Lively(spec.With<CanvasGroup>(), [=](Liveliness& motion) {
    motion.delay = delay;
    motion.fades = true;
  });
}

NodeSpec SlidesIn(NodeSpec spec, Vec2 from, float delay) {
  // A slide always fades too, and the delay passed to `FadesIn` serves both.
  return Lively(FadesIn(std::move(spec), delay), [=](Liveliness& motion) { motion.fromOffset = from; });
}

NodeSpec Pulsing(NodeSpec spec, float amount) {
  // An amount of 0.12 swings the scale between 0.88 and 1.12 of its rest.
  return Lively(std::move(spec), [=](Liveliness& motion) { motion.pulse = amount; });
}

NodeSpec Floating(NodeSpec spec, float height) {
  return Lively(std::move(spec), [=](Liveliness& motion) { motion.floatHeight = height; });
}

NodeSpec Spinning(NodeSpec spec, float degreesPerSecond) {
  return Lively(std::move(spec), [=](Liveliness& motion) { motion.spin = degreesPerSecond; });
}

NodeSpec Wiggling(NodeSpec spec, float degrees) {
  return Lively(std::move(spec), [=](Liveliness& motion) { motion.wiggle = degrees; });
}

}  // namespace qv
