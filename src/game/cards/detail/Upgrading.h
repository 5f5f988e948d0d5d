#pragma once

#include <optional>
#include <string>

// What the card detail and the level-up screen share.

namespace qv {

/// Raises the card, or offers the coin shop to a player who cannot pay. Tells whether it was raised.
bool BuyLevelUp(const std::string& cardId);

/// "50", or with a gain "50 + 6" with the gain in green.
std::string StatText(float stat, std::optional<float> gain);

}  // namespace qv
