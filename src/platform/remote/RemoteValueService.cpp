/*
 * Fetches values from a host and looks them up with defaults behind them. Fetch either settles the
 * outcome from `info_` or asks the host, whose answer Take records; both ways end in Deliver.
 * Fetched values stay apart from the active ones until Activate copies them, so lookups do not
 * change in the middle of a fetch.
 */
#include "platform/remote/RemoteValueService.h"

#include <utility>

#include "engine/scene/Scheduler.h"
#include "platform/clock/WallClock.h"

namespace qv {

RemoteValueService::RemoteValueService(std::unique_ptr<RemoteValueHost> host, const WallClock& clock)
    : host_(std::move(host)), clock_(clock) {}

void RemoteValueService::Fetch(double maxAgeSeconds, Callback<FetchOutcome> done) {
  const DateTime now = clock_.UtcNow();
  const double age = now.SecondsSince(info_.fetchTime);
  // A negative age, after the clock was set back, does not count as fresh. With a `maxAgeSeconds`
  // of 0 no success is fresh enough.
  if (info_.status == FetchStatus::Success && age >= 0 && age < maxAgeSeconds) {
    Deliver(std::move(done), FetchOutcome::Completed);
  } else if (info_.status == FetchStatus::Throttled && now < info_.throttleEnd) {
    Deliver(std::move(done), FetchOutcome::Faulted);
  } else {
    // Set before the request, since the host may answer before it returns; set afterwards, it
    // would overwrite the status from Take.
    info_.status = FetchStatus::Pending;
    host_->Request(settings_.timeoutSeconds,
                   {this, [this, done](const RemoteAnswer& answer) { Deliver(done, Take(answer)); }});
  }
}

void RemoteValueService::FetchAndActivate(Callback<FetchOutcome> done) {
  Fetch(settings_.minimumIntervalSeconds, {this, [this, done](FetchOutcome outcome) {
                                             // Runs whatever the outcome: after a failure it
                                             // activates the values of the last successful fetch,
                                             // or none if there was no such fetch.
                                             Activate();
                                             done(outcome);
                                           }});
}

RemoteValues RemoteValueService::Values() const {
  RemoteValues values = active_;
  // insert leaves existing keys alone, so a default only fills a gap.
  values.insert(defaults_.begin(), defaults_.end());
  return values;
}

std::string RemoteValueService::GetText(std::string_view key) const {
  for (const RemoteValues* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

void RemoteValueService::Deliver(Callback<FetchOutcome> done, FetchOutcome outcome) {
  // Goes through the scheduler even when the outcome is known at once, so `done` does not run
  // inside Fetch.
  CallAfter(0, {this, [done = std::move(done), outcome] { done(outcome); }}, TimeBase::Real);
}

FetchOutcome RemoteValueService::Take(const RemoteAnswer& answer) {
  switch (answer.kind) {
    case RemoteAnswer::Kind::Values:
      fetched_ = answer.values;
      info_.status = FetchStatus::Success;
      info_.fetchTime = clock_.UtcNow();
      return FetchOutcome::Completed;
    case RemoteAnswer::Kind::Throttled:
      info_.status = FetchStatus::Throttled;
      info_.throttleEnd = clock_.UtcNow().AddSeconds(answer.retryAfterSeconds);
      return FetchOutcome::Faulted;
    case RemoteAnswer::Kind::Error:
      info_.status = FetchStatus::Error;
      return FetchOutcome::Faulted;
    case RemoteAnswer::Kind::Canceled:
      // The status stays Pending, which lets the next Fetch ask the host again.
      return FetchOutcome::Canceled;
  }
  return FetchOutcome::Faulted;
}

}  // namespace qv
