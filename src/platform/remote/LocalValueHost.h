#pragma once

#include <string>

#include "platform/remote/RemoteValueHost.h"

namespace qv {

class FileStore;
class WallClock;

/// Serves the packed site's values with a season always running, under those of the data folder's own file.
class LocalValueHost final : public RemoteValueHost {
 public:
  /// `testerId` is the device to list as a tester; empty for none.
  LocalValueHost(const FileStore& files, const WallClock& clock, std::string testerId);

  void Request(double timeoutSeconds, Callback<const RemoteAnswer&> answer) override;

 private:
  RemoteValues OwnValues() const;
  RemoteValues Overrides() const;

  const FileStore& files_;
  const WallClock& clock_;
  std::string testerId_;
};

}  // namespace qv
