/*
 * Finds an item's record by a linear search over the packed table, which loads on first use.
 */
#include "game/data/tables/ConfigItem.h"

#include "engine/core/Lists.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigItem* ConfigItem::Instance() { return LoadTable<ConfigItem>("ConfigItem"); }

const ItemGameData& ConfigItem::GetItemGameDataById(std::string_view id) const {
  const auto* item = FindBy(lsItemGameDatas, &ItemGameData::id, id);
  // The reference points into the table or to a shared empty record, so it is valid either way.
  return item ? *item : EmptyRecord<ItemGameData>();
}

}  // namespace qv
