/*
 * Handles the taps on the bar's tabs, currencies, settings and profile. Tabs go through OpenTab,
 * which marks the tab, hides the other screens and shows the new one; OpenLockableTab puts the
 * selected and locked checks in front of it. Settings and profile open without hiding the present
 * screen and leave the tab alone.
 */
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

// The numbers go into the shop_open event: 1 for the tab, 2 for coins, 3 for gems, so a new source
// belongs at the end.
enum class ShopSource { Tab = 1, Coins, Gems };

void LogShopOpen(ShopSource source) {
  LogPlayerEvent(AnalyticNameEvent::shop_open, {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()},
                                                {AnalyticNameParameter::source, static_cast<int>(source)}});
}

void Explain(const char* text) { Screens()->ShowUI(UIIndex::UIInfoText, UIInfoTextParam{.content = text}); }

}  // namespace

void BarControl::OpenTab(TabIndex tab, UIIndex screen, const UIParamRef& param) {
  SetTabMenuIndex(tab);
  // Hiding has to come before showing, since HideAllUI would also hide the new screen.
  Screens()->HideAllUI();
  Screens()->ShowUI(screen, param);
}

void BarControl::OpenLockableTab(TabIndex tab, UIIndex screen, const char* lockedText) {
  if (tabIndex == tab) return;
  if (IsTabLocked(tab)) return Explain(lockedText);
  OpenTab(tab, screen);
}

void BarControl::OnMainmenuClicked() {
  if (tabIndex != TabIndex::HomeTab) OpenTab(TabIndex::HomeTab, UIIndex::UIMainMenu);
}

void BarControl::OnSongClicked() {
  OpenLockableTab(TabIndex::SongTab, UIIndex::UISongMenu, "Play one more song to unlock Song Menu.");
}

void BarControl::OnCardClicked() {
  OpenLockableTab(TabIndex::CardTab, UIIndex::UICardCollection, "Unlock full card slots to access Card.");
}

void BarControl::OnBattleClicked() {
  // The tap obeys the save's league flag, not the tab lock that IsTabLocked reads.
  if (!CurrentSave().isUnlockLeague) return Explain("Keep playing PvP matches to unlock League.");
  if (tabIndex != TabIndex::BattleTab) OpenTab(TabIndex::BattleTab, UIIndex::UILeague);
}

void BarControl::OnShopClicked() {
  // Leaving early also keeps a repeated tap out of the analytics.
  if (tabIndex == TabIndex::ShopTab) return;
  LogShopOpen(ShopSource::Tab);
  OpenTab(TabIndex::ShopTab, UIIndex::UIShop);
}

void BarControl::OnShopDirection(const UIShopParam& param) {
  if (tabIndex == TabIndex::ShopTab) return;
  LogShopOpen(ShopSource::Tab);
  OpenTab(TabIndex::ShopTab, UIIndex::UIShop, param);
}

void BarControl::OnGemClicked() {
  LogShopOpen(ShopSource::Gems);
  // There is no test for the selected tab, so from inside the shop this opens it again at the
  // gems.
  OpenTab(TabIndex::ShopTab, UIIndex::UIShop, UIShopParam{.shopDirectionEnum = ShopDirectionEnum::ShopGem});
}

void BarControl::OnCoinClicked() {
  LogShopOpen(ShopSource::Coins);
  OpenTab(TabIndex::ShopTab, UIIndex::UIShop, UIShopParam{.shopDirectionEnum = ShopDirectionEnum::ShopCoin});
}

void BarControl::OnAdTicketClicked() {
  OpenTab(TabIndex::ShopTab, UIIndex::UIShop, UIShopParam{.shopDirectionEnum = ShopDirectionEnum::ShopAdTicket});
}

void BarControl::OnSettingClicked() {
  LogPlayerEvent(AnalyticNameEvent::settings_open);
  Screens()->ShowUI(UIIndex::UISetting);
}

void BarControl::OnNameClicked() {
  LogPlayerEvent(AnalyticNameEvent::profile_open);
  Screens()->ShowUI(UIIndex::UIProfile);
  Notify(ObserverNameEvent::RESET_CHOOSE_CARD);
}

}  // namespace qv
