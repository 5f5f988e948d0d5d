/*
 * Shows the cards of one band, rarest first, with the number owned and the bonus for a full set.
 * OnSetUp gathers the records, sorts them and fills the cells, then fits the list's height to the
 * result. The cells are kept between openings and reused.
 */
#include "game/cards/info/UIBandInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/CardParams.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

/// Two rows of cards; a larger band scrolls.
constexpr float kTallestList = 900;

}  // namespace

void UIBandInfo::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  const BandData& band = ConfigBandData::Instance()->GetBandDataByID(param.OrDefault<UIBandInfoParam>()->idBand);
  std::vector<const CardCharacterData*> cards;
  int owned = 0;
  for (const std::string& id : band.lsCharacterIds) {
    cards.push_back(&CatalogueCard(id));
    if (OwnedCard(id)) ++owned;
  }
  imgBand->SetSprite(band.spriteBand);
  txtBand->SetText(band.nameBand);
  txtCardFound->SetText(fmt::format("{}/{}", owned, cards.size()));
  // The bonus is stored as a fraction, so 0.15 reads "+15%".
  txtBandBonus->SetText(fmt::format("All in one deck: +{}% talent", RoundToInt(band.percentBonus * 100)));
  // Must come before the height is measured, which depends on the cells shown.
  ShowCards(GetListIDCardByRarity(std::move(cards)));
  // The list is as tall as its content up to the limit: 600 stays 600, while 1350 becomes 900 and
  // scrolls.
  layout::SetFixedSize(*scrollRect->GetNode()->Parent(), kVertical,
                       std::min(transContent->Rect().Size().y, kTallestList));
  // The scroll view is reused and would otherwise keep the offset of the band shown before.
  scrollRect->SetOffset(0);
}

std::vector<std::string> UIBandInfo::GetListIDCardByRarity(std::vector<const CardCharacterData*> records) {
  // Sorts its own copy of the list in falling order. Rarities 1, 3, 1 become 3, 1, 1, with the two
  // equal cards in their former order.
  std::ranges::stable_sort(records, std::greater(),
                           [](const CardCharacterData* card) { return ConfigCharacterData::GetRarity(card->rarity); });
  std::vector<std::string> ids;
  for (const CardCharacterData* card : records) ids.push_back(card->cardID);
  return ids;
}

void UIBandInfo::ShowCards(const std::vector<std::string>& ids) {
  // The list of cells grows but never shrinks. After a band of five, a band of three leaves two
  // cells hidden for later use.
  while (lsCardListItems.size() < ids.size()) {
    lsCardListItems.emplace_back(PoolManager::Instance()->SpawnCell(goTemplateSlotCardGame, transContent));
  }
  for (int index = 0; index < Count(lsCardListItems); ++index) {
    SlotCardGameItem& cell = *lsCardListItems[index];
    cell.SetActive(HasIndex(ids, index));
    // A spare cell has no id, so reading ids at its index would run past the end.
    if (!HasIndex(ids, index)) continue;
    cell.OnSetup(ids[index]);
    cell.EnableLabelNew(IsNewCard(ids[index]));
  }
}

}  // namespace qv
