/*
 * Declares the samples of the shop, its coin and bundle offers, and the rating screen. Offers get
 * their content by parameter; the shop and the rating need none.
 */
#include "drive/Sample.h"
#include "engine/assets/Sprite.h"
#include "game/cards/rules/CardFacts.h"
#include "game/framework/screens/ShopParams.h"

namespace qv::drive {
namespace {

UIParamRef CoinPack() { return UICoinConfirmationParam{.idPack = 1}; }

UIParamRef Bundle() {
  // Each slot is an amount and a sprite; only the card slot sets the third value.
  return UIPackMegaSaleParam{.lsSlotSaleShopItemDatas = {{250, Sprite::Find("gem")},
                                                         {5, Sprite::Find("card_rare")},
                                                         {1, CardSprite("Ovy_31_SR1"), true}}};
}

const Sample kShop({UIIndex::UIShop, {}, "set save progressAdsShop 6\ntap \"Shop\""});
const Sample kCoinPack({UIIndex::UICoinConfirmation, CoinPack, "tap \"Shop\""});
// The star is tapped in the later steps, as its node belongs to the sampled screen.
const Sample kRating({.screen = UIIndex::UIRating, .laterSteps = "tap node \"Star4\"\nwait 1"});
const Sample kBundle({UIIndex::UIPackMegaSale, Bundle});

}  // namespace
}  // namespace qv::drive
