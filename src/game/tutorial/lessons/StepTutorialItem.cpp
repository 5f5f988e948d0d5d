/*
 * Turns the steps of a lesson into one line of styled text. A new step stops the running countdown
 * and then either shows a fixed string or starts a routine that shows a number each second. Both
 * ways end in Show, which rewords the text for the current lesson and restyles the label only when
 * the words have changed.
 */
#include "game/tutorial/lessons/StepTutorialItem.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/data/save/GameSave.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/theme/Palette.h"
#include "game/tutorial/lessons/Lesson.h"

namespace qv {
namespace {

struct Format {
  float textSize;
  float boxHeight;
};

constexpr Format kOneLine{80, 100};
constexpr Format kTwoLines{53, 150};
constexpr float kSideMargins = 200;
constexpr int kCountFrom = 2;
constexpr float kPopScale = 1.12f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void StepTutorialItem::OnShowTextTutorial(TextStepTutorialIndex index) {
  // Stopped first, or an older countdown would write its next number over the new instruction.
  countdown_.Stop();
  switch (index) {
    case TextStepTutorialIndex::Ready:
      return Show(strReady, kWhite);
    case TextStepTutorialIndex::TapNow:
      return Show(strTapNow, palette::kGold);
    case TextStepTutorialIndex::Remind:
      return Show(strRemind, palette::kCyan);
    case TextStepTutorialIndex::TapIn:
      countdown_ = StartRoutine(CountdownTapIn());
  }
}

Routine StepTutorialItem::CountdownTapIn() {
  GameController::Instance()->songManager->isRollback = false;
  // Shows 2, then 1 a second later. The last text stays until another step replaces it.
  for (int seconds = kCountFrom; seconds > 0; --seconds) {
    Show(strTapIn + std::to_string(seconds), kWhite);
    co_await Seconds(1);
  }
}

void StepTutorialItem::Show(const std::string& instruction, Color color) {
  // The wording depends on `countNote`, so a played note must be counted before its next
  // instruction is shown.
  const std::string text = Reworded(instruction, LessonAt(CurrentSave().countPlayGame), countNote);
  // A waiting note repeats its instruction every frame.
  if (text == txtTutorialStep->GetText()) return;

  // A line break selects the smaller text and the taller box, as for `strRemind`.
  const Format format = Contains(text, "\n") ? kTwoLines : kOneLine;
  txtTutorialStep->SetText(text);
  txtTutorialStep->color = color;
  txtTutorialStep->EditStyle().size = format.textSize;
  layout::SetFixedSize(*rectShadowText, kHorizontal, Screen::Size().x - kSideMargins);
  layout::SetFixedSize(*rectShadowText, kVertical, format.boxHeight);
  // Starting above full size makes each changed text pop before it settles at 1.
  rectShadowText->SetLocalScale(kPopScale);
  TweenScale(rectShadowText, 1, kPopSeconds);
}

}  // namespace qv
