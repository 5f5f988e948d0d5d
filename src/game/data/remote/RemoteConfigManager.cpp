/*
 * Loads the tuning values into the manager's static fields, from the built-in defaults or from the
 * remote service. Both routes go through one Reader, which looks up each key and converts its text
 * to the field's type. A fetch ends in FetchComplete, which tells the listener and then acts on
 * the service's own status. Since the fields are static, each load overwrites what the previous
 * one left.
 */
#include "game/data/remote/RemoteConfigManager.h"

#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/UserSegment.h"
#include "platform/Platform.h"
#include "platform/remote/RemoteValueService.h"

namespace qv {
namespace {

using Manager = RemoteConfigManager;

constexpr auto kDefaultsPath = "Remote/defaults.json";
constexpr FetchSettings kFetchSettings{.timeoutSeconds = 5, .minimumIntervalSeconds = 6};

RemoteValueService& Service() { return Platform::Get().Remote(); }

// Owns its copy of the values, because looking up an absent key inserts an empty entry.
class Reader {
 public:
  explicit Reader(RemoteValues values) : values_(std::move(values)) {}

  // Takes the text as it is, even when empty, whereas the other two overloads keep the earlier
  // value if theirs cannot be parsed.
  void Read(const char* key, std::string& text) { text = values_[key]; }
  void Read(const char* key, bool& flag) { flag = ParseBool(values_[key]).value_or(flag); }

  template <class Record>
  void Read(const char* key, Record& record) {
    // Parsed into a new record, so that a half-read value never reaches the live one and no field
    // lingers from the earlier record.
    Record fresh;
    const JsonResult result = FromJson(values_[key], fresh);
    // A parse that succeeds but lists problems is refused as well.
    if (result && result.problems.empty()) {
      record = std::move(fresh);
    } else {
      Log::Warning("The remote value {} is ignored: {}", key, Join(result.problems, "; "));
    }
  }

