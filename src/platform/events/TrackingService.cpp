/*
 * Stands in for a tracking service by writing to the event log. Start takes the mask of automatic
 * events and reports install and start; destruction reports the end, so the log must outlive this
 * object.
 */
#include "platform/events/TrackingService.h"

#include "platform/events/EventLog.h"

namespace qv {
namespace {

constexpr auto kService = "tracking";

class LocalTracking final : public TrackingService {
 public:
  explicit LocalTracking(EventLog& log) : log_(log) {}
  ~LocalTracking() override { TrackByItself(TrackingSettings::kAppEnd, "app_end"); }

  void Start(const TrackingSettings& settings) override {
    autoEvents_ = settings.autoEvents;
    // Must come before "app_start", whose line would make HasReports true.
    if (!log_.HasReports(kService)) TrackByItself(TrackingSettings::kAppInstall, "app_install");
    TrackByItself(TrackingSettings::kAppStart, "app_start");
  }

  void Track(std::string_view name, const Parameters& properties) override { log_.Write(kService, name, properties); }

 private:
  void TrackByItself(TrackingSettings::AutoEvent event, std::string_view name) {
    // A mask of 33 lets install (32) and start (1) through, but not end (2). Before Start it is 0,
    // so nothing passes.
    if (autoEvents_ & event) log_.Write(kService, name);
  }

  EventLog& log_;
  int autoEvents_ = 0;
};

}  // namespace

std::shared_ptr<TrackingService> MakeLocalTracking(EventLog& log) { return std::make_shared<LocalTracking>(log); }

}  // namespace qv
