#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/data/remote/RemoteRecords.h"
#include "platform/remote/RemoteValues.h"

namespace qv {

/// The tuning that can change without a new version of the game: the built-in defaults from start-up on, replaced by
/// the host's values once they arrive. A record is replaced whole, so keep no pointer into one across frames.
class RemoteConfigManager : public Object {
 public:
  static inline ConfigAds configAds;
  static inline std::string configStartSong;
  static inline ConfigNewGuideData configNewGuideData;
  static inline std::string configTester;
  static inline std::string configRating;
  static inline ConfigArenaSong configArenaSong;
  static inline ConfigNewSeasonalEvent configNewSeasonalEvent;
  /// The running season, which the game clock chooses.
  static inline std::optional<SeasonalEventData> seasonalEventData;
  static inline ConfigDailyLogin configDailyLogin;
  static inline ConfigOnlineBonus configOnlineBonus;
  static inline std::string configBot;
  static inline std::string configTutorialSong = "602";
  static inline ConfigSimpleBot configSimpleBot;
  static inline std::vector<std::string> configTutorial;
  static inline ConfigAdTicket configAdTicket;
  static inline ConfigNewSong configNewSong;
  static inline ConfigNewCard configNewCard;
  static inline ConfigSongBundle configSongBundle;
  static inline ConfigCancelPVP configCancelPvp;
  static inline ConfigTimeZone configTimeZone;
  static inline ConfigCoin configCoin;
  static inline ConfigOfferFutureCard configOfferFutureCard;
  static inline std::string configHardSong;
  static inline ConfigLeagueData configLeagueData;
  static inline bool configSnapNote = false;
  static inline std::string configSoloSong;
  static inline ConfigIAPRemoveAds configIAPRemoveAds;
  static inline SongBundleData configTutorialSongBundle;
  static inline std::string acquisitionSegment;

  /// A fetch has succeeded in this run.
  bool isInit = false;
  /// Tells the cloud start-up that a fetch has ended, and how.
  Callback<FetchOutcome> onFetchEnded;

  static RemoteValues GetDefaultData();
  /// Registers the defaults and the fetch settings with the service.
  static void SetupDefaultConfigs();
  /// Fills every field from the built-in defaults.
  static void SetupDefaultAfterTimeoutRemoteConfig();
  /// Fills every field from the service's active values. An empty or invalid text leaves the earlier record.
  static void SetupRemoteConfigs();
  static void SetRemoteConfigForPaidUser();
  void FetchData(Action onSuccess);

  // Song lists are ids joined by ",".

  /// The first arena's songs for an unknown arena.
  static std::string GetUnlockSongByArena(std::string_view arenaID);
  /// From the first arena up to this one.
  static std::string GetAllAvailableSong(std::string_view arenaID);
  /// From this arena down to the first.
  static std::string GetAllSongSoloMode(std::string_view arenaID);
  /// Of all later arenas.
  static std::string GetRemainSongArena(std::string_view arenaID);
  static std::string GetAllSongArena();
  /// Whether the player has reached the song's arena, whose position goes to `arenaIndex` (-1 when none lists it).
  static bool CheckSongAvailable(int idSong, int& arenaIndex);
  /// Both are null when there is no such bundle.
  static const SongBundleData* GetRandomSongBundleData();
  static const SongBundleData* GetSongBundleData(int idSong);

  /// Hands the segment to `setUserProperty` as (name, value).
  static void SetAcquisitionSegment(const Callback<std::string_view, std::string_view>& setUserProperty);
  static std::string ResolveSegment(std::string_view source, std::string_view medium);
  /// From a JSON object of texts: the one for `acquisitionSegment`, else the one named "fallback", else `fallback`.
  static std::string GetValueBySegment(std::string_view json, std::string_view fallback);

 private:
  void FetchComplete(FetchOutcome outcome);

  Action mFetchSuccessCallback;
};

}  // namespace qv
