#pragma once

namespace qv {

/// A tool scene: the sheet of all that the kit offers.
inline constexpr const char* kKitScene = "Kit";

/// Makes every scene and template of the game known to the running engine.
void RegisterScenesAndTemplates();

}  // namespace qv
