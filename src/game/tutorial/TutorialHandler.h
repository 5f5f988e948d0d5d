#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

class Animator;
class Button;
class HoleMask;
class Image;
class Label;
class NodeSpec;
struct TutorialStep;

/// One tutorial overlay: the screen darkened around a target, with a pointing hand and a hint.
class TutorialHandler : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  /// `Begin` follows after the step's delay.
  void OnSetupTutorialHandler(TutorialStep& step, Action endCallback);
  void Begin();
  void End();
  /// Ends it with no callback.
  void Cancel();
  /// For the end of the hide animation to call.
  void OnTutorialHidden();

  void ShowHandTutorial(bool show);
  void ShowHandAfterDoneAnimationText();
  void ShowBackground(bool show);
  void EnableRaycastRectClickable(bool on);
  /// The clone keeps its target's bindings, so pressing it performs the target's action and ends the step.
  void CreateCloneObject();
  void DelayCallBack();
  /// It shows, and what it points at lies under a popup, which hides that.
  bool PointsUnderPopup() const;

  std::string Name = "TutorialName";
  /// It activates itself when it begins, and plays its hide animation, if any, when it ends.
  bool ToggleActive = true;
  bool PauseTime = false;
  bool backParentTransform = false;
  bool EnableTimer = false;
  float TimerPeriod = 5;
  /// It also ends when `AwaitingAction` is broadcast.
  bool EnableAction = false;
  std::string AwaitingAction;
  Event<> OnBeginEvent;
  bool isShowing = false;

  /// Optional.
  Ref<Animator> animator;
  /// Lies over the target, and holds the clone.
  Ref<Node> rectClickable;
  Ref<Node> rectHand;
  Ref<Node> goTextContent;
  Ref<Label> txtContent;
  Ref<Node> goClone;
  Ref<HoleMask> unmask;
  Ref<Image> imgBG;
  Ref<Button> btnFullScreen;
  Ref<Node> goOutline;

 private:
  void SetUpTarget();
  void ShowHint();
  void FollowTarget();
  void PlaceHint();
  /// `side` is 1 where the target has more room above it. Gives what the hand covers.
  Rect PlaceHand(const Rect& target, float side, const std::vector<Rect>& texts, const Rect& screen);
  /// In canvas units: those of the target's screen, or else of the one on top, and whatever lies above them.
  std::vector<Rect> TextsToKeepClear() const;
  void UpdateClickable();
  bool PlayHideAnimation();
  Routine EndAfterTime();

  Action OnEndEvent;
  TutorialStep* tutorialStep = nullptr;
  Ref<Node> transTarget;
  Ref<Node> transOldParent;
  RoutineHandle endAfterTimeRoutine;
  bool isTimerPending_ = false;
  bool isEanbleRaycast = true;
  /// The target that the hint was last placed beside.
  std::optional<Rect> hintPlacedFor_;
};

NodeSpec TutorialOverlayView(TutorialHandler& overlay);

}  // namespace qv
