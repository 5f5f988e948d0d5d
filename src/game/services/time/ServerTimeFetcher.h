#pragma once

#include <optional>
#include <string_view>

#include "game/data/Outlets.h"
#include "game/framework/Singleton.h"

namespace qv {

class WallClock;

/// An ISO 8601 time as UTC. One without a zone is in the clock's local time.
std::optional<DateTime> ParseTimestamp(std::string_view text, const WallClock& clock);

/// Asks the host for the time, so that the device's clock cannot move the game's.
class ServerTimeFetcher : public SingletonMono<ServerTimeFetcher>, public ServerTimeSource {
 public:
  void Awake() override { Outlet<ServerTimeSource>::Connect(this); }
  void GetServerTime(Callback<DateTime> onSuccess, Action onFailed) override;

 private:
  Routine Request(Callback<DateTime> onSuccess, Action onFailed);

  RoutineHandle waitCoroutine;
};

}  // namespace qv
