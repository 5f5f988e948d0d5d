#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "platform/events/Parameter.h"

namespace qv {

class FileStore;
class WallClock;

/// Where the local reporting services write: one JSON line a report, in "events/<service>.jsonl".
class EventLog {
 public:
  /// A file that would grow beyond this replaces "<service>.1.jsonl", and a new one begins.
  static constexpr size_t kMaxFileBytes = 4 << 20;

  EventLog(FileStore& files, const WallClock& clock) : files_(files), clock_(clock) {}

  void Write(std::string_view service, std::string_view event, const Parameters& parameters = {});
  /// Whether the service has ever reported in this installation.
  bool HasReports(std::string_view service) const;

  /// With the event's name.
  Event<std::string_view> onWritten;

 private:
  size_t& SizeOf(const std::string& file);

  FileStore& files_;
  const WallClock& clock_;
  std::map<std::string, size_t> sizes_;
};

}  // namespace qv
