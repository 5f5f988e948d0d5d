/*
 * Builds the bar and the end controls of a goal's row, and fills the GoalDisplay fields that its
 * Show method later switches.
 */
#include "game/progression/GoalViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/StatusAchievementItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kControlWidth = 210;

}  // namespace

NodeSpec GoalBar(GoalDisplay& goal) { return Bar(BarFill().Into(goal.imgProgress), Caption().Into(goal.txtProgress)); }

// The three states share one place and one width, so the row does not shift between them. The
// badge is a child of the claim control and disappears with it.
NodeSpec GoalControls(GoalDisplay& goal, NodeSpec open, NodeSpec claim) {
  return Stack({
                   open.Width(kControlWidth).Into(goal.goOpen),
                   claim.Width(kControlWidth).Named("Claim").Child(Badge().Into(goal.goNotify)).Into(goal.goClaim),
                   Icon("icon_check", metrics::kTouch).Named("Completed").Into(goal.goCompleted),
               })
      .Named("Goal")
      .Width(kControlWidth);
}

}  // namespace qv
