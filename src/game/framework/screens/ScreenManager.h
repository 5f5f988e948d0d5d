#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

/// Opens and closes the screens of one scene, as children of its own node. There is no navigation stack. A screen opens
/// on top, but under a message that must be read (`isInFront`), and a popup hides the popups under it and the other
/// screens' ways out, so that one popup and one way out are seen.
class ScreenManager : public Component {
 public:
  /// The screens placed in the scene, then those built from their templates.
  std::vector<Ref<BaseUI>> lsUI;
  /// The visible screens, in the order in which they were shown.
  std::vector<Ref<BaseUI>> lsShow;

  /// Registers and deactivates the placed screens.
  void Init(const Action& callback = {});

  /// Does nothing for a visible screen. The callback runs before the screen is listed as visible.
  void ShowUI(UIIndex uiIndex, const UIParamRef& param = {}, const Action& callback = {});

  void HideUI(BaseUI* ui, const Action& callback = {});
  void HideUI(UIIndex uiIndex, const Action& callback = {});
  void HideAllUI(const Action& callback = {});
  void HideAllUIExcept(UIIndex uiIndex, const Action& callback = {});

  void ReleaseUI(BaseUI* ui, const Action& callback = {});
  /// Only a visible screen.
  void ReleaseUI(UIIndex uiIndex);

  BaseUI* FindUI(UIIndex uiIndex) const;
  BaseUI* FindUIVisible(UIIndex uiIndex) const;

  /// Whether a visible popup lies over the node: over the screen that holds it, or over the bars that hold it.
  bool IsUnderPopup(const Node& node) const;

  /// Who lies over whom changes with every showing and hiding, also one made around the manager.
  void LateUpdate() override { Restack(); }

  template <class Screen>
  Screen* FindUI(UIIndex uiIndex) const {
    return dynamic_cast<Screen*>(FindUI(uiIndex));
  }
  template <class Screen>
  Screen* FindUIVisible(UIIndex uiIndex) const {
    return dynamic_cast<Screen*>(FindUIVisible(uiIndex));
  }

 protected:
  /// A screen was built from its template and shown for the first time.
  virtual void OnCreated(BaseUI& /*ui*/) {}

 private:
  BaseUI* Create(UIIndex uiIndex);
  void Register(BaseUI& ui);
  void KeepUnderMessages(BaseUI& ui) const;
  /// Covers what lies under each visible popup, and uncovers the rest.
  void Restack();

  std::map<UIIndex, Ref<BaseUI>> dicUI;
};

/// The screen manager of the active scene: the match's in the match scene, else the one that the scene has.
ScreenManager* Screens();

/// Where the screen's template is registered.
std::string ScreenPath(UIIndex uiIndex);

}  // namespace qv
