/*
 * Lets a screen take over a step's begin and end events, names overlays from group id and step
 * index, and reads from the save whether a group is done.
 */
#include "game/tutorial/TutorialGroup.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/save/GameSave.h"

namespace qv {

void TutorialStep::OnlyOnBegin(Action listener) {
  OnBeginEvent.RemoveAllListeners();
  OnBeginEvent.AddListener(std::move(listener));
}

void TutorialStep::OnlyOnEnd(Action listener) {
  OnEndEvent.RemoveAllListeners();
  OnEndEvent.AddListener(std::move(listener));
}

std::string TutorialOverlayName(int idGroup, int indexStep) { return fmt::format("{}-{}", idGroup, indexStep); }

bool IsTutorialDone(int idGroup) {
  // Whole entries are compared: "100-3" holds 100 and 3, but not 10.
  return Contains(Split(CurrentSave().tutorialStepOnBoarding, '-'), std::to_string(idGroup));
}

}  // namespace qv
