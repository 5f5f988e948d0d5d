/*
 * Answers in place of a web server and a time server, without any network: one fixed path gives
 * the clock's time as JSON, and other paths are decoded and looked up in the content below
 * "site/".
 */
#include "platform/net/LocalSite.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/assets/Content.h"
#include "platform/clock/WallClock.h"

namespace qv {
namespace {

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Without two hex digits after it, a '%' is kept as it stands: "%41" becomes "A", while "%4"
    // and "%4g" stay as they are.
    const bool isEscape =
        text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    decoded += isEscape ? static_cast<char>(byte) : text[i];
    if (isEscape) i += 2;
  }
  return decoded;
}

}  // namespace

WebAnswer AnswerFromLocalSite(std::string_view path, const WallClock& clock) {
  std::optional<std::string> body =
      path == kServerTimePath
          ? fmt::format(R"({{"timestamp": "{}Z"}})", clock.UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fff"))
          : Content::Read("site/" + PercentDecoded(path));
  if (!body) return {.error = "HTTP status 404", .status = 404};
  return {.status = 200, .body = std::move(*body)};
}

TimePacket AnswerTimeFromLocalSite(const WallClock& clock) { return WriteTimeReply(clock.UtcNow()); }

}  // namespace qv
