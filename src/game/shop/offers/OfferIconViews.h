#pragma once

#include "game/theme/Palette.h"

namespace qv {

/// The templates that `OfferIconPath` names.
void RegisterOfferIcons();

/// The colour of an offer, by its card's rarity or its index among the mega sales.
Hue OfferHue(int look);

}  // namespace qv
