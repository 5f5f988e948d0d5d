/*
 * Ties the lesson and guide screens' indices to the functions that build their views, for ShowUI
 * to find.
 */
#include "game/tutorial/lessons/LessonScreens.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/tutorial/lessons/UIGuide.h"
#include "game/tutorial/lessons/UITutorialGameplay.h"

namespace qv {

void RegisterLessonScreens() {
  RegisterScreen(UIIndex::UITutorialGameplay, TutorialGameplayView);
  RegisterScreen(UIIndex::UIGuide, GuideView);
}

}  // namespace qv
