/*
 * Maps card ids to pictures and draws random ones from the arenas that the player has reached.
 */
#include "game/data/tables/ConfigCardGraphic.h"

#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigCardGraphic* ConfigCardGraphic::Instance() { return LoadTable<ConfigCardGraphic>("ConfigCardGraphic"); }

const CardGraphicData& ConfigCardGraphic::GetCardGraphicDataByID(std::string_view cardID) const {
  return FirstOrFront(lsCardGraphicDatas, &CardGraphicData::cardID, cardID);
}

const std::string& ConfigCardGraphic::GetRandomCard() const {
  // The drawn id is looked up again so that the returned reference points into the table, not into
  // the temporary list.
  return GetCardGraphicDataByID(DrawOne(ConfigArena::Instance()->GetIdCardByArena())).cardID;
}

const std::string& ConfigCardGraphic::GetRandomAvatar() const {
  return GetCardGraphicDataByID(GetRandomCard()).spriteCard;
}

}  // namespace qv
