#include "platform/remote/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace qv {

std::optional<RemoteValues> ParseRemoteValues(std::string_view json) {
  // Writing a value back recurses, so a hostile depth is refused before parsing.
  constexpr int kMaxDepth = 32;
  if (!IsWithinJsonDepth(json, kMaxDepth)) return std::nullopt;
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace qv
