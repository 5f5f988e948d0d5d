#include "game/services/time/GetNTPTime.h"

#include <chrono>
#include <future>
#include <thread>

#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/net/TimeProtocol.h"

namespace qv {
namespace {

constexpr int kTimeoutSeconds = 3;

}  // namespace

Routine GetNTPTime::GetNetworkTime() {
  const std::string ntpServer = Platform::Get().ServiceKey("ntpServer");
  if (ntpServer.empty()) co_return;

  std::packaged_task<std::optional<DateTime>()> query(
      [ntpServer] { return QueryTimeServer(ntpServer, kTimeoutSeconds); });
  auto reply = query.get_future();
  // A name look-up cannot be interrupted, so nothing waits for the thread.
  std::thread(std::move(query)).detach();

  const auto hasReplied = [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  const Deadline timeout(kTimeoutSeconds, TimeBase::Real);
  co_await Until([&] { return hasReplied() || timeout.HasPassed(); });
  if (const std::optional<DateTime> time = hasReplied() ? reply.get() : std::nullopt) {
    networkTime = Platform::Get().Clock().ToLocal(*time);
    isInit = true;
  }
}

}  // namespace qv
