#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"
#include "game/framework/screens/UIIndex.h"
#include "game/framework/screens/UIParam.h"

namespace qv {

class Button;
class CanvasGroup;
class Image;
class Label;
class NodeSpec;
class ObserverValue;
class TabMenuItem;
class Tween;
struct UIShopParam;

/// The menu's tab bar and top bar. It lies among the screens, right above the topmost one that has a `Backdrop`, so
/// pages are under it and popups over it.
class BarControl : public Component {
 public:
  /// Null outside the menu scene.
  static BarControl* Find();

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  /// Both bars.
  void EnableBar(bool show);
  void EnableTopbar(bool show);
  /// Reads the name, the avatar and the currencies from the save.
  void UpdateInfo();
  /// Draws the tab as selected; it opens no screen.
  void SetTabMenuIndex(TabIndex tab);
  void EnableLockTabMenu(TabIndex tab, bool isLocked);
  void EnableLockLeague(bool show);
  Node* GetTransformByTabIndex(TabIndex tab) const;

  void OnMainmenuClicked();
  void OnSongClicked();
  void OnCardClicked();
  void OnBattleClicked();
  void OnShopClicked();
  /// Does nothing while the Shop tab is selected.
  void OnShopDirection(const UIShopParam& param);

  void OnGemClicked();
  void OnCoinClicked();
  void OnAdTicketClicked();
  void OnSettingClicked();
  void OnNameClicked();

  /// Opens a screen as the present one's hide animation starts, and hides the others at its end. Without an animation
  /// it does both at once.
  void ShowAnimationSlide(const Tween* uiAnimator, UIIndex uiIndex);

  TabIndex tabIndex = TabIndex::HomeTab;
  /// Where flying currencies land.
  Ref<Node> transCoin, transGem, transAdTicket;

  Ref<Label> txtGem, txtCoin, txtAdTicket, txtName;
  std::vector<Ref<TabMenuItem>> lsTabMenuItems;
  Ref<Button> btnSetting;
  Ref<Node> goNotifySong, goNotifyCard, goNotifyAvatar, goNotifyShop;
  Ref<Image> imgAvatar;
  Ref<Node> goAvatar;
  Ref<CanvasGroup> canvasGroup, topbarCanvasGroup;
  Ref<Node> goLockLeague;
  Ref<Node> rectCurrency;
  Ref<Node> goFakeUIBot;

 private:
  void OpenTab(TabIndex tab, UIIndex screen, const UIParamRef& param = {});
  void OpenLockableTab(TabIndex tab, UIIndex screen, const char* lockedText);
  void OnAvatarChanged(const ObserverValue& value);
  void ShowGems();
  void ShowCoins();
  void ShowAdTickets();
  void ShowSongBadge();
  void ShowCardBadges();
  void ShowShopBadge();

  TabIndex prevTabIndex = TabIndex::HomeTab;
  Vec2 defaultPosCurrency{0, 0};
};

NodeSpec BarView(BarControl& bar);

// For screens that also open in the match scene, where these do nothing.
void EnableMenuBar(bool show);
void RefreshMenuBar();

/// The save's lock on a tab.
bool IsTabLocked(TabIndex tab);
/// Lifts it, and takes the mark off the tab.
void UnlockTab(TabIndex tab);

}  // namespace qv
