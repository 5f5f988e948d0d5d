/*
 * Holds the shop's tables and the remote purchase configs to one another. CheckShopRules runs
 * every group of rules on the same Audit, and a broken rule is noted there while the checks go on,
 * so one bad entry does not hide the next. CheckProducts gathers the ids that ConfigIAP sells and
 * looks up among them the ids that other configs name. The later groups compare prices and amounts
 * with IAPConfigs, then cover the remove-ads button, the mega sales and the trail offers' ladders.
 */
#include <algorithm>
#include <optional>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/Lookup.h"
#include "studio/rules/Audit.h"
#include "studio/rules/TableRules.h"

namespace qv::studio {
namespace {

/// The game reads an offer's products by position.
constexpr std::pair<OfferIndex, int> kOfferProducts[] = {
    {OfferIndex::Trail, 2},    {OfferIndex::HeadStart, 3},  {OfferIndex::Special, 2},  {OfferIndex::StarterPack, 1},
    {OfferIndex::MegaSale, 3}, {OfferIndex::FutureCard, 1}, {OfferIndex::RemoveAds, 1}};
/// The store's price of the second tells the player's region.
constexpr std::string_view kNamedProducts[] = {"com.kestrune.quavelo.trail_1", "com.kestrune.quavelo.ticket_1"};
/// What each mega sale may hold beside coins, gems and Rare cards.
constexpr std::string_view kMegaSaleExtras[] = {"CardEpic", "", "Card"};
constexpr int kMaxPaidSteps = 2;

// Returns the ids of the offers that have enough products, to which CheckProducts adds the packs.
// An offer that is missing or too short is reported and left out, so a later lookup of one of its
// ids can be reported as well.
std::vector<std::string> CheckOffers(Audit& audit) {
  std::vector<std::string> products;
  for (const auto& [kind, count] : kOfferProducts) {
    const auto* offer = FindBy(audit.ConfigIAP.lsOfferIAPDatas, &OfferIAPData::offerIndex, kind);
    // Require returns whether the condition held. On false the loop must move on, because offer
    // may be null and is dereferenced below.
    if (!audit.Require(offer && Count(offer->lsProductIDs) >= count, "the offer {} needs {} products", EnumName(kind),
                       count))
      continue;
    // Comparing whole lists covers length as well as order: for products {a, b}, prices listed as
    // {b, a} or as {a} are both reported.
    audit.Require(Column(offer->lsOfferIAPItemDatas, &OfferIAPItemData::productID) == offer->lsProductIDs,
                  "the offer {} must price its products in their order", EnumName(kind));
    products.insert(products.end(), offer->lsProductIDs.begin(), offer->lsProductIDs.end());
  }
  return products;
}

void CheckProducts(Audit& audit) {
  std::vector<std::string> products = CheckOffers(audit);
  // Generic, because the gem packs and the ticket packs are different types that share id,
  // packName and price.
  const auto addPacks = [&](const auto& packs) {
    for (const auto& pack : packs) {
      audit.Require(pack.packName == pack.id && pack.price > 0, "{} needs its id as packName, and a price", pack.id);
      products.push_back(pack.id);
    }
  };
  addPacks(audit.ConfigIAP.lsIAPItemDatas);
  addPacks(audit.ConfigIAP.lsAdTicketDatas);
  // Has to wait until offers and both kinds of packs are in the list, so that ids are compared
  // across the kinds.
  audit.RequireNonePartOfAnother(products, "ConfigIAP");

  const auto needProduct = [&](std::string_view id) {
    audit.Require(Contains(products, id), "ConfigIAP lacks {}", id);
  };
  for (const auto id : kNamedProducts) needProduct(id);
  needProduct(audit.Remote<ConfigOfferFutureCard>(Keys::ConfigOfferFutureCard).productID);
  for (const auto& offer : audit.Remote<ConfigIAPRemoveAds>(Keys::ConfigIAPRemoveAds).IAPRemoveAds) {
    needProduct(offer.productID);
    // A reward is optional; only one that is filled in is held to the reward rules.
    if (!offer.reward.empty()) audit.NeedRewards(offer.reward, offer.productID);
  }
  // The default is a position in the ticket list, so removing a pack can leave it without a
  // target.
  audit.Require(HasIndex(audit.ConfigIAP.lsAdTicketDatas, audit.ConfigDefault.indexAdTicketPopup),
                "indexAdTicketPopup names no ticket pack");
  const auto& freeCoins = FrontOf(audit.ConfigShopCoin.lsShopCoinItemDatas);
  audit.Require(freeCoins.valueCoin > 0 && freeCoins.price == 0, "ConfigShopCoin must begin with the free coins");
}

// Works in one direction: what ConfigIAP sells must be in IAPConfigs, which may list more.
void CheckCatalogue(Audit& audit) {
  std::vector<std::string> listed;
  for (const auto& entry : audit.IAPConfigs.Entries()) listed.push_back(entry.product->ID);
  audit.RequireDistinct(listed, "IAPConfigs");

  // Offers pass no amount, so the last check holds for them and only their price is compared.
  // Prices are compared as floats without a tolerance, so both tables must give the same number.
  const auto needListed = [&](const std::string& id, float price, std::optional<int> amount = {}) {
    const IAPProductInfo* product = audit.IAPConfigs.GetData(id);
    if (!audit.Require(product, "IAPConfigs lacks {}", id)) return;
    audit.Require(product->Price == price, "IAPConfigs and ConfigIAP differ on the price of {}", id);
    audit.Require(!amount || product->Value == amount, "IAPConfigs and ConfigIAP differ on the amount of {}", id);
  };
  for (const auto& pack : audit.ConfigIAP.lsIAPItemDatas) needListed(pack.id, pack.price, pack.valueGem);
  for (const auto& pack : audit.ConfigIAP.lsAdTicketDatas) needListed(pack.id, pack.price, pack.valueAdTicket);
  for (const auto& offer : audit.ConfigIAP.lsOfferIAPDatas) {
    for (const auto& item : offer.lsOfferIAPItemDatas) needListed(item.productID, item.prices);
  }
}

/// The shop's button shows the price of its own product, but opens the popup, which sells others.
void CheckRemoveAdsPrice(Audit& audit) {
  const ConfigIAP& products = audit.ConfigIAP;
  const auto* offer = FindBy(products.lsOfferIAPDatas, &OfferIAPData::offerIndex, OfferIndex::RemoveAds);
  const auto entries = audit.Remote<ConfigIAPRemoveAds>(Keys::ConfigIAPRemoveAds).IAPRemoveAds;
  // Without both sides there is nothing to compare. CheckOffers has already reported a remove-ads
  // offer that is missing or has no product.
  if (!offer || offer->lsProductIDs.empty() || entries.empty()) return;
  audit.Require(products.GetPriceByProductID(offer->lsProductIDs.front()) ==
                    products.GetPriceByProductID(entries.front().productID),
                "the shop's remove-ads button must show the price of its popup's first entry");
}

void CheckMegaSales(Audit& audit) {
  // A position in kMegaSaleExtras is also the sale's indexMegaSale, so another sale needs another
  // entry there. Sale 0 may hold CardEpic, and sale 2 Card.
  for (int index = 0; index < Count(kMegaSaleExtras); ++index) {
    const std::string user = fmt::format("mega sale {}", index);
    const auto* sale = FindBy(audit.ConfigMegaSale.lsMegaSaleDatas, &MegaSaleData::indexMegaSale, index);
    if (!audit.Require(sale, "{} is missing", user)) continue;
    for (const auto& entry : sale->megaSaleItemDatas) {
      // Coin items go on after the underscore, so they are looked up as items instead of being
      // matched against fixed names.
      if (entry.item.starts_with("Coin_")) {
        audit.NeedItem(entry.item, user);
      } else {
        audit.NeedOneOf(entry.item, {"Gem", "CardRare", kMegaSaleExtras[index]}, user);
      }
    }
  }
}

void CheckLadder(Audit& audit, const std::vector<TrailOfferConfigData>& steps, std::string_view user, bool isPaid) {
  std::vector<std::string_view> items = {"Coin", "Gem", "CardCommon", "CardRare", "CardEpic"};
  // Allowed on every step of such a ladder, not just on the steps that cost money.
  if (isPaid) items.emplace_back("PackUltimate");
  for (const auto& step : steps) audit.NeedOneOf(step.idItem, items, user);
  // With isPaid, two steps marked IAP pass and three fail; without it, one is already too many. An
  // empty ladder counts 0 and would pass on that alone, so emptiness is tested separately.
  const auto paidSteps = std::ranges::count(steps, TrailRewardIndex::IAP, &TrailOfferConfigData::trailRewardIndex);
  audit.Require(!steps.empty() && paidSteps <= (isPaid ? kMaxPaidSteps : 0), "{} is empty or has too many paid steps",
                user);
}

}  // namespace

void CheckShopRules(Audit& audit) {
  CheckProducts(audit);
  CheckCatalogue(audit);
  CheckRemoveAdsPrice(audit);
  CheckMegaSales(audit);
  const auto& trails = audit.ConfigTrailOffer;
  CheckLadder(audit, trails.lsAdsTrailOfferDatas, "the ads ladder", /*isPaid=*/false);
  CheckLadder(audit, trails.lsIAPTrailOfferDatas, "the purchase ladder", /*isPaid=*/true);
  CheckLadder(audit, trails.lsHyperTrailOfferDatas, "the hybrid ladder", /*isPaid=*/true);
  audit.Require(trails.lsIAPTrailOfferDatas.size() == trails.lsHyperTrailOfferDatas.size(),
                "the purchase and hybrid ladders share their progress, so they must be equally long");
}

}  // namespace qv::studio
