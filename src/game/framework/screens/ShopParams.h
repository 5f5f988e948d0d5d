/*
 * Passes an offer, a pack or a part of the shop to the screen that presents it. Several offer
 * records also hold Refs to the shop entry and the icon that stand for the same offer, so that the
 * screen can reach them. Item types are only declared here, which keeps the shop's classes out of
 * each file that opens a screen.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/screens/UIIndex.h"
#include "game/framework/screens/UIParam.h"

// The parameter records of the shop and its offers.

namespace qv {

class FutureCardItemIcon;
class HeadStartOfferIconItem;
class MegaSaleIconItem;
class SpecialOfferIconItem;
class StarterPackIconItem;
class TemplateOfferShopItem;
class TrailOfferIconItem;
// Records hold this in a std::vector, which allows an incomplete type as a member. Code that
// creates or destroys such a record needs the full definition.
struct SaleItemData;
struct Sprite;
enum class DirectionQuestEnum;

enum class ShopDirectionEnum { ShopPack, ShopCoin, ShopGem, AdsCoin, ShopAdTicket, COUNT };

struct UICoinConfirmationParam : UIParam {
  int idPack = 0;
};

struct UIFutureCardOfferCardParam : UIParam {
  int indexOffer = 0;
  Ref<TemplateOfferShopItem> templateOfferShopItem;
  Ref<FutureCardItemIcon> futureCardIconItem;
};

struct UIOfferHeadStartParam : UIParam {
  std::string idCharacter;
  int indexOffer = 0;
  Ref<HeadStartOfferIconItem> headStartOfferIconItem;
  Ref<TemplateOfferShopItem> templateOfferShopItem;
};

struct UIOfferMegaSaleParam : UIParam {
  int indexOffer = 0;
  std::vector<SaleItemData> lsItemSaleDatas;
  std::string productID;
  Ref<TemplateOfferShopItem> templateOfferShopItem;
  Ref<MegaSaleIconItem> megaSaleIconItem;
};

struct UIOfferStarterPackParam : UIParam {
  int indexOffer = 0;
  std::vector<SaleItemData> lsItemSaleDatas;
  std::string productID;
  Ref<StarterPackIconItem> starterPackIconItem;
  Ref<TemplateOfferShopItem> templateOfferShopItem;
};

struct UIOfferTrailParam : UIParam {
  Ref<TrailOfferIconItem> trailOfferIconItem;
};

struct SlotSaleShopItemData {
  int number = 0;
  // A plain pointer: the record does not own the sprite, which must outlive its use.
  const Sprite* spriteItem = nullptr;
  bool isChar = false;
};

struct UIPackMegaSaleParam : UIParam {
  std::string idChar;
  std::vector<SlotSaleShopItemData> lsSlotSaleShopItemDatas;
};

struct UIShopParam : UIParam {
  DirectionQuestEnum directionQuestEnum{};
  // COUNT is no section of the shop, so it can stand for a direction that was not given.
  ShopDirectionEnum shopDirectionEnum = ShopDirectionEnum::COUNT;
};

struct UISpecialOfferCardParam : UIParam {
  int indexOffer = 0;
  Ref<TemplateOfferShopItem> templateOfferShopItem;
  Ref<SpecialOfferIconItem> specialOfferIconItem;
};

struct UISubscriptionParam : UIParam {
  UIIndex uiIndex{};
};

}  // namespace qv
