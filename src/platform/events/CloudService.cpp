#include "platform/events/CloudService.h"

#include <exception>
#include <string>

#include "engine/scene/Scheduler.h"
#include "platform/events/EventLog.h"

namespace qv {
namespace {

constexpr auto kAnalytics = "analytics";
constexpr auto kCrashes = "crashes";

std::string DescribeCurrentException() {
  try {
    if (std::current_exception()) throw;
    return "terminated";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

class LocalCloud final : public CloudService, public Object {
 public:
  explicit LocalCloud(EventLog& log) : log_(log) {}
  ~LocalCloud() override {
    if (crashLog_ != &log_) return;
    std::set_terminate(formerHandler_);
    crashLog_ = nullptr;
  }

  void CheckAndFixDependencies(Callback<DependencyStatus> done) override {
    CallAfter(0, {this, [done] { done(DependencyStatus::Available); }}, TimeBase::Real);
  }

  // Nothing leaves the device, so nothing is held back until then.
  void EnableAnalyticsCollection() override {}

  void LogEvent(std::string_view name, const Parameters& parameters) override {
    log_.Write(kAnalytics, name, parameters);
  }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    log_.Write(kAnalytics, "user_property", {{name, value}});
  }

  void ReportUncaughtExceptionsAsFatal() override {
    if (!crashLog_) formerHandler_ = std::set_terminate(ReportCrash);
    crashLog_ = &log_;
  }

 private:
  static void ReportCrash() {
    std::set_terminate(formerHandler_);
    crashLog_->Write(kCrashes, "fatal", {{"message", DescribeCurrentException()}});
    formerHandler_();
  }

  static inline EventLog* crashLog_ = nullptr;
  static inline std::terminate_handler formerHandler_ = nullptr;

  EventLog& log_;
};

}  // namespace

std::shared_ptr<CloudService> MakeLocalCloud(EventLog& log) { return std::make_shared<LocalCloud>(log); }

}  // namespace qv
