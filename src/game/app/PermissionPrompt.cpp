/*
 * Shows the notification question as a sheet over the game and passes the answer to the platform's
 * `NotificationCenter`. `Watch` loops for the component's life: it waits for a prompt, then for a
 * calm moment, shows the sheet, and hides it once the center no longer prompts. The static calm
 * checks hold no state, so other dialogs over the game can wait by the same rules.
 */
#include "game/app/PermissionPrompt.h"

#include <algorithm>

#include "game/app/LoadingScene.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/UIManager.h"
#include "game/theme/Kit.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/Platform.h"
#include "platform/notifications/NotificationCenter.h"

namespace qv {
namespace {

constexpr float kBellSide = 160;
constexpr float kDialogStartScale = 0.9f;

NotificationCenter& Center() { return Platform::Get().Notifications(); }

// Both managers may be absent, and a handler entry may be null; each counts as no tutorial.
bool IsTutorialShowing() {
  const GameTutorialManager* steps = GameTutorialManager::Find();
  if (steps && steps->isShowTutorial) return true;
  const TutorialManager* overlays = TutorialManager::Find();
  return overlays && std::ranges::any_of(overlays->GetTutorialHandlers(),
                                         [](const auto& entry) { return entry.second && entry.second->isShowing; });
}

}  // namespace

// Leaves the sheet alone: `Watch` hides it when prompting ends.
void PermissionPrompt::Answer(bool isAllowed) { Center().Answer(isAllowed); }

bool PermissionPrompt::IsCalm() {
  // If `numberPVETutorial` were 3, play counts 0 to 2 would hold the question back and 3 would let
  // it through.
  if (!IsHubCalm() || CurrentSave().countPlayGame < ConfigDefault::Instance()->numberPVETutorial) return false;
  // The notice of a damaged save is read first: it would lie under the question.
  return GameSaveManager::Unreadable().empty();
}

bool PermissionPrompt::IsHubCalm() {
  if (LoadingScene::IsShowing() || !SceneName::IsMenu()) return false;
  const UIManager* menu = UIManager::Find();
  if (!menu) return false;
  const bool isHubAlone = std::ranges::all_of(menu->lsShow, [](const BaseUI* ui) {
    return !ui || !ui->GetNode()->IsActive() || ui->uiIndex == UIIndex::UIMainMenu;
  });
  // An empty list passes the test above, so the main menu must also be found visible.
  return isHubAlone && menu->FindUIVisible(UIIndex::UIMainMenu) && !IsTutorialShowing();
}

// The condition is looked at twice, not watched in between. If it holds at 0 seconds but not at
// 1.5, the wait starts over.
Routine PermissionPrompt::UntilCalm(std::function<bool()> isDue) {
  do {
    co_await Until(isDue);
    co_await Seconds(kCalmSeconds);
  } while (!isDue());
}

Routine PermissionPrompt::Watch() {
  while (true) {
    // The inner condition names the settings too, so that a wait for calm already under way can
    // end when the player opens them.
    co_await Until([] { return Center().IsPrompting(); });
    // The settings that the player opens come at once.
    if (!Center().IsOpeningSettings()) co_await UntilCalm([] { return IsCalm() || Center().IsOpeningSettings(); });
    goSheet->SetActive(true);
    // A question that is left unanswered comes back at the next launch.
    co_await Until([] { return !Center().IsPrompting(); });
    goSheet->SetActive(false);
  }
}

NodeSpec PermissionPromptView(PermissionPrompt& ui) {
  const NodeSpec dialog = Panel({
                                    Icon("icon_bell", kBellSide),
                                    Body("Allow Quavelo to send notifications?"),
                                    ButtonRow({QuietButton("Don't allow").OnClick(ui, &PermissionPrompt::Answer, false),
                                               SecondButton("Allow").OnClick(ui, &PermissionPrompt::Answer, true)}),
                                })
                              .Width(metrics::kPopupWidth)
                              .Named("Dialog");
  const NodeSpec sheet = Group({Dim(), PopsIn(dialog, 0, kDialogStartScale)}).Stretch();
  return Group({NodeSpec(sheet).Hidden().Into(ui.goSheet)}).Stretch();
}

}  // namespace qv
