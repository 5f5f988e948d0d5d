/*
 * Answers a request for remote values from local files, before Request returns. The data folder's
 * values win over the packed site's, whose seasons are first extended around the current time, and
 * the tester's id is added last.
 */
#include "platform/remote/LocalValueHost.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "platform/clock/WallClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/files/FileStore.h"
#include "platform/remote/SeasonCalendar.h"

namespace qv {
namespace {

constexpr auto kSeasonsKey = "config_new_seasonal_event";
constexpr auto kTesterKey = "config_tester";

}  // namespace

LocalValueHost::LocalValueHost(const FileStore& files, const WallClock& clock, const DeviceInfo* tester)
    : files_(files), clock_(clock), tester_(tester) {}

void LocalValueHost::Request(double /*timeoutSeconds*/, Callback<const RemoteAnswer&> answer) {
  RemoteValues values = Overrides();
  // merge skips keys that are there already, so the overrides must be the map merged into.
  values.merge(OwnValues());
  if (tester_) {
    std::string& testers = values[kTesterKey];
    // Extends a list from either file: "a" becomes "a,id", and a missing or empty one just "id".
    testers += (testers.empty() ? "" : ",") + tester_->id;
  }
  answer({.kind = RemoteAnswer::Kind::Values, .values = std::move(values)});
}

RemoteValues LocalValueHost::OwnValues() const {
  const std::string text = Content::Read(std::string("site/") + kRemoteValuesFile).value_or("");
  RemoteValues values = ParseRemoteValues(text).value_or(RemoteValues());
  if (const auto seasons = values.find(kSeasonsKey); seasons != values.end()) {
    seasons->second = SeasonCalendar(seasons->second, clock_.UtcNow());
  }
  return values;
}

RemoteValues LocalValueHost::Overrides() const {
  // A file that cannot be read counts as an empty object, so the warning is kept for text that
  // does not parse.
  const auto values = ParseRemoteValues(files_.Read(kRemoteValuesFile).value_or("{}"));
  if (!values) Log::Warning("{} is ignored: it is not a JSON object", files_.PathOf(kRemoteValuesFile));
  return values.value_or(RemoteValues());
}

}  // namespace qv
