/*
 * Builds the tutorial layer from the groups: a hidden touch blocker and one overlay per step, plus
 * a shared one. The overlays are registered by node name in the `TutorialManager`, and the
 * `GameTutorialManager` above them receives the groups, the blocker and that registry.
 */
#include "game/tutorial/TutorialLayer.h"

#include "engine/core/Lists.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialManager.h"

namespace qv {
namespace {

constexpr int kSortingOrder = 50;

NodeSpec Overlays(const std::vector<TutorialGroup>& groups) {
  NodeSpecs overlays{Embed(TutorialOverlayView).Named(TutorialManager::SharedName(0))};
  for (const TutorialGroup& group : groups) {
    // A group 105 with three steps gets "105-0", "105-1" and "105-2". These names must match
    // `TutorialOverlayName`, by which a step's overlay can be found.
    for (int step = 0; step < Count(group.tutorialSteps); ++step) {
      overlays.push_back(Embed(TutorialOverlayView).Named(TutorialOverlayName(group.id, step)));
    }
  }
  return Group(std::move(overlays)).Stretch().Named("Overlays").With<TutorialManager>([](TutorialManager& registry) {
    registry.FindTutorialHandlersInChildren();
  });
}

}  // namespace

NodeSpec TutorialLayer(std::vector<TutorialGroup> groups) {
  return Group({Group().Stretch().BlocksTouches().Named("TouchBlocker").Hidden(), Overlays(groups)})
      .Stretch()
      .SortingOrder(kSortingOrder)
      .Named("Tutorial")
      .With<GameTutorialManager>([groups](GameTutorialManager& manager) {
        // The groups are captured by value, because the returned spec outlives this function's
        // parameter.
        manager.tutorialGroups = groups;
        manager.goDisableTouch = manager.GetNode()->Find("TouchBlocker");
        manager.tutorialManager = manager.GetNode()->GetInChildren<TutorialManager>();
      });
}

}  // namespace qv
