/*
 * Keeps the tab bar and the top bar in step with the save. Awake subscribes to the change events,
 * OnEnable reads the whole state, and after that the events redraw the parts they concern. Tabs
 * are addressed by casting TabIndex to a position in lsTabMenuItems, so the view has to add them
 * in the enum's order. The free functions reach the bar through Find and skip it where there is
 * none.
 */
#include "game/menu/bar/BarControl.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/UIManager.h"
#include "game/menu/bar/TabMenuItem.h"
#include "game/menu/profile/AvatarSprite.h"

namespace qv {
namespace {

constexpr float kSlideSeconds = 0.3f;

// A transparent group could still catch touches, so both settings change together.
void ShowGroup(CanvasGroup& group, bool show) {
  group.alpha = show ? 1 : 0;
  group.blocksRaycasts = show;
}

bool HasSomethingInShop(const GameSave& save) {
  const ConfigAdTicket& tickets = RemoteConfigManager::configAdTicket;
  // indexFreeAdTicket is a position in the list: with 3 entries, 0 to 2 still point at one and 3
  // means none is left.
  return (tickets.isEnable && save.indexFreeAdTicket < Count(tickets.adTicketDatas)) ||
         std::ranges::any_of(save.lsPackNumbers, [](int packs) { return packs > 0; });
}

}  // namespace

BarControl* BarControl::Find() {
  const UIManager* menu = UIManager::Find();
  return menu ? menu->barControl.Get() : nullptr;
}

void BarControl::Awake() {
  // UpdateInfo shifts the currencies sideways, so their laid-out place is stored before its first
  // run.
  defaultPosCurrency = rectCurrency->Rect().AnchoredPosition();
  Listen(this, ObserverNameEvent::UPDATE_GEM, &BarControl::ShowGems);
  Listen(this, ObserverNameEvent::UPDATE_COIN, &BarControl::ShowCoins);
  Listen(this, ObserverNameEvent::UPDATE_AD_TICKET, &BarControl::ShowAdTickets);
  Listen(this, ObserverNameEvent::UPDATE_AVATAR, &BarControl::OnAvatarChanged);
  Listen(this, ObserverNameEvent::UPDATE_ACHIEVEMENT, &BarControl::ShowSongBadge);
  Listen(this, ObserverNameEvent::UPDATE_NEW_CARD, &BarControl::ShowCardBadges);
  Listen(this, ObserverNameEvent::UPDATE_NOTIFY_SHOP, &BarControl::ShowShopBadge);
}

void BarControl::OnEnable() {
  UpdateInfo();
  ShowSongBadge();
  ShowCardBadges();
  ShowShopBadge();
  for (int index = 0; index < Count(lsTabMenuItems); ++index) {
    lsTabMenuItems[index]->EnableLock(IsTabLocked(static_cast<TabIndex>(index)));
  }
}

void BarControl::LateUpdate() {
  Node* bar = GetNode();
  int screensBelow = 0;
  int place = 0;
  for (const Node* screen : bar->Parent()->Children()) {
    if (screen == bar) continue;
    ++screensBelow;
    // place ends as the number of other children up to the last active one with a Backdrop. For
    // page, popup, bar it is 1, which moves the bar between the two; without such a screen it is
    // 0.
    if (screen->IsActive() && screen->Find("Backdrop")) place = screensBelow;
  }
  if (bar->SiblingIndex() != place) bar->SetSiblingIndex(place);
}

void BarControl::EnableBar(bool show) {
  ShowGroup(*canvasGroup, show);
  // The top bar has a group of its own, which may have been hidden separately.
  if (show) EnableTopbar(true);
}

void BarControl::EnableTopbar(bool show) { ShowGroup(*topbarCanvasGroup, show); }

void BarControl::UpdateInfo() {
  const GameSave& save = CurrentSave();
  txtName->SetText(save.name);
  imgAvatar->SetSprite(AvatarSprite(save.idAvatar));
  ShowGems();
  ShowCoins();
  ShowAdTickets();
  EnableLockTabMenu(TabIndex::BattleTab, IsTabLocked(TabIndex::BattleTab));
  const bool isPastTutorial = save.countPlayGame >= ConfigDefault::Instance()->numberPVETutorial;
  goAvatar->SetActive(isPastTutorial);
  // Without the avatar beside them the currencies are centred.
  rectCurrency->Rect().SetAnchoredPosition({isPastTutorial ? defaultPosCurrency.x : 0, defaultPosCurrency.y});
}

void BarControl::SetTabMenuIndex(TabIndex tab) {
  tabIndex = tab;
  // prevTabIndex is the tab drawn as selected. Both fields start on Home, as the view does, so a
  // first call for Home redraws nothing.
  if (tab == prevTabIndex) return;
  lsTabMenuItems[static_cast<int>(std::exchange(prevTabIndex, tab))]->OnSetupTabMenu(false);
  lsTabMenuItems[static_cast<int>(tab)]->OnSetupTabMenu(true);
  btnSetting->SetActive(tab == TabIndex::HomeTab);
  if (tab != TabIndex::BattleTab) EnableTopbar(true);
}

void BarControl::EnableLockTabMenu(TabIndex tab, bool isLocked) {
  lsTabMenuItems[static_cast<int>(tab)]->EnableLock(isLocked);
}

void BarControl::EnableLockLeague(bool show) { goLockLeague->SetActive(show); }

Node* BarControl::GetTransformByTabIndex(TabIndex tab) const {
  return lsTabMenuItems[static_cast<int>(tab)]->GetNode();
}

void BarControl::ShowAnimationSlide(const Tween* uiAnimator, UIIndex uiIndex) {
  CallAfter(kSlideSeconds, {this, [this] { goFakeUIBot->SetActive(false); }});
  if (!uiAnimator) {
    // Hiding comes first, or it would take the new screen away as well.
    Screens()->HideAllUI();
    Screens()->ShowUI(uiIndex);
    return;
  }
  uiAnimator->OnStart({this, [uiIndex] { Screens()->ShowUI(uiIndex); }})
      .OnComplete({this, [uiIndex] { Screens()->HideAllUIExcept(uiIndex); }})
      .Restart();
}

void BarControl::OnAvatarChanged(const ObserverValue& value) {
  const std::string* idAvatar = value.As<std::string>();
  // The event's value is just logged, as empty text when it holds no string; the avatar itself is
  // read from the save.
  Log::Info("update avatar: {}", idAvatar ? *idAvatar : "");
  UpdateInfo();
}

void BarControl::ShowGems() { txtGem->SetText(std::to_string(CurrentSave().Gem)); }

void BarControl::ShowCoins() { txtCoin->SetText(std::to_string(CurrentSave().Coin)); }

void BarControl::ShowAdTickets() { txtAdTicket->SetText(std::to_string(CurrentSave().AdTicket)); }

void BarControl::ShowSongBadge() { goNotifySong->SetActive(CurrentSave().ShowNotifySong()); }

void BarControl::ShowCardBadges() {
  goNotifyCard->SetActive(!IsTabLocked(TabIndex::CardTab) && !CurrentSave().lsNewCards.empty());
  goNotifyAvatar->SetActive(!CurrentSave().lsNewAvatars.empty());
}

void BarControl::ShowShopBadge() { goNotifyShop->SetActive(HasSomethingInShop(CurrentSave())); }

void EnableMenuBar(bool show) {
  if (BarControl* bar = BarControl::Find()) bar->EnableBar(show);
}

void RefreshMenuBar() {
  if (BarControl* bar = BarControl::Find()) bar->UpdateInfo();
}

// A true entry means locked, whatever the list's name suggests; at throws on a tab outside the
// list.
bool IsTabLocked(TabIndex tab) { return CurrentSave().lsUnlockFeatureTabBar.at(static_cast<size_t>(tab)); }

void UnlockTab(TabIndex tab) {
  // The save changes even when no bar exists, and the next OnEnable picks it up.
  CurrentSave().lsUnlockFeatureTabBar.at(static_cast<size_t>(tab)) = false;
  if (BarControl* bar = BarControl::Find()) bar->EnableLockTabMenu(tab, false);
}

}  // namespace qv
