#include <array>

#include "drive/Command.h"
#include "drive/Gestures.h"
#include "drive/Targets.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace qv::drive {
namespace {

constexpr float kDragChance = 0.12f;
constexpr double kDragSeconds = 0.25;
/// Often none, because faults hide in the second tap of a hasty player.
constexpr std::array kPauses{0.0, 0.0, 0.1, 0.4, 0.4, 1.0, 2.5};
constexpr std::array kTexts{"a", "Night", "  ", "12345678901234567890", "<b>é♪", "%s {} \\"};
/// Longer than any screen may keep the player waiting with nothing to press.
constexpr double kMaxStuckSeconds = 300;

Vec2 AnyPoint(Random& random) { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

/// Taps about while there is no control, as some screens end on a tap anywhere.
std::vector<Vec2> AwaitControls(Session& session, Random& random) {
  for (double waited = 0; waited < kMaxStuckSeconds; ++waited) {
    RunHooks(Moment::BeforeMonkeyAction, session);
    std::vector<Vec2> points = LiveControlPoints();
    if (!points.empty()) return points;
    Tap(session, AnyPoint(random));
    session.Wait(1);
  }
  Fail("no control has answered for {} s", kMaxStuckSeconds);
}

void Act(Session& session, Random& random) {
  const std::vector<Vec2> points = AwaitControls(session, random);
  const Vec2 point = random.Pick(points);
  if (session.options.verbose) fmt::print(stderr, "  monkey at {:.0f} {:.0f}\n", point.x, FlipY(point).y);
  if (random.Chance(kDragChance)) {
    Drag(session, point, AnyPoint(random), kDragSeconds);
  } else {
    Tap(session, point);
  }
  if (Input::HasTextFocus()) TypeText(session, random.Pick(kTexts));
  session.Wait(random.Pick(kPauses));
}

void Monkey(Session& session, Arguments& args) {
  const double actions = args.Number();
  Random random(Random::Shared().Next());
  for (int action = 0; action < actions; ++action) Act(session, random);
}

const Command kMonkey({"monkey", "N", Monkey, CommandKind::Input});

}  // namespace
}  // namespace qv::drive
