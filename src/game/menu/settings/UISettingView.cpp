/*
 * Lays out the settings popup from top to bottom: three switches, two larger buttons, three quiet
 * ones, and the device id with its copy button. It fills the sliders and the id label of UISetting
 * and binds its handlers, but sets no values.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/menu/settings/UISetting.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SettingView(UISetting& ui) {
  // Each row pairs a slider field with the handler that flips the same setting; crossing two of
  // them would move the wrong slider.
  const NodeSpec switches = List({
      SwitchRow("icon_music", "Music", ui.sliderMusic, {&ui, &UISetting::SetBGM}),
      SwitchRow("icon_sound", "Sound", ui.sliderSound, {&ui, &UISetting::SetSFX}),
      SwitchRow("icon_vibration", "Vibration", ui.sliderHaptic, {&ui, &UISetting::SetHaptic}),
  });
  const NodeSpec pages = ButtonRow({
      IconTextButton(Hue::Cyan, "icon_target", "Gameplay").OnClick(ui, &UISetting::OnGameSettingClicked),
      IconTextButton(Hue::Green, "icon_shop", "Shop").OnClick(ui, &UISetting::OnShopClicked),
  });
  const NodeSpec papers = ButtonRow({
      QuietButton("Privacy", ButtonSize::Small).OnClick(ui, &UISetting::OnPolicyClicked),
      QuietButton("Terms", ButtonSize::Small).OnClick(ui, &UISetting::OnTermOfUseClicked),
      QuietButton("Ad consent", ButtonSize::Small).OnClick(ui, &UISetting::ShowConsentClicked),
  });
  // The label grows into the spare width, which puts the copy button at the end of the row.
  const NodeSpec device =
      Row({Subtitle().Into(ui.uuidTxt).Grow(),
           IconButton("icon_copy", Hue::Purple).Named("Copy").OnClick(ui, &UISetting::OnCopyUUIDClicked)})
          .Gap(metrics::kSmallGap);
  // OnCloseClick is virtual, so the button reaches the override in UISetting that restores the
  // menu bar.
  return Popup("Settings", Column({switches, pages, papers, Divider(), device}).Gap(metrics::kGap),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
