#pragma once

#include <string_view>

namespace qv {

/// The project's version. It must never contain "1.1.8", which marks the saves that need repairing.
extern const std::string_view kGameVersion;

}  // namespace qv
