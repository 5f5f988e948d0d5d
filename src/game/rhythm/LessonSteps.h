#pragma once

namespace qv {

/// The value of "UPDATE_STEP_TUTORIAL_GAMEPLAY".
enum class TutorialStepIndex { StartTutorial, TapNoteTutorial, EndTutorial };

/// The value of "UPDATE_TEXT_TUTORIAL".
enum class TextStepTutorialIndex { Ready, TapNow, TapIn, Remind };

}  // namespace qv
