#pragma once

namespace qv {

void RegisterCardScreens();

}  // namespace qv
