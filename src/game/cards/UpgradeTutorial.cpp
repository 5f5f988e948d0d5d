/*
 * Gives the steps of the upgrade tutorial their targets and listeners. Each public function aims
 * one step at the node its caller passes, then sets what runs when that step begins or ends:
 * settling the clone, logging, passing the tap on and, at the last step, clearing the save's flag.
 * In a scene without the tutorial these functions do nothing.
 */
#include "game/cards/UpgradeTutorial.h"

#include "game/cards/CardEvents.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/data/save/GameSave.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

// Indexes within the kUpgradeCard group, used both to look up a step and to fetch its clone.
constexpr int kCellStep = 1;
constexpr int kCellUpgradeStep = 2;
constexpr int kDetailUpgradeStep = 3;

/// Null in a scene without that tutorial.
TutorialStep* PointStepAt(int index, Node& target) {
  GameTutorialManager* tutorial = GameTutorialManager::Find();
  TutorialStep* step = tutorial ? tutorial->GetTutorialInGroup(TutorialId::kUpgradeCard, index) : nullptr;
  // Overwritten on each call, so a screen that is opened again replaces the target of its last
  // visit.
  if (step) step->transTargetTutorial = &target;
  return step;
}

/// The listeners outlive the screens that set them.
Action OwnedByTutorial(std::function<void()> listener) { return {GameTutorialManager::Find(), std::move(listener)}; }

/// The clone may have been made while its target was still moving.
void SettleClone(int index) {
  // Runs from listeners that the tutorial manager owns, hence no null test on Find(). The clone
  // itself may be absent.
  Node* clone = GameTutorialManager::Find()->GetClone(TutorialId::kUpgradeCard, index);
  if (!clone) return;
  clone->SetLocalScale(1);
  clone->SetLocalPosition({0, 0, 0});
}

}  // namespace

void PointTutorialAtCell(SlotCardLibraryItem& cell) {
  TutorialStep* step = PointStepAt(kCellStep, *cell.GetNode());
  if (!step) return;
  step->OnlyOnBegin(OwnedByTutorial([] { SettleClone(kCellStep); }));
  // The cell is held by Ref because it may be gone when the step ends. The event is still logged
  // then, and only the tap is dropped.
  step->OnlyOnEnd(OwnedByTutorial([target = Ref<SlotCardLibraryItem>(&cell)] {
    LogTutorialCardOpened();
    if (target) target->OnCardClicked();
  }));
}

void PointTutorialAtCellUpgrade(Node& button) {
  if (TutorialStep* step = PointStepAt(kCellUpgradeStep, button)) {
    step->OnlyOnEnd(OwnedByTutorial(LogTutorialCardDetails));
  }
}

void PointTutorialAtDetailUpgrade(Node& button) {
  TutorialStep* step = PointStepAt(kDetailUpgradeStep, button);
  if (!step) return;
  step->OnlyOnBegin(OwnedByTutorial([] {
    SettleClone(kDetailUpgradeStep);
    GameTutorialManager::Find()->EnableDisableTouch(true);
  }));
  step->OnlyOnEnd(OwnedByTutorial([] {
    LogTutorialCardUpgraded();
    // Only this last step clears the flag; the ends of the two steps before it leave it as it was.
    CurrentSave().isShowTutorialUpgradeCard = false;
  }));
}

}  // namespace qv
