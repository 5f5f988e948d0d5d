/*
 * Fills the wrapped library card and writes one count to two labels, of which just one is active.
 */
#include "game/cards/claimed/SlotCardClaimedItem.h"

#include "engine/ui/Label.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/theme/Palette.h"

namespace qv {

void SlotCardClaimedItem::OnSetupCardClaimedItem(const std::string& idCard, int number, bool isUIClaimed) {
  slotCardLibraryItem->OnSetupCardClaim(idCard);
  const std::string count = CopiesText(number);
  txtNumber->SetText(count);
  txtNumber->SetActive(!isUIClaimed);
  txtNumber->color = kWhite;
  // The rarity is looked up in the catalogue by id, so the colour does not depend on the player
  // owning the card.
  txtNumber->bottomColor = RarityColor(CatalogueRarity(idCard));
  txtNumberBelow->SetText(count);
  txtNumberBelow->SetActive(isUIClaimed);
}

void SlotCardClaimedItem::EnableTabNew(bool isEnable) { slotCardLibraryItem->EnableLabelNew(isEnable); }

}  // namespace qv
