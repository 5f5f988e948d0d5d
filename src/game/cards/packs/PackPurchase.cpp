/*
 * Takes payment for a pack, in gems or from the packs the player holds, and then shows the opening
 * screen. BuyPack and OpenOwnedPack make their checks before they touch the save, so a refused
 * order costs nothing. Both then end in OpenPaidPack, which takes no payment itself.
 */
#include "game/cards/packs/PackPurchase.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackRules.h"
#include "game/data/Pieces.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/store/UIShop.h"

namespace qv {
namespace {

/// A second opening would not start, and its payment would be lost.
bool IsAPackOpening() { return Screens()->FindUIVisible(UIIndex::UIOpenPackUpdate) != nullptr; }

// The caller must have taken the payment already. The menu bar is refreshed last, when the save
// holds the new amounts.
void OpenPaidPack(const UIPackConfirmationParam& order) {
  Screens()->ShowUI(UIIndex::UIOpenPackUpdate, order);
  RefreshMenuBar();
}

void ReportShortage(const PackGachaData& pack, Action onConfirmed) {
  LogPlayerEvent(AnalyticNameEvent::shop_not_enough_gem, {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()},
                                                          {AnalyticNameParameter::content_id, pack.namePack}});
  Screens()->ShowUI(
      UIIndex::UIConfirm,
      UIConfirmParam{.strContent = "Not enough gem!", .strConfirm = "OK", .confirmCallback = std::move(onConfirmed)});
}

}  // namespace

void BuyPack(const UIPackConfirmationParam& order, Action onShortage) {
  // Comes before the gem check, so that a double tap neither pays twice nor brings up the shortage
  // message over a running opening.
  if (IsAPackOpening()) return;
  const PackGachaData& pack = ArenaPack(order.idPack);
  // Having exactly the price is enough: 100 gems buy a pack of 100 and leave 0.
  if (CurrentSave().Gem < pack.valueGem) return ReportShortage(pack, std::move(onShortage));
  CurrentSave().AddGem(-pack.valueGem);
  OpenPaidPack(order);
}

void OpenOwnedPack(const UIPackConfirmationParam& order) {
  const PackGachaData& pack = ArenaPack(order.idPack);
  if (IsAPackOpening() || OwnedPackCount(pack) <= 0) return;
  // The pack's id is text, while the save counts packs by number, hence the conversion. The check
  // above keeps the count from going below zero.
  CurrentSave().UpdatePackData(IntOf(pack.id), -1);
  OpenPaidPack(order);
}

void ScrollShopToGems() {
  // Does nothing when the shop is not on screen, as may happen when the purchase was made
  // elsewhere.
  if (UIShop* shop = UIShop::FindVisible()) shop->AutoScroll(ShopDirectionEnum::ShopGem);
}

void ShowOwnedPacks(const PackGachaData& pack, Node& goOpen, Label& txtNumber) {
  const int owned = OwnedPackCount(pack);
  goOpen.SetActive(owned > 0);
  // The number owned over the one that an opening uses, and not capped: three packs show "3/1".
  txtNumber.SetText(std::to_string(owned) + "/1");
}

}  // namespace qv
