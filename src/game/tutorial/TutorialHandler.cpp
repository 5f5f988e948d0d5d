/*
 * Takes one overlay from set-up through its start to its end. Set-up aims the hole and the
 * clickable area at the step's target and schedules `Begin`, which fills in the hint and starts
 * the timer and the pause. A press, the timer or an awaited action then leads to `End`, which
 * calls back once the overlay is hidden. `isShowing` is set by `Begin` and cleared by `End` and
 * `Cancel`, and keeps each of them from doing its work twice. While the overlay is active,
 * `LateUpdate` keeps the area over a target that moves.
 */
#include "game/tutorial/TutorialHandler.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeantOverlap.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/sound/Sounds.h"
#include "game/tutorial/TutorialGroup.h"
#include "game/tutorial/TutorialManager.h"

namespace qv {
namespace {

constexpr float kDarkness = 0.84f;
constexpr double kTextAnimationSeconds = 0.35;

/// Makes a copy stand by itself in the middle of its new parent, looking as the original does in its own place.
void StandAlone(Node& copy, Node& original) {
  // The copy is taken out of the layout, so it has to be given the size that the original has now.
  const Vec2 size = original.Rect().Size();
  copy.GetOrAdd<LayoutElement>()->EditRules() = {.fit = {false, false}, .outOfFlow = true};
  copy.Rect().SetPlacement({.sizeDelta = size});
  // The scale of the original's parents is lost under the new parent, so it goes into the copy:
  // scale 1 under a parent at 0.5 gives 0.5.
  copy.SetLocalScale(original.WorldScale());
  copy.SetActive(true);
  // A canvas with a sorting order of its own would leave the overlay's order and could end up
  // under the darkness.
  for (Canvas* layer : copy.GetAllInChildren<Canvas>(true)) layer->overrideSorting = false;
  // Every press goes to the copy's own button, never to one inside it.
  for (Control* control : copy.GetAllInChildren<Control>(true)) {
    if (control->GetNode() != &copy) control->SetEnabled(false);
  }
}

}  // namespace

void TutorialHandler::Awake() {
  btnFullScreen->SetEnabled(false);
  txtContent->SetText({});
  rectHand->SetActive(false);
  goTextContent->SetActive(false);
}

void TutorialHandler::OnEnable() {
  // The flag is still set if the overlay was switched off during the timed wait. The step then
  // ends as soon as the overlay is enabled again, and clearing the flag first keeps that to one
  // time.
  if (std::exchange(isTimerPending_, false)) End();
}

void TutorialHandler::LateUpdate() { FollowTarget(); }

void TutorialHandler::OnSetupTutorialHandler(TutorialStep& step, Action endCallback) {
  // The step is kept by pointer, so it must stay in place while the overlay uses it. Its text,
  // hand and background are read again at the start, whereas the fields copied below are fixed
  // from here on.
  tutorialStep = &step;
  Name = GetNode()->name;
  PauseTime = step.PauseTime;
  EnableTimer = step.EnableTimer;
  TimerPeriod = step.TimerPeriod;
  backParentTransform = step.backParentTransform;
  OnEndEvent = std::move(endCallback);
  ShowBackground(step.isShowBG);
  SetUpTarget();
  UpdateClickable();
  CallAfter(step.DelayShowTutorial, {this, &TutorialHandler::Begin});
}

void TutorialHandler::SetUpTarget() {
  Node* target = tutorialStep->transTargetTutorial;
  transTarget = transOldParent = unmask->target = nullptr;
  imgBG->GetNode()->Get<MeantOverlap>()->setsAside = tutorialStep->isUITutorial && !target;
  goOutline->SetActive(false);
  if (!tutorialStep->isUITutorial) {
    transTarget = target;
    transOldParent = target ? target->Parent() : nullptr;
    rectClickable->SetLocalScale(1);
    rectClickable->Rect().SetPlacement({.pivot = anchor::kBottom, .sizeDelta = tutorialStep->sizeDelta});
    // The area itself is the hole here. `FollowTarget` recognises that and leaves its placement
    // alone.
    unmask->target = rectClickable;
  } else if (!target) {
    // With nothing to point at, the hint is read as a popup is, over the whole screen darkened.
    rectClickable->Rect().Stretch();
  } else if (!tutorialStep->isDelayCreateTutorial) {
    CreateCloneObject();
  }
}

void TutorialHandler::CreateCloneObject() {
  Node* target = tutorialStep->transTargetTutorial;
  if (!target) return;
  // This comes before `FollowTarget`, which takes the target from the hole.
  unmask->target = target;
  goOutline->SetActive(true);
  FollowTarget();
  // A clone that is already there is kept, so a repeated call only refreshes the hole, the outline
  // and the area.
  if (goClone) return;
  goClone = target->Clone(rectClickable, [target](Node& copy) { StandAlone(copy, *target); });
  // As the first child, the clone lies under the outline, which shares the same parent.
  goClone->SetAsFirstSibling();
  if (Button* button = goClone->Get<Button>()) button->onClick.AddListener({this, &TutorialHandler::End});
}

void TutorialHandler::Begin() {
  // `ShowTutorial` can get here by name before any step was set up.
  if (!tutorialStep) return;
  PlaySound(SoundIndex::TutorialShow);
  // The delayed clone is made before the listeners run, so a listener that changes the target
  // comes too late for it. Changes to the text or the background still count, as those are applied
  // further down.
  if (tutorialStep->isDelayCreateTutorial) CreateCloneObject();
  tutorialStep->OnBeginEvent.Invoke();
  TutorialManager* registry = TutorialManager::Instance();
  // An overlay that already shows, or that begins while the manager is disabled, still gets its
  // background and hint below, but no activation, timer or pause.
  const bool starts = !isShowing && registry->IsTutorialManagerEnabled();
  // It wakes blank, so it is activated before it is filled.
  if (starts && ToggleActive) SetActive(true);
  ShowBackground(tutorialStep->isShowBG);
  btnFullScreen->SetActive(tutorialStep->isFullScreenClicked);
  btnFullScreen->SetEnabled(tutorialStep->isFullScreenClicked);
  ShowHint();
  if (!starts) return;

  isShowing = true;
  // The area's button is enabled only while `isShowing` is set, so this has to follow the
  // assignment.
  UpdateClickable();
  OnBeginEvent.Invoke();
  if (EnableTimer) {
    // An earlier countdown would otherwise end the step before its own period is over.
    endAfterTimeRoutine.Stop();
    endAfterTimeRoutine = StartRoutine(EndAfterTime());
  }
  if (EnableAction) registry->AddAwaitingActionForTutorial(this, AwaitingAction);
  if (PauseTime) Time::SetScale(0);
}

void TutorialHandler::ShowHint() {
  const bool hasText = !tutorialStep->txtContent.empty();
  goTextContent->SetActive(tutorialStep->isShowText);
  txtContent->EditStyle().size = static_cast<float>(tutorialStep->FontSize);
  txtContent->SetText(tutorialStep->txtContent);
  // With a text, the hand stays hidden until the text has had 0.35 s to appear; without one it
  // shows at once.
  ShowHandTutorial(!hasText && tutorialStep->isShowHand);
  // `PlaceHint` returns early for an unchanged target, but a new text can change the hint's size,
  // so the last place is forgotten first.
  hintPlacedFor_.reset();
  PlaceHint();
  // Real time, because `PauseTime` may stop the game's clock right after this.
  if (hasText) {
    CallAfter(kTextAnimationSeconds, {this, &TutorialHandler::ShowHandAfterDoneAnimationText}, TimeBase::Real);
  }
}

void TutorialHandler::End() {
  ++CurrentSave().currentTutorialStepOnBoarding;
  GameSaveManager::Save();
  // A second call, such as the timer running out after a press, stops here, so the callback is not
  // made twice for one showing.
  if (!std::exchange(isShowing, false)) return;
  if (PauseTime) Time::SetScale(1);
  // Once the hide animation runs, the callback is left to `OnTutorialHidden` at its end.
  if (ToggleActive && PlayHideAnimation()) return;
  if (backParentTransform && transOldParent && transTarget) {
    transTarget->SetParent(transOldParent);
    transTarget->SetLocalPosition({});
  }
  DelayCallBack();
}

void TutorialHandler::DelayCallBack() {
  // The reference is emptied along with the clone, since `CreateCloneObject` makes a new one only
  // when there is none.
  if (goClone) std::exchange(goClone, nullptr)->Destroy();
  OnTutorialHidden();
}

void TutorialHandler::Cancel() {
  if (!std::exchange(isShowing, false)) return;
  if (ToggleActive && !PlayHideAnimation()) SetActive(false);
}

void TutorialHandler::OnTutorialHidden() {
  // The overlay is hidden before the callback runs. In the other order, a callback that shows this
  // same overlay for a next step would see it hidden again.
  SetActive(false);
  OnEndEvent();
}

bool TutorialHandler::PlayHideAnimation() {
  // False tells the caller that no animation will finish the hiding, so it must do so itself.
  if (!animator || !animator->IsEnabled()) return false;
  animator->SetTrigger("hideTutorial");
  return true;
}

Routine TutorialHandler::EndAfterTime() {
  isTimerPending_ = true;
  // Counted in real seconds, as a step with `PauseTime` holds the game's time scale at 0 and would
  // never run out.
  co_await RealSeconds(TimerPeriod);
  isTimerPending_ = false;
  End();
}

bool TutorialHandler::PointsUnderPopup() const {
  // Without a target, or with one that lies outside a `ScreenManager`, the answer is false.
  const Node* target = tutorialStep ? tutorialStep->transTargetTutorial.Get() : nullptr;
  const ScreenManager* screens = target ? target->GetInParent<ScreenManager>() : nullptr;
  return isShowing && screens && screens->IsUnderPopup(*target);
}

void TutorialHandler::ShowHandTutorial(bool show) { rectHand->SetActive(show); }

void TutorialHandler::ShowHandAfterDoneAnimationText() { ShowHandTutorial(tutorialStep->isShowHand); }

void TutorialHandler::ShowBackground(bool show) {
  imgBG->SetActive(true);
  // Without darkness the image turns transparent but stays active, so the node that blocks touches
  // remains in place.
  imgBG->color = kBlack.WithAlpha(show ? kDarkness : 0);
}

void TutorialHandler::EnableRaycastRectClickable(bool on) {
  isEanbleRaycast = on;
  UpdateClickable();
}

/// The area itself answers wherever no clone does, so that a step whose target is gone can still be left.
void TutorialHandler::UpdateClickable() {
  rectClickable->Get<CanvasGroup>()->blocksRaycasts = isEanbleRaycast;
  rectClickable->Get<Button>()->SetEnabled(isShowing);
}

void TutorialHandler::FollowTarget() {
  Node* target = unmask->target;
  // When the area is its own target, following it would only feed its placement back into itself.
  if (!target || target == rectClickable.Get()) return;
  const Rect place = target->Rect().WorldRect();
  // The position is relative to the overlay's middle: a target centred at (700, 300) in an overlay
  // centred at (540, 960) gives (160, -660).
  rectClickable->Rect().SetPlacement(
      {.anchoredPosition = place.Center() - GetNode()->Rect().WorldRect().Center(), .sizeDelta = place.Size()});
  PlaceHint();
}

}  // namespace qv
