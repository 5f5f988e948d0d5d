#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace qv {

/// Reads the packed "Configs/<name>.json" over `table`. Throws when it is missing or is no table.
void ReadPackedTable(std::string_view name, ValueRef table);

/// Loads the table on first use and keeps it for the rest of the run.
template <class Table>
const Table* LoadTable(std::string_view name) {
  static Table table = [name] {
    Table loaded;
    ReadPackedTable(name, ValueRef::Of(loaded));
    return loaded;
  }();
  return &table;
}

}  // namespace qv
