#include "game/services/time/GetNTPTime.h"

#include <chrono>
#include <future>

#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/events/EventLog.h"
#include "platform/net/Network.h"

namespace qv {
namespace {

constexpr int kTimeoutSeconds = 3;
/// Asked when the deployment names no time server of its own.
constexpr auto kPublicTimePool = "pool.ntp.org";
constexpr auto kEventService = "time";
constexpr auto kTimeFormat = "yyyy-MM-ddTHH:mm:ss.fff";

/// Who answers: the packed site's own host, or a time server on the network. A web host on this machine, as in a
/// test, is asked itself rather than the public pool, so that nothing leaves the machine.
std::string TimeSource(Platform& platform) {
  if (platform.Options().host.empty()) return "local host";
  if (std::string server = platform.ServiceKey("ntpServer"); !server.empty()) return server;
  const std::string local = platform.Net().HostOnThisMachine();
  return local.empty() ? kPublicTimePool : local;
}

}  // namespace

Routine GetNTPTime::GetNetworkTime() {
  Platform& platform = Platform::Get();
  const std::string source = TimeSource(platform);
  const bool isOnline = platform.Net().IsReachable();
  std::future<std::optional<DateTime>> reply = platform.Net().AskTime(source, kTimeoutSeconds);

  const auto hasReplied = [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  const Deadline timeout(kTimeoutSeconds, TimeBase::Real);
  co_await Until([&] { return hasReplied() || timeout.HasPassed(); });
  const std::optional<DateTime> time = hasReplied() ? reply.get() : std::nullopt;

  const WallClock& clock = platform.Clock();
  isInit = time.has_value();
  networkTime = clock.ToLocal(time.value_or(clock.UtcNow()));
  if (time) {
    platform.Events().Write(kEventService, "network_time",
                            {{"source", source},
                             {"utc", time->ToString(kTimeFormat)},
                             {"aheadOfDeviceSeconds", time->SecondsSince(clock.UtcNow())}});
  } else {
    platform.Events().Write(kEventService, "network_time_failed",
                            {{"source", source},
                             {"reason", isOnline ? "no answer" : "offline"},
                             {"deviceUtc", clock.UtcNow().ToString(kTimeFormat)}});
  }
}

}  // namespace qv
