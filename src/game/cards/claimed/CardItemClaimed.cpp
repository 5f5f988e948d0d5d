/*
 * Switches one reward cell between an item's sprite and a nested card, going by whether the id
 * contains "Ovy".
 */
#include "game/cards/claimed/CardItemClaimed.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/data/tables/ConfigItem.h"

namespace qv {

void CardItemClaimed::OnSetup(const std::string& idItem, int value) {
  const bool isCard = Contains(idItem, "Ovy");
  imgItem->SetActive(!isCard);
  if (!isCard) imgItem->SetSprite(ConfigItem::Instance()->GetItemGameDataById(idItem).spriteItem);
  if (slotCardClaimedItem) {
    slotCardClaimedItem->SetActive(isCard);
    // The number 0 keeps the nested card's own count blank, as txtValue already carries the
    // amount.
    if (isCard) slotCardClaimedItem->OnSetupCardClaimedItem(idItem, 0, false);
  }
  txtValue->SetText(std::to_string(value));
}

}  // namespace qv