 private:
  RemoteValues values_;
};

/// The values that the game clock does its bookkeeping by.
void ReadCalendarValues(Reader& values) {
  values.Read(Keys::ConfigNewSeasonalEvent, Manager::configNewSeasonalEvent);
  values.Read(Keys::ConfigAds, Manager::configAds);
  values.Read(Keys::ConfigDailyLogin, Manager::configDailyLogin);
  values.Read(Keys::ConfigOnlineBonus, Manager::configOnlineBonus);
  values.Read(Keys::ConfigTimeZone, Manager::configTimeZone);
}

/// The values that paid users have variants of.
void ReadSongValues(Reader& values, bool isPaid) {
  values.Read(isPaid ? Keys::ConfigTutorialSongPaid : Keys::ConfigTutorialSong, Manager::configTutorialSong);
  values.Read(isPaid ? Keys::ConfigArenaSongPaid : Keys::ConfigArenaSong, Manager::configArenaSong);
  values.Read(isPaid ? Keys::ConfigSoloSongPaid : Keys::ConfigSoloSong, Manager::configSoloSong);
  values.Read(isPaid ? Keys::ConfigStartSongPaid : Keys::ConfigStartSong, Manager::configStartSong);
  values.Read(isPaid ? Keys::ConfigNewSongPaid : Keys::ConfigNewSong, Manager::configNewSong);
}

// Fills each field that has a key, so a new key needs its line here or in one of the two helpers
// above. The tutorial text is split at "-": "1-2-3" would give three entries.
void ReadAll(Reader values, bool isPaid) {
  ReadCalendarValues(values);
  ReadSongValues(values, isPaid);
  values.Read(Keys::ConfigTester, Manager::configTester);
  values.Read(Keys::ConfigRating, Manager::configRating);
  values.Read(Keys::ConfigGuide, Manager::configNewGuideData);
  values.Read(Keys::ConfigBot, Manager::configBot);
  values.Read(Keys::ConfigSimpleBot, Manager::configSimpleBot);
  values.Read(Keys::ConfigAdTicket, Manager::configAdTicket);
  values.Read(Keys::ConfigNewCard, Manager::configNewCard);
  values.Read(Keys::ConfigSongBundle, Manager::configSongBundle);
  values.Read(Keys::ConfigCoin, Manager::configCoin);
  values.Read(Keys::ConfigCancelPVP, Manager::configCancelPvp);
  values.Read(Keys::ConfigOfferFutureCard, Manager::configOfferFutureCard);
  values.Read(Keys::ConfigHardSong, Manager::configHardSong);
  values.Read(Keys::ConfigLeagueData, Manager::configLeagueData);
  values.Read(Keys::ConfigSnapNote, Manager::configSnapNote);
  values.Read(Keys::ConfigIAPRemoveAds, Manager::configIAPRemoveAds);
  values.Read(Keys::ConfigTutorialSongBundle, Manager::configTutorialSongBundle);
  // The host has no say in this one.
  Manager::configTutorial = Split(Manager::GetDefaultData()[Keys::ConfigTutorial], '-');
}

}  // namespace

RemoteValues RemoteConfigManager::GetDefaultData() {
  // Parsed on the first call and kept. Callers get a copy, which they may merge or index without
  // touching the original. If parsing throws, nothing is kept and the next call tries again.
  static const RemoteValues kDefaults = [] {
    auto values = ParseRemoteValues(Content::Read(kDefaultsPath).value_or(""));
    if (!values)
      throw std::runtime_error("The game's content is damaged: " + Content::PathOf(kDefaultsPath) + " cannot be read.");
    return *values;
  }();
  return kDefaults;
}

void RemoteConfigManager::SetupDefaultConfigs() {
  Service().SetDefaults(GetDefaultData());
  Service().SetFetchSettings(kFetchSettings);
}

void RemoteConfigManager::SetupDefaultAfterTimeoutRemoteConfig() {
  // Uses the plain song keys even for a paid user, so SetRemoteConfigForPaidUser has to come later
  // to put the paid songs back.
  ReadAll(Reader(GetDefaultData()), /*isPaid=*/false);
  acquisitionSegment = kOrganicSegment;
}

void RemoteConfigManager::SetupRemoteConfigs() {
  ReadAll(Reader(Service().Values()), IsPaidUser());
  // Only after the fields are filled, as the clock works from the calendar values among them.
  // There may be no clock yet.
  if (CountdownManager* clock = CountdownManager::Find()) {
    clock->InitQuest();
    clock->InitTimeDailyReward();
  }
}

void RemoteConfigManager::SetRemoteConfigForPaidUser() {
  // The service has no defaults yet when the cloud start-up has failed.
  RemoteValues values = Service().Values();
  // Merging keeps the entries already present, so the service's values win and the defaults fill
  // only the gaps.
  values.merge(GetDefaultData());
  Reader reader(std::move(values));
  // Changes the five song fields alone; the other fields and the segment stay as they were.
  ReadSongValues(reader, /*isPaid=*/true);
}

void RemoteConfigManager::FetchData(Action onSuccess) {
  // There is room for one callback: a second call before the first fetch ends replaces the first
  // caller's.
  mFetchSuccessCallback = std::move(onSuccess);
  Service().Fetch(/*maxAgeSeconds=*/0, {this, &RemoteConfigManager::FetchComplete});
}

// Works in two steps: the outcome of this fetch is logged and passed on, then the service's status
// decides what is loaded. Pending and Throttled load nothing and leave the success callback
// uncalled.
void RemoteConfigManager::FetchComplete(FetchOutcome outcome) {
  Log::Info("FetchComplete");
  switch (outcome) {
    case FetchOutcome::Canceled:
      Log::Info("Fetch canceled.");
      break;
    case FetchOutcome::Faulted:
      Log::Info("Fetch encountered an error.");
      SetupDefaultAfterTimeoutRemoteConfig();
      break;
    case FetchOutcome::Completed:
      Log::Info("Fetch completed successfully!");
      break;
  }
  // Comes before the status is handled. After a fault the listener already finds the defaults in
  // place, but after a first success isInit is still false.
  onFetchEnded(outcome);

  const FetchInfo info = Service().Info();
  switch (info.status) {
    case FetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
    case FetchStatus::Success:
      Service().FetchAndActivate({this, [] { SetupRemoteConfigs(); }});
      Log::Info("Remote data loaded and ready (last fetch time {})", info.fetchTime.ToString());
      isInit = true;
      SetupDefaultAfterTimeoutRemoteConfig();
      mFetchSuccessCallback();
      break;
    case FetchStatus::Throttled:
      Log::Info("Fetch throttled until {}", info.throttleEnd.ToString());
      break;
    case FetchStatus::Error:
      SetupDefaultAfterTimeoutRemoteConfig();
      Log::Info("Fetch failed for unknown reason");
      break;
  }
}

}  // namespace qv
