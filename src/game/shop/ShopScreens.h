#pragma once

namespace qv {

void RegisterShopScreens();

}  // namespace qv
