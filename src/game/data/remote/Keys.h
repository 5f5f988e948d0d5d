/*
 * Holds the names under which values are looked up, both in what the service returns and in the
 * built-in defaults. The constants can be renamed freely, but a changed text no longer finds its
 * value unless both sources change with it.
 */
#pragma once

namespace qv {

/// The keys of the remote values.
struct Keys {
  static constexpr auto ConfigStartSong = "config_start_song";
  // Read in place of the plain key for paid users, into the same field. The arena, tutorial, new
  // and solo song keys are paired likewise.
  static constexpr auto ConfigStartSongPaid = "config_start_song_paid";
  static constexpr auto ConfigGuide = "config_guides";
  static constexpr auto ConfigTester = "config_tester";
  static constexpr auto ConfigRating = "config_rating";
  static constexpr auto ConfigArenaSong = "config_arena_song";
  static constexpr auto ConfigArenaSongPaid = "config_arena_song_paid";
  static constexpr auto ConfigNewSeasonalEvent = "config_new_seasonal_event";
  static constexpr auto ConfigAds = "config_ads";
  static constexpr auto ConfigDailyLogin = "config_daily_login";
  static constexpr auto ConfigOnlineBonus = "config_online_bonus";
  static constexpr auto ConfigBot = "config_bot";
  static constexpr auto ConfigTutorialSong = "config_tutorial_song";
  static constexpr auto ConfigTutorialSongPaid = "config_tutorial_song_paid";
  static constexpr auto ConfigSimpleBot = "config_simple_bot";
  // Read from the built-in defaults alone, so a value set on the host has no effect.
  static constexpr auto ConfigTutorial = "config_tutorial";
  static constexpr auto ConfigAdTicket = "config_ad_ticket";
  static constexpr auto ConfigNewSong = "config_new_song";
  static constexpr auto ConfigNewSongPaid = "config_new_song_paid";
  static constexpr auto ConfigNewCard = "config_new_card";
  static constexpr auto ConfigSongBundle = "config_song_bundle";
  static constexpr auto ConfigCancelPVP = "config_cancel_pvp";
  static constexpr auto ConfigTimeZone = "config_time_zone";
  static constexpr auto ConfigCoin = "config_coin";
  // The text differs from the constant's name, and the text is what must match the sources.
  static constexpr auto ConfigOfferFutureCard = "config_iap_feature_card";
  static constexpr auto ConfigHardSong = "config_hard_song";
  static constexpr auto ConfigLeagueData = "config_league";
  // Parsed as a flag, not as text or a JSON record.
  static constexpr auto ConfigSnapNote = "config_snap_note";
  static constexpr auto ConfigSoloSong = "config_solo_song";
  static constexpr auto ConfigSoloSongPaid = "config_solo_song_paid";
  static constexpr auto ConfigIAPRemoveAds = "config_iap_remove_ads";
  static constexpr auto ConfigTutorialSongBundle = "config_tutorial_song_bundle";
};

}  // namespace qv
