/*
 * Tells UTC time and the zone offset, either from the system or from a set time that moves on with
 * a supplied count of seconds.
 */
#include "platform/clock/WallClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace qv {

DateTime SystemClock::UtcNow() const {
  const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(sinceEpoch.count());
}

int SystemClock::UtcOffset(DateTime utc) const {
  const auto instant = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm local{};
  // The offset is that of the given instant, so daylight saving follows the date. If the
  // conversion fails, local time equals UTC.
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

VirtualClock::VirtualClock(DateTime utcNow, std::function<double()> seconds, int utcOffset)
    : seconds_(std::move(seconds)), utcOffset_(utcOffset) {
  Set(utcNow);
}

// Set to 12:00:00 when the source reads 5, the clock tells 12:00:30 when it reads 35.
DateTime VirtualClock::UtcNow() const { return setTo_.AddSeconds(seconds_() - setAt_); }

void VirtualClock::Set(DateTime utcNow) {
  setTo_ = utcNow;
  setAt_ = seconds_();
}

}  // namespace qv
