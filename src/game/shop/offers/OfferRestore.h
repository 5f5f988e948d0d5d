#pragma once

#include <string>

namespace qv {

/// Grants an offer that an earlier run was paid for and could not save, from its record in the save, as its popup
/// would, and ends the offer; false for a product that no held offer sells. A ladder's step is granted when it is the
/// one to claim.
bool RestoreOffer(const std::string& productID);

}  // namespace qv
