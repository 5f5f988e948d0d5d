#pragma once

#include <string_view>

namespace qv {

/// A tool scene: the sheet of all that the kit offers.
inline constexpr const char* kKitScene = "Kit";

/// Whether the game has a scene of that name, before any is registered.
bool IsSceneName(std::string_view name);

/// Makes every scene and template of the game known to the running engine.
void RegisterScenesAndTemplates();

}  // namespace qv
