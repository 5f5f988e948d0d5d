#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace qv {

/// Asks the time server that the service key "ntpServer" names, once. The game's clock does not depend on it.
class GetNTPTime : public Component {
 public:
  void Start() override { StartRoutine(GetNetworkTime()); }

  /// Seconds from `networkTime` until that many hours after the start of its day.
  double GetRemainingTime(int extraHours) const {
    return networkTime.Date().AddHours(extraHours).SecondsSince(networkTime);
  }

  bool isInit = false;
  /// In the device's local time.
  DateTime networkTime;

 private:
  Routine GetNetworkTime();
};

}  // namespace qv
