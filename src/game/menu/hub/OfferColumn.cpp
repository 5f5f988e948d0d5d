/*
 * Fills a column with icons for the offers held in the save and turns its pages. CreateOffer goes
 * through five lists, and ShowOffers sets up each spawned icon and may open its popup. They share
 * one isPopUpFree flag, so at most one popup opens by itself and earlier lists come first.
 * TurnPages then slides the grid until the routine ends, and OnDisable hands the icons back to the
 * pool.
 */
#include "game/menu/hub/OfferColumn.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/pools/PoolManager.h"
#include "game/shop/offers/BaseOfferIconItem.h"
#include "game/shop/offers/OfferIconPaths.h"

namespace qv {
namespace {

constexpr double kPageSeconds = 7;
constexpr float kTurnSeconds = 0.5f;

// What a list's callback returns to ShowOffers; a null icon means the offer is skipped.
struct OfferIcon {
  BaseOfferIconItem* icon = nullptr;
  double duration = 0;
  // False for trail offers, whose popup ShowOffers leaves closed.
  bool opensItself = true;
};

template <class Record, class AddIcon>
void ShowOffers(const RecordList<Record>& held, bool& isPopUpFree, AddIcon addIcon) {
  // Over a copy, as the icon of an offer that has run out removes its record.
  for (const std::shared_ptr<Record>& offer : RecordList<Record>(held)) {
    const auto [icon, duration, opensItself] = addIcon(*offer);
    if (!icon) continue;
    icon->OnSetup(offer->indexOffer, duration, offer->countdown);
    // OnSetup may have removed an offer that has run out, so the live list is asked again before
    // the popup opens.
    if (opensItself && offer->showUI && isPopUpFree && Contains(held, offer)) {
      isPopUpFree = false;
      icon->OnIconClicked();
      offer->showUI = false;
    }
  }
}

}  // namespace

void OfferColumn::OnDisable() {
  KillTweens(GetNode());
  PoolManager* pools = PoolManager::Find();
  if (!pools) return;
  // Loops over a copy, as releasing an icon may take it out of the list of children.
  for (Node* icon : std::vector(GetNode()->Children())) pools->ReleaseObject(icon);
}

void OfferColumn::CreateOffer(bool& isPopUpFree) {
  const GameSave& save = CurrentSave();
  const ConfigDefault& config = *ConfigDefault::Instance();
  ShowOffers(save.lsOfferSaveDatas, isPopUpFree, [&](const OfferSaveData& offer) -> OfferIcon {
    if (offer.offerType == OfferType::HeadStart && offer.headStartOfferData) {
      const std::string& idCard = offer.headStartOfferData->idCharacter;
      return {AddIcon(OfferIconPath::HeadStart(CatalogueRarity(idCard)), idCard), config.countdownOfferHeadStart};
    }
    if (offer.offerType == OfferType::Trail && offer.trailOfferData) {
      return {AddIcon(OfferIconPath::Trail(offer.trailOfferData->trailOfferType)), config.countdownOfferTrail, false};
    }
    // Any other type, or an offer whose data is missing, gets no icon.
    return {};
  });
  ShowOffers(save.lsSpecialOfferDatas, isPopUpFree, [&](const SpecialOfferData& offer) {
    return OfferIcon{AddIcon(OfferIconPath::kSpecial, offer.idCard), config.countdownSpecialOffer};
  });
  ShowOffers(save.lsMegaSaleOfferDatas, isPopUpFree, [&](const MegaSaleOfferData& offer) {
    return OfferIcon{AddIcon(OfferIconPath::MegaSale(offer.indexMegaSale)), config.countdownMegaSale};
  });
  ShowOffers(save.lsStarterPacks, isPopUpFree, [&](const StarterpackOfferData&) {
    return OfferIcon{AddIcon(OfferIconPath::kStarterPack), config.countdownStarterPack};
  });
  ShowOffers(save.lsFutureCardOfferDatas, isPopUpFree, [&](const FutureCardOfferData& offer) {
    return OfferIcon{AddIcon(OfferIconPath::kFutureCard, offer.idCard),
                     RemoteConfigManager::configOfferFutureCard.duration};
  });
  // Keeps the cleared showUI flags, so the same popup doesn't open by itself again after a
  // restart.
  GameSaveManager::Save();
  StartRoutine(TurnPages());
}

BaseOfferIconItem* OfferColumn::AddIcon(const std::string& path, const std::string& idCard) {
  Node* node = PoolManager::Instance()->SpawnObject(path, PoolManager::Kind::UI, {}, {1, 0, 0, 0}, GetNode());
  if (!node) return nullptr;
  // A pooled node may come back with its old place and scale; moving it last keeps icons in the
  // order they were added.
  node->SetAsLastSibling();
  node->SetLocalScale(1);
  auto* icon = node->Get<BaseOfferIconItem>();
  if (!idCard.empty()) icon->OnSetAvatar(idCard);
  return icon;
}

Routine OfferColumn::TurnPages() {
  Node* grid = GetNode();
  while (true) {
    // Counted afresh each round, so a change in active icons shows once all pages have had their
    // turn.
    const int icons = static_cast<int>(std::ranges::count_if(grid->Children(), &Node::IsActive));
    // Rounds up and gives at least one page: if kRows were 4, then 0 to 4 icons would make one
    // page and 5 would make two.
    const int pages = std::max(icons - 1, 0) / kRows + 1;
    grid->Get<LayoutGroup>()->EditSettings().columns = pages;
    // With several pages the grid starts one icon to the right, so the first page slides in too.
    grid->Rect().SetAnchoredPosition({pages > 1 ? kOfferIconSize.x : 0, 0});
    for (int page = 0; page < pages; ++page) {
      TweenAnchoredPosition(grid, {-kOfferIconSize.x * static_cast<float>(page), 0}, kTurnSeconds);
      // The wait starts together with the slide, so a page rests for about 6.5 of its 7 seconds.
      co_await Seconds(kPageSeconds);
    }
  }
}

}  // namespace qv
