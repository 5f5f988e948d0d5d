/*
 * Pairs comma-separated names with values in order, and reads integer map keys.
 */
#include "engine/core/Fields.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {

void FieldList::AddAll(std::string_view names, std::span<const ValueRef> values) {
  for (const ValueRef& value : values) {
    const size_t comma = names.find(',');
    push_back({Trim(names.substr(0, comma)), value});
    // Without a comma, `comma + 1` would wrap to 0 and remove nothing.
    names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  }
}

std::optional<int> detail::ParseKey(std::string_view key) { return ParseInt(key); }

}  // namespace qv
