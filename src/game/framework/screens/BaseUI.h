#pragma once

#include "engine/scene/Component.h"
#include "game/framework/screens/UIIndex.h"
#include "game/framework/screens/UIParam.h"

namespace qv {

class ScreenManager;

/// A screen or popup. Open and close it through a `ScreenManager`, which keeps the list of what is visible.
class BaseUI : public Component {
 public:
  UIIndex uiIndex = UIIndex::COUNT;

  /// Once, when the manager registers it.
  virtual void OnInit() {}
  /// At every showing, with the opener's record.
  virtual void OnSetUp(const UIParamRef& /*param*/) {}
  /// After `OnSetUp`.
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnCloseClick() { Hide(); }

  void ShowUI(const UIParamRef& param, const Action& callback);
  void HideUI(const Action& callback);

  /// The manager of the scene that shows this screen.
  ScreenManager* Manager() const;
  void Hide();
  /// Hides and destroys it, so that its next showing builds it afresh.
  void Release();
};

}  // namespace qv
