/*
 * Each builder adds one offer to the current save, stamped with the present clock time and with
 * showUI off, and returns the record that its popup opens with. A table maps names to builders and
 * serves two users: the samples, and the "set offer" command, which keeps the change to the save
 * and drops the record. Builders read the save, the clock and the configuration tables, so all
 * three must be in place before one is called.
 */
#include <map>
#include <stdexcept>

#include "drive/PreparedSave.h"
#include "drive/Sample.h"
#include "drive/Session.h"
#include "engine/core/Json.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigMegaSale.h"
#include "game/framework/screens/ShopParams.h"
#include "game/services/time/GeoIPFetcher.h"
#include "game/shop/offers/OfferRules.h"
#include "platform/store/Currency.h"

// One offer of each kind, begun just now, whose popup does not open by itself.

namespace qv::drive {
namespace {

constexpr auto kRareCard = "Ovy_23_R1";
constexpr auto kEpicCard = "Ovy_17_SR1";
constexpr auto kFutureCard = "Ovy_34_SR1";
constexpr int kFutureArena = 5;

// This is the game's clock, not the machine's. When no game is running, SetZoneHours has to come
// first, or the offers would be stamped without the zone hours.
double Now() { return CountdownManager::Instance()->GetClockSeconds(); }

// Throws std::out_of_range if the kind has no product at that index.
const std::string& Product(OfferIndex kind, int index = 0) {
  return ConfigIAP::Instance()->GetOfferIAPDataByIndex(kind).lsProductIDs.at(index);
}

// The record returned is empty, so the popup is told nothing about the offer, which is to be found
// in the save alone.
UIParamRef Trail(TrailOfferType type) {
  GameSave& save = CurrentSave();
  // The offer takes the counter's old value: with countOffer at 4 it gets index 4 and the counter
  // moves to 5. HeadStart draws on the same counter because its offers share this list, and so no
  // index is given twice.
  AddRecord(save.lsOfferSaveDatas,
            {.indexOffer = save.countOffer++, .countdown = Now(), .trailOfferData = {{type}}, .showUI = false});
  return {};
}

UIParamRef HeadStart() {
  GameSave& save = CurrentSave();
  const auto offer =
      AddRecord(save.lsOfferSaveDatas, {.indexOffer = save.countOffer++,
                                        .offerType = OfferType::HeadStart,
                                        .countdown = Now(),
                                        .headStartOfferData = {{kEpicCard, Product(OfferIndex::HeadStart)}},
                                        .showUI = false});
  // The index is read from the stored offer, since the counter has already moved on.
  return UIOfferHeadStartParam{.idCharacter = kEpicCard, .indexOffer = offer->indexOffer};
}

UIParamRef MegaSale(int sale) {
  GameSave& save = CurrentSave();
  std::vector<SaleItemData> items;
  for (const auto& entry : ConfigMegaSale::Instance()->GetMegaSaleDataByIndex(sale).megaSaleItemDatas) {
    // An entry called "Card" names no particular card, so the rare one is put in its place. Other
    // entries, such as "Gem", keep their own name as the id.
    const bool isCard = entry.item == "Card";
    items.push_back({isCard ? kRareCard : entry.item, isCard, entry.amount});
  }
  // Mega sales have a list and a counter of their own, so their indexes may equal those of other
  // offers. The sale number also picks the product, which means the product list must follow the
  // order of the sales.
  const auto offer = AddRecord(save.lsMegaSaleOfferDatas, {.indexOffer = save.countMegaOfferSave++,
                                                           .indexMegaSale = sale,
                                                           .lsMegaSaleItemDatas = items,
                                                           .countdown = Now(),
                                                           .showUI = false,
                                                           .productID = Product(OfferIndex::MegaSale, sale)});
  // Items and product are the same as in the save, so the popup and the stored offer agree.
  return UIOfferMegaSaleParam{.indexOffer = offer->indexOffer, .lsItemSaleDatas = items, .productID = offer->productID};
}

UIParamRef StarterPack() {
  // Each entry gives an id, whether it is a card, and an amount: {kRareCard, true, 10} is ten of
  // the rare card.
  const std::vector<SaleItemData> items{{"Gem", false, 300},   {kEpicCard, true, 1},    {"PackPremium", false, 1},
                                        {kRareCard, true, 10}, {"Ovy_25_R1", true, 10}, {"Coin_2", false, 2}};
  const std::string& product = Product(OfferIndex::StarterPack);
  // Starter packs carry no index; the popup is given the items and the product instead.
  AddRecord(CurrentSave().lsStarterPacks,
            {.lsStarterpackItemDatas = items, .countdown = Now(), .showUI = false, .productID = product});
  return UIOfferStarterPackParam{.lsItemSaleDatas = items, .productID = product};
}

UIParamRef Special(const std::string& idCard) {
  GameSave& save = CurrentSave();
  // Text and product both follow from the card: the first from its skill, the second from its
  // rarity. Another id therefore needs no other change here.
  const auto offer = AddRecord(save.lsSpecialOfferDatas, {.indexOffer = save.countSpecialOfferSave++,
                                                          .countdown = Now(),
                                                          .idCard = idCard,
                                                          .description = SkillText(CatalogueCard(idCard)),
                                                          .showUI = false,
                                                          .productID = SpecialOfferProduct(CatalogueRarity(idCard))});
  return UISpecialOfferCardParam{.indexOffer = offer->indexOffer};
}

UIParamRef FutureCard() {
  AddRecord(CurrentSave().lsFutureCardOfferDatas,
            {.countdown = Now(), .idCard = kFutureCard, .arenaID = kFutureArena, .showUI = false});
  return UIFutureCardOfferCardParam{};
}

// Has to stand above the samples, which look up builders in it while they are constructed. Objects
// in one source file are initialised from top to bottom, and at() would throw before main for a
// name that is not here.
const std::map<std::string, std::function<UIParamRef()>> kOffers{
    {"ads-trail", [] { return Trail(TrailOfferType::AdsTrail); }},
    {"hybrid-trail", [] { return Trail(TrailOfferType::HybridTrail); }},
    {"purchase-trail", [] { return Trail(TrailOfferType::IAPTrail); }},
    {"head-start", HeadStart},
    {"epic-sale", [] { return MegaSale(0); }},
    {"rare-sale", [] { return MegaSale(1); }},
    {"card-sale", [] { return MegaSale(2); }},
    {"starter-pack", StarterPack},
    {"rare-card", [] { return Special(kRareCard); }},
    {"epic-card", [] { return Special(kEpicCard); }},
    {"future-card", FutureCard},
};

/// An earlier launch never starts up, so its clock lacks the zone hours that the game's will have.
void SetZoneHours() {
  ConfigTimeZone zones;
  // Uses the default configuration, so nothing has to be fetched first.
  FromJson(RemoteConfigManager::GetDefaultData()[Keys::ConfigTimeZone], zones);
  // The region comes from the currency of the machine's locale, so the zone hours can differ from
  // one machine to another.
  const std::string_view region = CurrencyRegionGroup::GetRegionGroup(CurrencyOfLocale(MonetaryLocale()));
  CountdownManager::Instance()->timeZone = zones.GetTimeZoneByRegionGroup(region);
}

void SetOffer(Session& session, Arguments& arguments) {
  const auto offer = kOffers.find(arguments.Text());
  // An unknown name stops here, before the save is touched.
  if (offer == kOffers.end()) throw std::runtime_error("no such offer; see samples/Offers.cpp");
  // Must come before the change to the save, because the builder reads the clock. A running game
  // has its own zone hours and is left alone.
  if (!session.IsRunning()) session.InEarlierLaunch(SetZoneHours);
  // The builder is copied into the callback. It ignores the save passed in and works on
  // CurrentSave(), so the two must be the same while the callback runs.
  ChangeSave(session, [add = offer->second](GameSave&) { add(); });
}

const Command kSetOffer({"set offer", "KIND", SetOffer, CommandKind::SetUp});

const Sample kAdTrail({UIIndex::UIOfferAdTrail, kOffers.at("ads-trail"), "set save progressAdsTrail 2"});
// The hybrid trail stands in for both trails with purchases; "purchase-trail" can be had only
// through the command.
const Sample kIAPTrail({UIIndex::UIOfferIAPTrail, kOffers.at("hybrid-trail"), "set save progressIAPTrail 2"});
const Sample kHeadStart({UIIndex::UIOfferHeadStart, HeadStart});
// The epic sale is sale 0; the rare and the card sale are reached only by "set offer".
const Sample kMegaSale({UIIndex::UIOfferMegaSale, kOffers.at("epic-sale")});
const Sample kStarterPack({UIIndex::UIOfferStarterPack, StarterPack});
const Sample kSpecial({UIIndex::UISpecialOfferCard, kOffers.at("epic-card")});
const Sample kFuture({UIIndex::UIOfferFutureCard, FutureCard});

}  // namespace
}  // namespace qv::drive
