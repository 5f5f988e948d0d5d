#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace qv {

/// Asks for the time by the network time protocol, once: the packed site's host answers it, and with a web host the
/// time server that the service key "ntpServer" names, or else a public pool (or the host's machine, when the host
/// runs on this one). The game's clock does not depend on it; what
/// it heard goes to the event log.
class GetNTPTime : public Component {
 public:
  void Start() override { StartRoutine(GetNetworkTime()); }

  /// Seconds from `networkTime` until that many hours after the start of its day.
  double GetRemainingTime(int extraHours) const {
    return networkTime.Date().AddHours(extraHours).SecondsSince(networkTime);
  }

  /// Whether a time server answered.
  bool isInit = false;
  /// In the device's local time; the device's own time when no server answered.
  DateTime networkTime;

 private:
  Routine GetNetworkTime();
};

}  // namespace qv
