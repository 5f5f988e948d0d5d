/*
 * Lets a script choose how the test store and the placeholder ads answer, and ask whether a named
 * event has been written. One hook subscribes to the event log before the game starts and fills a
 * shared set; another empties that set before an input command, so the condition sees only what
 * came after it.
 */
#include <set>

#include "drive/Command.h"
#include "engine/core/Enum.h"
#include "platform/Platform.h"
#include "platform/ads/PlaceholderAds.h"
#include "platform/events/EventLog.h"
#include "platform/store/TestStore.h"

namespace qv::drive {
namespace {

/// What any service has reported since the last input command began.
std::set<std::string> recentEvents;

void SetStore(Session& session, Arguments& args) {
  // Every word offered here must name a Mode, because the parsed value is dereferenced without a
  // test.
  const auto mode = *ParseEnum<TestStore::Mode>(args.OneOf({"ok", "fail", "ask"}));
  // The word is parsed now, but the store is looked up only when the callback runs. The reference
  // cast throws std::bad_cast if the platform has another kind of store.
  session.OnceReady([mode] { dynamic_cast<TestStore&>(Platform::Get().Store()).mode = mode; });
}

void SetAds(Session& session, Arguments& args) {
  const auto mode = *ParseEnum<PlaceholderAds::Mode>(args.OneOf({"watch", "close", "none", "ask"}));
  session.OnceReady([mode] { dynamic_cast<PlaceholderAds&>(Platform::Get().Ads()).SetMode(mode); });
}

void WatchEvents(Session&) {
  recentEvents.clear();
  Platform::Get().Events().onWritten.AddListener(Unowned([](std::string_view name) { recentEvents.emplace(name); }));
}

Probe EventReported(Session&, Arguments& args) {
  return [name = args.Text()] {
    Finding finding{.holds = recentEvents.contains(name), .detail = "reported:"};
    // Lists the whole set, in sorted order and without repeats, so that a failed expectation shows
    // what came instead.
    for (const std::string& event : recentEvents) finding.detail += " " + event;
    return finding;
  };
}

const Command kSetStore({"set store", "ok|fail|ask", SetStore, CommandKind::World});
const Command kSetAds({"set ads", "watch|close|none|ask", SetAds, CommandKind::World});
const Condition kEvent({"event", "NAME", EventReported});
const Hook kWatchEvents({Moment::BeforeStart, WatchEvents});
const Hook kForgetEvents({Moment::BeforeInputCommand, [](Session&) { recentEvents.clear(); }});

}  // namespace
}  // namespace qv::drive
