/*
 * Fills and lays out the card slots that the pack popups list. The tile and the row bind the same
 * three fields of a PackSlotItem, so ShowPackSlots can fill either without knowing which it has.
 */
#include "game/cards/packs/PackSlotItem.h"

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/theme/Kit.h"

namespace qv {

// The popup's items set the limit, not the pack: with five items and three rarities, items 3 and 4
// are hidden. Every item is switched on or off on each call, so a popup can be filled again for a
// longer or shorter pack.
void ShowPackSlots(const PackGachaData& pack, const std::vector<Ref<PackSlotItem>>& items, const std::string& prefix) {
  for (int slot = 0; slot < Count(items); ++slot) {
    PackSlotItem& item = *items[slot];
    const bool isUsed = HasIndex(pack.lsRarities, slot);
    item.SetActive(isUsed);
    if (!isUsed) continue;
    const CharacterRarity rarity = pack.lsRarities[slot];
    item.imgCard->SetSprite(RaritySprite("card", rarity));
    item.txtRarity->SetText(Colored(EnumName(rarity), RarityColor(rarity)));
    item.txtCopies->SetText(prefix + std::to_string(pack.lsNumberCards.at(slot)));
  }
}

NodeSpec PackSlotTileView(PackSlotItem& item) {
  return Column({Caption({}, text_size::kSmallest).Into(item.txtRarity), Icon({}, 124).Into(item.imgCard),
                 Outlined(Heading()).Into(item.txtCopies)})
      .Width(150);
}

NodeSpec PackSlotRowView(PackSlotItem& item) {
  return ListRow({Icon({}, 120).Into(item.imgCard),
                  RowText(Caption().Into(item.txtRarity), {Subtitle("Copies of one random card")}),
                  Figure({}, text_size::kTitle).Into(item.txtCopies)});
}

}  // namespace qv
