/*
 * Gets the host's time and hands it on as UTC. GetServerTime starts the Request routine, which
 * waits for the web answer, has ReadServerTime take the timestamp out of its JSON and
 * ParseTimestamp turn that into a DateTime, then calls one of the two callbacks. A failed request,
 * bad JSON and an unreadable time all end as an empty optional, and so in onFailed.
 */
#include "game/services/time/ServerTimeFetcher.h"

#include <regex>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/net/LocalSite.h"
#include "platform/net/Network.h"

namespace qv {
namespace {

constexpr RequestLimits kLimits{.maxBytes = 4096};
constexpr std::size_t kLongestTimestamp = 64;

struct ServerTimeResponse {
  std::string timestamp;
  QV_FIELDS(timestamp)
};

std::optional<DateTime> ReadServerTime(const WebAnswer& answer) {
  if (!answer.Succeeded()) {
    Log::Warning("Request error: {}", answer.error);
    return std::nullopt;
  }
  ServerTimeResponse response;
  if (const JsonResult result = FromJson(answer.body, response); !result) {
    Log::Warning("Parse error: {}", Join(result.problems, "; "));
    return std::nullopt;
  }
  return ParseTimestamp(response.timestamp, Platform::Get().Clock());
}

}  // namespace

std::optional<DateTime> ParseTimestamp(std::string_view text, const WallClock& clock) {
  if (text.size() > kLongestTimestamp) return std::nullopt;
  // The offset must follow a colon and digits, so the hyphens of a bare date are not taken for its
  // sign.
  static const std::regex kWithOffset(R"((.+:[\d.]+)([+-])([01]\d):?([0-5]\d)?)");
  const std::string whole(Trim(text));
  std::smatch parts;
  const bool hasOffset = std::regex_match(whole, parts, kWithOffset);
  const std::optional<DateTime> time = DateTime::Parse(hasOffset ? parts.str(1) : whole);
  if (!time || whole.ends_with('Z')) return time;
  if (!hasOffset) return clock.ToUtc(*time);
  const int minutes = std::stoi(parts[3]) * 60 + (parts[4].matched ? std::stoi(parts[4]) : 0);
  // UTC is the local time less its offset, hence the turned sign: 10:00:00+02:00 gives 120
  // minutes, so -7200 seconds and 08:00:00.
  return time->AddSeconds((parts[2] == "+" ? -60 : 60) * minutes);
}

void ServerTimeFetcher::GetServerTime(Callback<DateTime> onSuccess, Action onFailed) {
  // Ends the wait for an earlier request, whose callbacks then do not run.
  waitCoroutine.Stop();
  waitCoroutine = StartRoutine(Request(std::move(onSuccess), std::move(onFailed)));
}

Routine ServerTimeFetcher::Request(Callback<DateTime> onSuccess, Action onFailed) {
  const WebRequestPtr request = Platform::Get().Net().Get(kServerTimePath, kLimits);
  co_await Until([&] { return request->IsDone(); });
  if (const std::optional<DateTime> time = ReadServerTime(request->Answer())) {
    onSuccess(*time);
  } else {
    onFailed();
  }
}

}  // namespace qv
