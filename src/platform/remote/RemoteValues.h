#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// Reads a JSON object of key to value. A value that is not a text stands for its own JSON text.
std::optional<RemoteValues> ParseRemoteValues(std::string_view json);

enum class FetchOutcome { Completed, Faulted, Canceled };

}  // namespace qv
