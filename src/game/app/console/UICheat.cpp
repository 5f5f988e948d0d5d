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
  constexpr Vec2 kPlace{0, metrics::kTabBarHeight + metrics::kLargeGap};
  return Group({
                   IconTextButton(Hue::Purple, "icon_settings", "Debug")
                       .At(anchor::kBottom, kPlace)
                       .Into(ui.goBtnCheat)
                       .OnClick(ui, &UICheat::OnShowCheatClicked),
                   Panel({Heading("Debug"),
                          ButtonRow({HueButton(Hue::Red, "Reset save").OnClick(ui, &UICheat::OnResetSaveClicked),
                                     QuietButton("Close").OnClick(ui, &UICheat::OnCloseCheatClicked)})})
                       .Width(metrics::kPageWidth)
                       .At(anchor::kBottom, kPlace)
                       .Hidden()
                       .Into(ui.goCheat),
               })
      .Stretch();
}

}  // namespace qv
