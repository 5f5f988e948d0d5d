#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/DateTime.h"

namespace qv {

inline constexpr std::size_t kTimePacketBytes = 48;

/// The transmit time of a reply, in UTC and to the millisecond.
DateTime ReadTimeReply(std::span<const std::uint8_t, kTimePacketBytes> reply);

/// Asks a time server by the network time protocol. It blocks; none when no whole reply comes in time.
std::optional<DateTime> QueryTimeServer(const std::string& server, int timeoutSeconds, const std::string& port = "123");

}  // namespace qv
