#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "platform/events/Parameter.h"

namespace qv {

class EventLog;

enum class DependencyStatus { Available, UnavailableOther };

/// The cloud platform, which carries the first analytics service and the crash reports.
class CloudService {
 public:
  virtual ~CloudService() = default;

  virtual void CheckAndFixDependencies(Callback<DependencyStatus> done) = 0;

  virtual void EnableAnalyticsCollection() = 0;
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

  virtual void ReportUncaughtExceptionsAsFatal() = 0;
  /// The frame loop tells of one that is about to end the game.
  virtual void OnUncaughtException(std::string_view message) = 0;
};

/// Writes "analytics" and "crashes" to the log, and has nothing that could be missing.
std::shared_ptr<CloudService> MakeLocalCloud(EventLog& log);

}  // namespace qv
