#include "platform/remote/RemoteValues.h"

#include <nlohmann/json.hpp>

namespace qv {

std::optional<RemoteValues> ParseRemoteValues(std::string_view json) {
  // Writing a value back recurses, so a hostile depth is refused while parsing.
  constexpr int kMaxDepth = 32;
  bool isTooDeep = false;
  const auto limitDepth = [&](int depth, auto /*event*/, auto& /*value*/) {
    isTooDeep = isTooDeep || depth > kMaxDepth;
    return !isTooDeep;
  };
  const auto document = nlohmann::json::parse(json, limitDepth, /*allow_exceptions=*/false);
  if (isTooDeep || !document.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace qv
