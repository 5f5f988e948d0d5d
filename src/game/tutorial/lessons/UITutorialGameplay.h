#pragma once

#include <memory>
#include <vector>

#include "game/framework/screens/BaseUI.h"
#include "game/rhythm/LessonSteps.h"

namespace qv {

class Animator;
class Button;
class Countdown;
class Label;
class NodeSpec;
class StepTutorialItem;

namespace Tessaline {
struct SongItem;
}

/// The lesson that opens each of the first matches. It starts the lesson's own chart, and from then on only shows what
/// the lanes report.
class UITutorialGameplay : public BaseUI {
 public:
  /// The thumbs' animators answer this flag, and rest in this state.
  static constexpr const char* kThumbHeld = "WhenHold";
  static constexpr const char* kThumbResting = "UI";

  void Awake() override;
  void Update() override;
  void OnSetUp(const UIParamRef& param) override;

  /// Lane 0 is the left thumb. Both together cut the countdown short.
  void OnTapClickedDown(int lane);
  void OnTapClickedUp(int lane);
  void OnBackClicked();
  /// Slides the bands in and asks for both thumbs.
  Routine PlayAnimationTap();

  /// By play count.
  std::vector<std::shared_ptr<Tessaline::SongItem>> lsTutorialSongItems;
  /// What is shown before the chart starts, and while it plays.
  std::vector<Ref<Node>> lsTutorialSteps;
  int indexTutorial = 0;
  Ref<StepTutorialItem> tutorialItem;
  int indexTap = 0;
  int countBtnClick = 0;
  Ref<Animator> animatorLeftHand, animatorRightHand;
  Ref<Button> btnTap;
  Ref<Node> rectBlurTop, rectBlurBot;
  Ref<Node> goGuideThumb;
  std::vector<Ref<Node>> lsRectHands;
  float timerPlayAnimation = 0;
  Ref<Countdown> countdown;
  Ref<Label> txtLesson, txtTitle, txtAdvice;

 private:
  Routine CountdownStartGame();
  void StartPlayGame();
  void ShowNextStep();
  void OnUpdateTutorialStep(TutorialStepIndex step);
  void OnUpdateText(TextStepTutorialIndex text);
  void OnNotePlayed();
  void EndLesson();
  void DisableUI();
  void SetPositionHand();
  Animator& Thumb(bool isLeft) const;

  RoutineHandle countdownRoutine_;
};

NodeSpec TutorialGameplayView(UITutorialGameplay& ui);

}  // namespace qv
