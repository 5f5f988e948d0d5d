#pragma once

namespace qv {

void RegisterArenaScreens();

}  // namespace qv
