#pragma once

#include <functional>

#include "engine/core/DateTime.h"

namespace qv {

/// The device's calendar time and time zone.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// The seconds that local time is ahead of UTC at that instant.
  virtual int UtcOffset(DateTime utc) const = 0;

  DateTime LocalNow() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime utc) const { return utc.AddSeconds(UtcOffset(utc)); }
  DateTime ToUtc(DateTime local) const { return local.AddSeconds(-UtcOffset(local.AddSeconds(-UtcOffset(local)))); }
};

class SystemClock final : public WallClock {
 public:
  DateTime UtcNow() const override;
  int UtcOffset(DateTime utc) const override;
};

/// Runs on a given source of seconds instead of the machine's time, in a fixed zone, so that a run can be repeated.
class VirtualClock final : public WallClock {
 public:
  VirtualClock(DateTime utcNow, std::function<double()> seconds, int utcOffset = 0);

  DateTime UtcNow() const override;
  int UtcOffset(DateTime) const override { return utcOffset_; }
  /// Moves the hands; the source of seconds is not touched.
  void Set(DateTime utcNow);

 private:
  std::function<double()> seconds_;
  int utcOffset_;
  DateTime setTo_;
  double setAt_ = 0;
};

}  // namespace qv
