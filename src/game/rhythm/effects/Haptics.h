#pragma once

namespace qv::Tessaline {

/// Unless the player has switched vibration off.
void PlayLightHaptic();

}  // namespace qv::Tessaline
