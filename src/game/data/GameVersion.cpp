/*
 * Takes the version from the build, which fails if it contains `kVersionToRepair`.
 */
#include "game/data/GameVersion.h"

#include "game/data/save/SaveUpgrade.h"

namespace qv {

constexpr std::string_view kGameVersion = QUAVELO_VERSION;
static_assert(kGameVersion.find(kVersionToRepair) == std::string_view::npos);

}  // namespace qv
