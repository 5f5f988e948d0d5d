#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "studio/art/Svg.h"

namespace qv::studio {

/// Packs the pictures and writes `art/<atlas>.json` and its pages `art/<atlas>-<n>.png` under the output folder, where
/// `Sprite::Find` sees them by name. Throws when two share a name or one is larger than a page.
void WriteAtlas(const std::filesystem::path& output, const std::string& atlas, const std::vector<Picture>& pictures);

}  // namespace qv::studio
