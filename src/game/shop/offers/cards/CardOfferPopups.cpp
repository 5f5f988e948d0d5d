/*
 * Runs two popups that each sell one card with copies and coins. OnSetUp looks the offer up in the
 * save by index and closes straight away if it finds none; otherwise ShowCard displays the card
 * and keeps the amounts, the product is set, and Present comes last with the offer's countdown.
 * ClaimReward later grants the kept amounts, so the player receives the numbers that were on
 * screen. The special offer derives its colours, product and event names from the card's rarity;
 * the future card takes its product and event names without looking at it.
 */
#include "game/shop/offers/cards/CardOfferPopups.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/sound/Sounds.h"
#include "game/shop/offers/OfferIcons.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/OfferRules.h"
#include "game/shop/offers/TemplateOfferShopItem.h"

namespace qv {

// Only the amounts follow `pricedAs`; the picture on the copies tile follows the card's own
// catalogue rarity, so the two can differ. The fields are set first because the labels are written
// from them.
void CardOfferPopup::ShowCard(const std::string& id, CharacterRarity pricedAs) {
  const UpgradeCost contents = CardOfferContents(pricedAs);
  idCard = id;
  numberCard = contents.copies;
  numberCoin = contents.coins;

  slotCardLibraryItem->OnSetupCardClaim(id);
  slotCardLibraryItem->EnableFrameLevel(false);
  txtName->SetText(CatalogueCard(id).cardName);
  txtNumberCard->SetText(fmt::format("x{}", numberCard));
  txtNumberCoin->SetText(std::to_string(numberCoin));
  imgCopies->SetSprite(RaritySprite("card", CatalogueRarity(id)));
  GameManager::Instance()->gameUlti->LoadCharacterOffer(id);
}

void CardOfferPopup::ClaimReward() { ClaimCardAndCoins(idCard, numberCard, numberCoin); }

// ShowCard loads the character through gameUlti, so it is taken down there too, before the popup
// hides.
void CardOfferPopup::Dismiss() {
  GameManager::Instance()->gameUlti->DestroyCharacterOffer();
  Hide();
}

void UISpecialOfferCard::OnSetUp(const UIParamRef& param) {
  const auto opening = param.OrDefault<UISpecialOfferCardParam>();
  PlaySound(SoundIndex::PopupOpen);
  const auto offer = CurrentSave().GetSpecialOfferDataByIndex(opening->indexOffer);
  if (!offer) return OnCloseClick();

  SetOpener(opening->indexOffer, opening->specialOfferIconItem, opening->templateOfferShopItem);
  // Set before the calls below, as ShowRarity and Events read the field. With the default still in
  // place, an epic card would be logged as special_rare.
  rarity = CatalogueRarity(offer->idCard);
  ShowCard(offer->idCard, rarity);
  ShowRarity();
  txtDescription->SetText(offer->description);
  SetProduct(SpecialOfferProduct(rarity));
  LogPrompt(Events().item);
  Present(OfferType::SpecialOffer, offer->countdown);
}

void UISpecialOfferCard::ShowRarity() {
  txtRarityCard->SetText(ToUpper(EnumName(rarity)) + " CARD");
  imgRarity->color = RarityColor(rarity);
  imgBG->SetSprite(HueSprite("banner", OfferHue(static_cast<int>(rarity))));
  txtName->bottomColor = txtNumberCard->bottomColor = RarityColor(rarity);
}

void UISpecialOfferCard::OnCloseClick() {
  PlaySound(SoundIndex::PopupClose);
  CardOfferPopup::OnCloseClick();
}

OfferEvents UISpecialOfferCard::Events() const {
  const bool isEpic = rarity == CharacterRarity::Epic;
  const std::string shown = rarity == CharacterRarity::Rare ? "special_rare" : "special_epic";
  const std::string sold = isEpic ? "special_epic" : "special_rare";
  return {.kind = OfferEvents::Kind::Card,
          .item = shown,
          .iapId = sold,
          .failedIapId = shown,
          .soldEvent = "purchase_" + sold,
          .revenueToken =
              isEpic ? AttributionEventName::purchase_special_epic : AttributionEventName::purchase_special_rare};
}

void UIOfferFutureCard::OnSetUp(const UIParamRef& param) {
  const auto opening = param.OrDefault<UIFutureCardOfferCardParam>();
  PlaySound(SoundIndex::PopupOpen);
  const auto offer = CurrentSave().GetFutureCardOfferDataByIndex(opening->indexOffer);
  if (!offer) return OnCloseClick();

  SetOpener(opening->indexOffer, opening->futureCardIconItem, opening->templateOfferShopItem);
  // Priced as an epic card whatever its own rarity is.
  ShowCard(offer->idCard, CharacterRarity::Epic);
  const std::vector<ArenaData>& arenas = ConfigArena::Instance()->records;
  // The stored arena serves as a position in the table and is pulled into range: with 10 arenas, a
  // stored 12 gives position 9 and a stored -1 gives position 0. The description prints the
  // record's own arenaID, not this position.
  const ArenaData& arena = arenas.at(std::clamp(offer->arenaID, 0, Count(arenas) - 1));
  imgArena->SetSprite(arena.spriteArena);
  txtDescription->SetText(fmt::format(
      "Get an exclusive card from <b><color=#FFEB00>{0}</color></b>!\nAnd enough coins to upgrade it right away!",
      arena.arenaID));
  SetProduct(FutureCardProduct());
  LogPrompt(Events().item);
  Present(OfferType::FutureCard, offer->countdown);
}

OfferEvents UIOfferFutureCard::Events() const {
  return {.kind = OfferEvents::Kind::Card,
          .item = "future_card",
          .iapId = "future_card",
          .soldEvent = "purchase_special_epic",
          .revenueToken = AttributionEventName::purchase_future_card};
}

}  // namespace qv
