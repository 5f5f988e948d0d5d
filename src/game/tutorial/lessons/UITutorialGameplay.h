#pragma once

#include <memory>
#include <vector>

#include "game/rhythm/LessonSteps.h"
#include "game/tutorial/thumbs/ThumbsScreen.h"

namespace qv {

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
class UITutorialGameplay : public ThumbsScreen {
 public:
  void Awake() override;
  void Update() override;
  void OnSetUp(const UIParamRef& param) override;

  /// Lane 0 is the left thumb. Both together cut the countdown short.
  void OnTapClickedDown(int lane) override;
  void OnTapClickedUp(int lane) override;
  void OnBackClicked();

  /// By play count.
  std::vector<std::shared_ptr<Tessaline::SongItem>> lsTutorialSongItems;
  /// What is shown before the chart starts, and while it plays.
  std::vector<Ref<Node>> lsTutorialSteps;
  int indexTutorial = 0;
  Ref<StepTutorialItem> tutorialItem;
  int indexTap = 0;
  Ref<Button> btnTap;
  Ref<Countdown> countdown;
  Ref<Label> txtLesson, txtTitle, txtAdvice, txtMoreKeys;

 private:
  Routine CountdownStartGame();
  void StartPlayGame();
  void ShowNextStep();
  void OnUpdateTutorialStep(TutorialStepIndex step);
  void OnUpdateText(TextStepTutorialIndex text);
  void OnNotePlayed();
  void EndLesson();
  void DisableUI();

  RoutineHandle countdownRoutine_;
};

NodeSpec TutorialGameplayView(UITutorialGameplay& ui);

}  // namespace qv
