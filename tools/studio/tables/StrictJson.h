#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "studio/Studio.h"

namespace qv::studio {

/// Reads `text`, the contents of `file`, over `value`. Where the game would pass over a bad value or a
/// misspelt name, this throws a `SourceError`.
void ReadStrictly(const Path& file, std::string_view text, ValueRef value);

}  // namespace qv::studio
