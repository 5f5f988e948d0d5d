/*
 * Stands in for the cloud platform by writing events and user properties to one log file and crash
 * messages to another. The dependency check answers through the scheduler and finds everything
 * available. Crash messages are written only once ReportUncaughtExceptionsAsFatal has been called.
 */
#include "platform/events/CloudService.h"

#include "engine/scene/Scheduler.h"
#include "platform/events/EventLog.h"

namespace qv {
namespace {

constexpr auto kAnalytics = "analytics";
constexpr auto kCrashes = "crashes";

class LocalCloud final : public CloudService, public Object {
 public:
  explicit LocalCloud(EventLog& log) : log_(log) {}

  void CheckAndFixDependencies(Callback<DependencyStatus> done) override {
    // The lambda holds its own copy of the callback, since the parameter is gone when Start-up
    // code has returned.
    CallAfter(0, {this, [done] { done(DependencyStatus::Available); }}, TimeBase::Real);
  }

  // Nothing leaves the device, so nothing is held back until then.
  void EnableAnalyticsCollection() override {}

  void LogEvent(std::string_view name, const Parameters& parameters) override {
    log_.Write(kAnalytics, name, parameters);
  }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    // The property's name becomes the parameter's key, so "level" and "5" give {"level":"5"}.
    log_.Write(kAnalytics, "user_property", {{name, value}});
  }

  void ReportUncaughtExceptionsAsFatal() override { reportsCrashes_ = true; }

  void OnUncaughtException(std::string_view message) override {
    // A message that comes before reporting is switched on is dropped.
    if (reportsCrashes_) log_.Write(kCrashes, "fatal", {{"message", message}});
  }

 private:
  EventLog& log_;
  bool reportsCrashes_ = false;
};

}  // namespace

std::shared_ptr<CloudService> MakeLocalCloud(EventLog& log) { return std::make_shared<LocalCloud>(log); }

}  // namespace qv
