/*
 * Stands in for an attribution service by writing its reports to the event log. Start looks in
 * that log for earlier reports and, if there are none, has the scheduler run the install report,
 * which hands over a fixed attribution and then logs it. Events and ad revenue go straight to the
 * log.
 */
#include "platform/events/AttributionService.h"

#include "engine/scene/Scheduler.h"
#include "platform/events/EventLog.h"

namespace qv {
namespace {

constexpr auto kService = "attribution";
constexpr auto kNetwork = "Organic";

Parameters ParametersOf(const Revenue& revenue) {
  return {{"revenue", revenue.amount}, {"currency", revenue.currency}};
}

class LocalAttribution final : public AttributionService, public Object {
 public:
  explicit LocalAttribution(EventLog& log) : log_(log) {}

  void Start(const AttributionSettings& settings) override {
    // Any earlier line counts, so an event tracked before the first Start also rules out the
    // install report.
    if (log_.HasReports(kService)) return;
    onAttributionChanged_ = settings.onAttributionChanged;
    CallAfter(0, {this, &LocalAttribution::ReportInstall}, TimeBase::Real);
  }

  void TrackEvent(std::string_view tokenName, const std::optional<Revenue>& revenue) override {
    log_.Write(kService, tokenName, revenue ? ParametersOf(*revenue) : Parameters());
  }

  void TrackAdRevenue(std::string_view source, const Revenue& revenue) override {
    Parameters parameters = ParametersOf(revenue);
    parameters.emplace_back("source", source);
    log_.Write(kService, "ad_revenue", parameters);
  }

 private:
  void ReportInstall() {
    // The log line comes last: if the callback throws, no install is recorded here.
    onAttributionChanged_(Attribution{kNetwork});
    log_.Write(kService, "install", {{"network", kNetwork}});
  }

  EventLog& log_;
  Callback<const std::optional<Attribution>&> onAttributionChanged_;
};

}  // namespace

std::shared_ptr<AttributionService> MakeLocalAttribution(EventLog& log) {
  return std::make_shared<LocalAttribution>(log);
}

}  // namespace qv
