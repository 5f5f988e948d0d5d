/*
 * Declares the settings popup, whose handlers are bound to buttons by SettingView.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
class NodeSpec;
class Slider;

/// The menu's settings popup.
class UISetting : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  void SetHaptic();
  void SetSFX();
  void SetBGM();
  void OnGameSettingClicked();
  void OnShopClicked();
  void OnPolicyClicked();
  void OnTermOfUseClicked();
  void ShowConsentClicked();
  void OnCopyUUIDClicked();

  /// From 0, off, to 1, on.
  Ref<Slider> sliderHaptic, sliderSound, sliderMusic;
  // Like the sliders, it is filled by SettingView, which has to run before OnSetUp writes to it.
  Ref<Label> uuidTxt;
};

NodeSpec SettingView(UISetting& ui);

}  // namespace qv
