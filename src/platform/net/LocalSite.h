#pragma once

#include <string_view>

#include "platform/net/TimeProtocol.h"
#include "platform/net/WebRequest.h"

namespace qv {

class WallClock;

inline constexpr std::string_view kServerTimePath = "getServerTime";

/// What a web server with the packed site would answer. `path` is relative to the site, and percent-encoded.
WebAnswer AnswerFromLocalSite(std::string_view path, const WallClock& clock);
/// What its time server would answer, by the network time protocol.
TimePacket AnswerTimeFromLocalSite(const WallClock& clock);

}  // namespace qv
