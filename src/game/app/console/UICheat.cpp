#include "game/app/console/UICheat.h"

#include "game/app/console/DebugConsole.h"
#include "game/data/GameManager.h"
#include "game/theme/Kit.h"
#include "platform/Platform.h"
#include "platform/settings/SettingsStore.h"

namespace qv {

void UICheat::OnResetSaveClicked() { Platform::Get().Settings().DeleteAll(); }

void UICheat::SetOpen(bool isOpen) {
  goCheat->SetActive(isOpen);
  goBtnCheat->SetActive(!isOpen);
  if (auto* console = GameManager::Instance()->GetNode()->GetInChildren<DebugConsole>(/*includeInactive=*/true)) {
    console->SetActive(isOpen);
    console->isOpen = isOpen;
  }
}

NodeSpec CheatView(UICheat& ui) {
  const NodeSpec tools = Column({
      Radiant(Spinning(Icon("icon_settings", 220), 30), 520, palette::kPurple),
      ButtonRow({QuietButton("Close").OnClick(ui, &UICheat::OnCloseCheatClicked),
                 HueButton(Hue::Red, "Reset save").OnClick(ui, &UICheat::OnResetSaveClicked)}),
  });
  return Group({
                   IconTextButton(Hue::Purple, "icon_settings", "Debug", ButtonSize::Small)
                       .At(anchor::kLeft, {metrics::kGap, 0})
                       .Into(ui.goBtnCheat)
                       .OnClick(ui, &UICheat::OnShowCheatClicked),
                   Popup("Debug", tools, Hue::Purple).Hidden().Into(ui.goCheat),
               })
      .Stretch();
}

}  // namespace qv
