#include "game/shop/offers/OfferScreens.h"

#include "game/shop/offers/OfferIconViews.h"

namespace qv {

void RegisterOfferScreens() { RegisterOfferIcons(); }

}  // namespace qv
