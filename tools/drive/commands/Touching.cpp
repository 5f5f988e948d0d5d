/*
 * Turns the tap and drag commands into gestures. A tap may name a text, a node or a point; names
 * are looked up again and again until they can be hit or patience runs out, while points are used
 * at once. A drag takes points only.
 */
#include "drive/Command.h"
#include "drive/Gestures.h"
#include "drive/Targets.h"
#include "engine/ui/TouchRouter.h"

namespace qv::drive {
namespace {

/// A player too lets a popup finish popping in, and a control that stands where another has just gone settle.
constexpr double kPatience = TouchRouter::kTappingOnSeconds + 0.1;

Vec2 TakePoint(Arguments& args) {
  // Read on its own line because C++ does not fix the order in which arguments are evaluated, and
  // X must be taken before Y.
  const double x = args.Number();
  return FlipY(Vec2(x, args.Number()));
}

Vec2 TakeTarget(Session& session, Arguments& args) {
  const bool isNode = args.Take("node");
  if (!isNode && !args.NextIsQuoted()) return TakePoint(args);
  const std::string name = args.Text();
  Aim aim;
  // Each poll overwrites aim, so after a time-out it still holds the obstacle met by the last
  // attempt.
  const auto isFound = [&] { return (aim = isNode ? AimAtNode(name) : AimAtText(name)).point.has_value(); };
  if (!session.WaitUntil(isFound, kPatience)) Fail("{}", aim.obstacle);
  return *aim.point;
}

void TapCommand(Session& session, Arguments& args) { Tap(session, TakeTarget(session, args)); }

void DragCommand(Session& session, Arguments& args) {
  const Vec2 from = TakePoint(args);
  const Vec2 to = TakePoint(args);
  Drag(session, from, to, args.Seconds());
}

const Command kTap({"tap", "\"TEXT\" | node \"PATH\" | X Y", TapCommand, CommandKind::Input});
const Command kDrag({"drag", "X1 Y1 X2 Y2 S", DragCommand, CommandKind::Input});

}  // namespace
}  // namespace qv::drive
