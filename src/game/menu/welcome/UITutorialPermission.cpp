/*
 * Builds the welcome page and moves the player on to the questionnaire. Continue fades the page
 * out and then takes the same path as closing, so the tutorial step, the save and the analytics
 * event are handled in one place.
 */
#include "game/menu/welcome/UITutorialPermission.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/settings/WebSite.h"
#include "game/menu/welcome/IdleScreens.h"
#include "game/services/analytics/Analytics.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kLeaveSeconds = 0.3f;

}  // namespace

// After Release only the screen manager, the save and analytics are used, none of this screen's
// fields. The step is raised before Save so that the stored value includes it.
void UITutorialPermission::OnCloseClick() {
  Release();
  Screens()->ShowUI(UIIndex::UITutorialQuestion);
  ++CurrentSave().tutorialStep;
  GameSaveManager::Save();
  LogPlainEvent(AnalyticNameEvent::tutorial_start, {{AnalyticNameParameter::playtime, CurrentSave().playTime}});
}

void UITutorialPermission::OnContinueClicked() {
  // The callback names the BaseUI method, but the virtual call ends in the override above.
  FadeOut(uiAnimator, kLeaveSeconds).OnComplete({this, &BaseUI::OnCloseClick});
}

void UITutorialPermission::OpenLinkClicked(const std::string& url) { OpenPage(url); }

// Both addresses are worked out while the view is built, not when a link is tapped.
NodeSpec TutorialPermissionView(UITutorialPermission& ui) {
  const NodeSpec links = Row({
      LinkButton("Privacy").OnClick(ui, &UITutorialPermission::OpenLinkClicked, PrivacyPolicyUrl()),
      LinkButton("Terms").OnClick(ui, &UITutorialPermission::OpenLinkClicked, TermsUrl()),
  });
  // Has no close button, unlike the other popups. The CanvasGroup added to the popup is what
  // uiAnimator fades.
  return Popup("Welcome", Column({Greeter("figure_Ovy_23_R1", "icon_headphones", "icon_songs"),
                                  Body("The stage is waiting for you."), links,
                                  MainButton("Continue").OnClick(ui, &UITutorialPermission::OnContinueClicked)}))
      .With<CanvasGroup>()
      .Into(ui.uiAnimator);
}

}  // namespace qv
