#pragma once

namespace qv {

/// The offers' popups, and the hub's icons.
void RegisterOfferScreens();

}  // namespace qv
