/*
 * Reads a table's JSON from the packed content and throws when that fails, so no caller gets a
 * half-read table.
 */
#include "game/data/tables/LoadTable.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/core/Json.h"

namespace qv {

void ReadPackedTable(std::string_view name, ValueRef table) {
  const std::string path = fmt::format("Configs/{}.json", name);
  const auto text = Content::Read(path);
  // The text is tested first because it may be absent.
  if (!text || !ReadJson(*text, table)) {
    throw std::runtime_error(fmt::format("The game's content is damaged: {} cannot be read.", Content::PathOf(path)));
  }
}

}  // namespace qv
