#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "platform/remote/RemoteValueHost.h"
#include "platform/remote/RemoteValues.h"

namespace qv {

class WallClock;

struct FetchSettings {
  double timeoutSeconds = 60;
  /// `FetchAndActivate` does not ask the host again within this time of its last answer.
  double minimumIntervalSeconds = 0;
};

enum class FetchStatus { Pending, Success, Throttled, Error };

/// About the latest fetch. Times are in UTC.
struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  /// Of the latest one that succeeded.
  DateTime fetchTime;
  DateTime throttleEnd;
};

/// Values by key: the host's once they are fetched and activated, and the registered defaults for the rest.
class RemoteValueService : public Object {
 public:
  RemoteValueService(std::unique_ptr<RemoteValueHost> host, const WallClock& clock);

  void SetDefaults(RemoteValues defaults) { defaults_ = std::move(defaults); }
  void SetFetchSettings(FetchSettings settings) { settings_ = settings; }

  /// Asks the host, unless its last answer is younger than `maxAgeSeconds`. `done` comes in a later frame.
  void Fetch(double maxAgeSeconds, Callback<FetchOutcome> done);
  void FetchAndActivate(Callback<FetchOutcome> done);
  /// Makes the fetched values the active ones.
  void Activate() { active_ = fetched_; }
  const FetchInfo& Info() const { return info_; }

  RemoteValues Values() const;
  /// Empty for an unknown key.
  std::string GetText(std::string_view key) const;

 private:
  void Deliver(Callback<FetchOutcome> done, FetchOutcome outcome);
  FetchOutcome Take(const RemoteAnswer& answer);

  std::unique_ptr<RemoteValueHost> host_;
  const WallClock& clock_;
  FetchSettings settings_;
  FetchInfo info_;
  RemoteValues defaults_;
  RemoteValues fetched_;
  RemoteValues active_;
};

}  // namespace qv
