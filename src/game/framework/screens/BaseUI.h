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
  /// A message that the player must read, such as a payment's outcome: screens shown after it open under it.
  bool isInFront = false;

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

  /// It has a dim, and covers the screens under it.
  bool IsPopup() const { return isPopup_; }

 private:
  friend class ScreenManager;

  /// A popup lies over it: a popup is then not seen at all, and another screen shows no way out.
  void SetCovered(bool isCovered);

  bool isPopup_ = false;
  bool isCovered_ = false;
  /// What its own fading had when it was covered.
  float shownAlpha_ = 1;
};

}  // namespace qv
