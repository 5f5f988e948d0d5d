#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/DateTime.h"

namespace qv {

inline constexpr std::size_t kTimePacketBytes = 48;
using TimePacket = std::array<std::uint8_t, kTimePacketBytes>;

/// The transmit time of a reply, in UTC and to the millisecond.
DateTime ReadTimeReply(std::span<const std::uint8_t, kTimePacketBytes> reply);
/// What a time server that reads `utc` from its clock sends back: a server's reply, with the time as it was sent.
TimePacket WriteTimeReply(DateTime utc);

/// Asks a time server by the network time protocol. `server` is a name or an address, with ":port" when it is not
/// the usual one ("[::1]:1230" for an IPv6 address). It blocks; none when no whole reply comes in time.
std::optional<DateTime> QueryTimeServer(const std::string& server, int timeoutSeconds);

}  // namespace qv
