/*
 * Shows and hides hints by a running index; one outside the list is ignored, so calls after the
 * last hint only raise the index.
 */
#include "game/tutorial/HintLists.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

void ShowHint(const std::vector<Ref<Node>>& hints, int index, bool show) {
  if (HasIndex(hints, index)) hints[index]->SetActive(show);
}

}  // namespace

void TutorialItem::OnSetup() {
  indexStep = 0;
  ShowHint(lsGoTutorials, indexStep, true);
}

void TutorialItem::OnDoneStepTutorial() { ShowHint(lsGoTutorials, indexStep++, false); }

void TutorialOnBoardingController::OnCloseTutorial() { ShowHint(lsGoTutorials, indexTutorial++, false); }

}  // namespace qv
