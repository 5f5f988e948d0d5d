#pragma once

#include <string>

#include "platform/remote/RemoteValueHost.h"

namespace qv {

class FileStore;
class WallClock;
struct DeviceInfo;

/// Serves the packed site's values with a season always running, under those of the data folder's own file.
class LocalValueHost final : public RemoteValueHost {
 public:
  /// `tester` is the device to list as a tester, by the id it has at each request; null for none.
  LocalValueHost(const FileStore& files, const WallClock& clock, const DeviceInfo* tester);

  void Request(double timeoutSeconds, Callback<const RemoteAnswer&> answer) override;

 private:
  RemoteValues OwnValues() const;
  RemoteValues Overrides() const;

  const FileStore& files_;
  const WallClock& clock_;
  const DeviceInfo* tester_;
};

}  // namespace qv
