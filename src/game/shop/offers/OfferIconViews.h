#pragma once

namespace qv {

/// The templates that `OfferIconPath` names.
void RegisterOfferIcons();

}  // namespace qv
