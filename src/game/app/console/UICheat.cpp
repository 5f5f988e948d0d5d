#include "game/app/console/UICheat.h"

#include <algorithm>

#include "game/app/LoadingScene.h"
#include "game/app/console/DebugConsole.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/UIManager.h"
#include "game/songs/launch/SoloLaunch.h"
#include "game/theme/Kit.h"
#include "platform/Platform.h"

namespace qv {

namespace {

/// The hub at rest: no popup, page or match with it. (A screen that the hub opens in its set-up comes first in the
/// list.)
bool IsHubAlone() {
  // A match has no hub, and looking for it would search the whole match scene each frame.
  if (SceneName::IsMatch()) return false;
  const UIManager* menu = UIManager::Find();
  const auto isHubOrPanel = [](const BaseUI* ui) {
    return ui && (ui->uiIndex == UIIndex::UIMainMenu || ui->uiIndex == UIIndex::UICheat);
  };
  return menu && !menu->lsShow.empty() && std::ranges::all_of(menu->lsShow, isHubOrPanel);
}

}  // namespace

void UICheat::Update() { goBtnCheat->SetActive(!goCheat->IsActive() && IsHubAlone()); }

void UICheat::OnResetSaveClicked() {
  SetOpen(false);
  GameSaveManager::ResetPlayer();
  // The new player starts with the first lesson, as at a first launch.
  StopMenuMusic();
  Screens()->ShowUI(UIIndex::UILoading,
                    UILoadingParam{.timer = 1, .nameScene = LoadingScene::ChooseFirstLesson(CurrentSave())});
}

void UICheat::SetOpen(bool isOpen) {
  goCheat->SetActive(isOpen);
  goBtnCheat->SetActive(!isOpen);
  if (DebugConsole* console = DebugConsole::OfDebugObjects()) {
    console->SetActive(isOpen);
    console->isOpen = isOpen;
  }
}

NodeSpec CheatView(UICheat& ui) {
  // On the stage's floor, clear of the hub's buttons and of the song under it.
  constexpr float kButtonDrop = -40;
  // The console takes the upper half of the screen.
  constexpr Vec2 kPanelRise{0, metrics::kTabBarHeight + metrics::kGap};
  const NodeSpec tools = Column({
      Radiant(Spinning(Icon("icon_settings", 220), 30), 520, palette::kPurple),
      ButtonRow({QuietButton("Close").OnClick(ui, &UICheat::OnCloseCheatClicked),
                 HueButton(Hue::Red, "Reset save").OnClick(ui, &UICheat::OnResetSaveClicked)}),
  });
  return Group({
                   IconTextButton(Hue::Purple, "icon_settings", "Debug", ButtonSize::Small)
                       .At(anchor::kLeft, {metrics::kGap, kButtonDrop})
                       .Into(ui.goBtnCheat)
                       .OnClick(ui, &UICheat::OnShowCheatClicked),
                   Group({Dim(), PopupWindow("Debug", tools, {}, Hue::Purple).At(anchor::kBottom, kPanelRise)})
                       .Stretch()
                       .Hidden()
                       .Into(ui.goCheat),
               })
      .Stretch();
}

}  // namespace qv
