/*
 * Plays a tutorial group as a coroutine that sets up overlays for a step, waits until their end
 * callbacks mark it done, and goes on to the next. A step normally has an overlay of its own,
 * found by group and step number; a step with references is set up together with the steps after
 * it on a set of shared overlays. Progress lives in a `Run` that the coroutine and the callbacks
 * share. Callbacks advance the step index, and the coroutine does so only when a step has no
 * overlay. Overlays and runs keep pointers into `tutorialGroups`.
 */
#include "game/tutorial/GameTutorialManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialManager.h"

namespace qv {
namespace {

constexpr double kHandDelay = 0.1;

void RecordAsDone(int id) {
  // Ids are joined by "-": an empty record becomes "3", then "3-5". Nothing checks for an id that
  // is already there, so a group of several steps appears several times.
  std::string& done = CurrentSave().tutorialStepOnBoarding;
  done += (done.empty() ? "" : "-") + std::to_string(id);
  GameSaveManager::Save();
}

}  // namespace

/// Shared with the overlays' end callbacks.
struct GameTutorialManager::Run : std::enable_shared_from_this<Run> {
  TutorialGroup* group = nullptr;
  int step = 0;
  int sharedStepsEnded = 0;
  bool isStepDone = false;
};

void GameTutorialManager::LateUpdate() {
  const auto pointsUnderPopup = [](const auto& entry) { return entry.second && entry.second->PointsUnderPopup(); };
  const bool isCovered =
      tutorialManager && std::ranges::any_of(tutorialManager->GetTutorialHandlers(), pointsUnderPopup);
  // The layer stays active, and both values are set afresh on each call, so it returns as soon as
  // no overlay points under a popup.
  CanvasGroup& layer = *GetNode()->GetOrAdd<CanvasGroup>();
  layer.alpha = isCovered ? 0 : 1;
  layer.blocksRaycasts = !isCovered;
}

void GameTutorialManager::ShowTutorialByID(int id) {
  if (isShowTutorial) return;
  TutorialGroup* group = FindGroup(id);
  if (!group || group->tutorialSteps.empty()) return Log::Error("There is no tutorial group {}", id);
  // Only logs the record; the check on the next line decides.
  for (const std::string& done : Split(CurrentSave().tutorialStepOnBoarding, '-')) Log::Info("tutorial save: {}", done);
  if (CheckCanShowTutorial(id)) StartRoutine(RunGroup(group));
}

void GameTutorialManager::ShowTutorialOn(int id, Node* target) {
  // The target must be in place before the group starts, as the overlay is set up from the step.
  // It stays set even if the group isn't shown.
  SetTargetTutorialInGroup(target, id, 0);
  ShowTutorialByID(id);
}

bool GameTutorialManager::CheckCanShowTutorial(int id) {
  const TutorialGroup* group = FindGroup(id);
  // An unknown id counts as showable here; `ShowTutorialByID` has turned it away before asking.
  return !group || group->isLoopTutorial || !IsTutorialDone(id);
}

TutorialStep* GameTutorialManager::GetTutorialInGroup(int idGroup, int indexStep) {
  // Not `FindGroup`, which would change `indexTutorial`.
  TutorialGroup* group = FindBy(tutorialGroups, &TutorialGroup::id, idGroup);
  if (group && HasIndex(group->tutorialSteps, indexStep)) return &group->tutorialSteps[indexStep];
  Log::Error("There is no tutorial step {}", TutorialOverlayName(idGroup, indexStep));
  return nullptr;
}

void GameTutorialManager::SetTargetTutorialInGroup(Node* target, int idGroup, int indexStep) {
  // Goes through all groups with this id rather than stopping at the first, so the one that
  // `FindGroup` picks has the target too.
  for (TutorialGroup& group : tutorialGroups) {
    if (group.id == idGroup && HasIndex(group.tutorialSteps, indexStep)) {
      group.tutorialSteps[indexStep].transTargetTutorial = target;
    }
  }
}

TutorialHandler* GameTutorialManager::GetTutorialHandler(std::string_view name) const {
  return tutorialManager ? tutorialManager->FindHandler(name) : nullptr;
}

Node* GameTutorialManager::GetClone(int idGroup, int indexStep) const {
  const TutorialHandler* overlay = GetTutorialHandler(TutorialOverlayName(idGroup, indexStep));
  return overlay ? overlay->goClone.Get() : nullptr;
}

Node* GameTutorialManager::GetTargetTutorial() const {
  return tutorialStep ? tutorialStep->transTargetTutorial.Get() : nullptr;
}

void GameTutorialManager::ShowHandTutorial() {
  CallAfter(kHandDelay, {this, [this] {
                           // Looked up only after the delay, since the overlay may be gone or
                           // inactive by then.
                           TutorialHandler* overlay = GetTutorialHandler(TutorialManager::SharedName(0));
                           if (overlay && overlay->GetNode()->IsActive()) overlay->ShowHandTutorial(true);
                         }});
}

void GameTutorialManager::EnableDisableTouch(bool on) {
  if (goDisableTouch) goDisableTouch->SetActive(on);
}

// Searches from the end, so the last of several groups with one id wins. It also moves
// `indexTutorial`, so even `CheckCanShowTutorial` changes what `IndexTutorial` returns; a miss
// leaves it as it was.
TutorialGroup* GameTutorialManager::FindGroup(int id) {
  for (int index = Count(tutorialGroups) - 1; index >= 0; --index) {
    if (tutorialGroups[index].id != id) continue;
    indexTutorial = index;
    return &tutorialGroups[index];
  }
  return nullptr;
}

Routine GameTutorialManager::RunGroup(TutorialGroup* group) {
  EnableDisableTouch(true);
  isShowTutorial = true;
  GameSave& save = CurrentSave();
  const TutorialStep& first = group->tutorialSteps.front();
  // Unless its first step is forced, a group runs only when the save's onboarding counter has
  // reached its id. Otherwise nothing is shown and touches are let through again.
  const bool isAllowed = first.forceShow || group->id == save.currentTutorialStepOnBoarding;
  if (isAllowed && first.isSkip) {
    ++save.currentTutorialStepOnBoarding;
    RecordAsDone(group->id);
    first.OnEndEvent.Invoke();
  } else if (isAllowed) {
    co_await RunSteps(group);
  }
  EnableDisableTouch(false);
  isShowTutorial = false;
}

Routine GameTutorialManager::RunSteps(TutorialGroup* group) {
  // Shared ownership keeps the run alive for as long as any overlay still holds a callback to it.
  const auto run = std::make_shared<Run>();
  run->group = group;
  while (run->step < Count(group->tutorialSteps)) {
    tutorialStep = &group->tutorialSteps[run->step];
    run->isStepDone = false;
    if (tutorialStep->ReferencesTutorials.empty() ? SetUpStep(*run) : SetUpSharedSteps(*run)) {
      co_await Until([&run] { return run->isStepDone; });
    } else {
      Log::Error("Tutorial step {} has no overlay", TutorialOverlayName(group->id, run->step));
      // No callback will advance past a step without an overlay, so the loop has to, or it would
      // try the same step forever.
      ++run->step;
    }
    // From the first pass on, the group counts as done and another may start, although its own
    // later steps are still to come.
    RecordAsDone(group->id);
    isShowTutorial = false;
  }
}

bool GameTutorialManager::SetUpStep(Run& run) {
  TutorialHandler* overlay = GetTutorialHandler(TutorialOverlayName(run.group->id, run.step));
  if (!overlay) return false;
  overlay->SetActive(true);
  // The callback keeps its own step pointer, because `tutorialStep` may belong to another group by
  // the time this one ends.
  overlay->OnSetupTutorialHandler(*tutorialStep, {this, [run = run.shared_from_this(), step = tutorialStep] {
                                                    run->isStepDone = true;
                                                    ++run->step;
                                                    step->OnEndEvent.Invoke();
                                                  }});
  return true;
}

bool GameTutorialManager::SetUpSharedSteps(Run& run) {
  if (!GetTutorialHandler(TutorialManager::SharedName(0))) return false;
  std::vector<TutorialStep>& steps = run.group->tutorialSteps;
  // References can't reach past the group's end. At step 1 of 4 steps with 5 references this is
  // min(5, 2) = 2, so steps 1 to 3 share the overlays 0 to 2.
  const int references = std::min(Count(tutorialStep->ReferencesTutorials), Count(steps) - run.step - 1);
  // Makes sure that every overlay exists before any is set up, so a failure leaves none half
  // prepared. One copy is tried for each missing name.
  for (int index = 1; index <= references; ++index) {
    if (!GetTutorialHandler(TutorialManager::SharedName(index))) tutorialManager->DuplicateTutorialHanders();
    if (!GetTutorialHandler(TutorialManager::SharedName(index))) return false;
  }
  // One run may pass through several shared sets, so the count starts again for each.
  run.sharedStepsEnded = 0;
  for (int index = 0; index <= references; ++index) {
    TutorialHandler* overlay = GetTutorialHandler(TutorialManager::SharedName(index));
    TutorialStep* step = &steps[run.step + index];
    overlay->OnSetupTutorialHandler(*step, {this, [this, run = run.shared_from_this(), step, references] {
                                              EndSharedStep(*run, *step, references);
                                            }});
    // Only the first overlay takes touches; `EndSharedStep` opens the others in turn.
    overlay->EnableRaycastRectClickable(index == 0);
  }
  return true;
}

void GameTutorialManager::EndSharedStep(Run& run, TutorialStep& step, int references) {
  // Advances once for each shared step, so after the last one the index is already past the whole
  // set.
  ++run.step;
  step.OnEndEvent.Invoke();
  // With 2 references there are 3 steps: the counts 1 and 2 go on to the next overlay, and 3 ends
  // the wait in `RunSteps`. The count doubles as the index of the next overlay.
  run.isStepDone = ++run.sharedStepsEnded > references;
  if (run.isStepDone) return;
  TutorialHandler* next = GetTutorialHandler(TutorialManager::SharedName(run.sharedStepsEnded));
  next->ShowHandTutorial(true);
  next->ShowBackground(true);
  next->EnableRaycastRectClickable(true);
}

}  // namespace qv
