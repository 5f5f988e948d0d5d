/*
 * Fills one entry of the new-card popup from a card id, joining the catalogue record with its band
 * and rarity.
 */
#include "game/cards/info/NewCardItem.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigCharacterData.h"

namespace qv {

void NewCardItem::OnSetup(const std::string& id) {
  const CardCharacterData& card = CatalogueCard(id);
  slotCardLibraryItem->OnSetupCardClaim(id);
  txtName->SetText(card.cardName);
  txtSkill->SetText(card.skillName);
  txtSkillDetail->SetText(SkillText(card));
  imgBand->SetSprite(BandOfCard(id).spriteBand);
  // Sets each mark on or off, so an entry used again drops its old one. Rarity 2 shows the mark at
  // index 2 and hides the others.
  for (int rarity = 0; rarity < Count(lsGoRaries); ++rarity) {
    lsGoRaries[rarity]->SetActive(rarity == static_cast<int>(CatalogueRarity(id)));
  }
}

}  // namespace qv
