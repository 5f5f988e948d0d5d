#pragma once

#include <string_view>

#include "game/data/chart/SongItem.h"

namespace qv {

// A downloaded bundle is kept in the data folder, in a file of its own name.

/// Names come from the host, so one must not be a path or stand for one of the game's own files.
bool IsValidBundleName(std::string_view bundleName);

/// The chart of that name with its clip; null when the bytes are no bundle or lack either.
Tessaline::SongItemPtr OpenBundle(std::string_view bundleName, std::string_view bytes);
/// Null when the bundle is not cached, or its file does not open.
Tessaline::SongItemPtr OpenCachedBundle(std::string_view bundleName);

}  // namespace qv
