#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct NewGuideData {
  int id = 0;
  /// The play count at which the hint shows.
  int gameplayCount = 0;
  std::string title;
  std::string description;
  QV_FIELDS(id, gameplayCount, title, description)
};

struct ConfigNewGuideData {
  std::string id;
  std::vector<NewGuideData> guideDatas;
  QV_FIELDS(id, guideDatas)
};

struct ArenaSongData {
  std::string id;
  /// Song ids joined by ",".
  std::string songUnlock;
  QV_FIELDS(id, songUnlock)
};

struct ConfigArenaSong {
  /// In the order of `ConfigArena`.
  std::vector<ArenaSongData> arenaSongs;
  QV_FIELDS(arenaSongs)
};

struct LevelSeasonalData {
  int level = 0;
  int exp = 0;
  std::string reward;
  QV_FIELDS(level, exp, reward)
};

struct SeasonalEventData {
  std::string id;
  int type = 0;
  std::string startTime;
  /// Hours.
  double duration = 0;
  std::string title;
  std::string description;
  int maxSeasonalQuest = 0;
  int numberAdditiveQuest = 0;
  /// Hours between top-ups.
  double countdownAdditiveQuest = 0;
  int numberDailyQuest = 0;
  std::vector<LevelSeasonalData> levels;
  QV_FIELDS(id, type, startTime, duration, title, description, maxSeasonalQuest, numberAdditiveQuest,
            countdownAdditiveQuest, numberDailyQuest, levels)
};

struct ConfigNewSeasonalEvent {
  std::vector<SeasonalEventData> lsSeasonals;
  QV_FIELDS(lsSeasonals)
};

struct ReturingUserData {
  /// Seconds away after which a player counts as returning.
  float timer = 0;
  /// The result screens that then show no interstitial.
  int countShowInter = 0;
  QV_FIELDS(timer, countShowInter)
};

struct ConfigAds {
  bool showAOA = false;
  std::string keyAOA;
  bool showBanner = false;
  std::string keyBanner;
  bool showInter = false;
  std::string keyInter;
  bool showRewarded = false;
  std::string keyRewarded;
  /// The play count up to which no interstitial shows.
  int countShowInterFirstPlay = 0;
  /// Seconds between interstitials.
  float timeInterval = 0;
  ReturingUserData returningUser;
  QV_FIELDS(showAOA, keyAOA, showBanner, keyBanner, showInter, keyInter, showRewarded, keyRewarded,
            countShowInterFirstPlay, timeInterval, returningUser)
};

struct DailyLoginRewardData {
  int ID = 0;
  /// Seven reward lists joined by ",".
  std::string Rewards;
  QV_FIELDS(ID, Rewards)
};

struct ConfigDailyLogin {
  std::vector<DailyLoginRewardData> DailyLoginRewards;
  QV_FIELDS(DailyLoginRewards)
};

struct OnlineBonusRewardData {
  std::string reward;
  /// Seconds online before the step opens.
  int countdown = 0;
  int type = 0;
  QV_FIELDS(reward, countdown, type)
};

struct PremiumBonusRewardData {
  std::string reward;
  /// The timed steps to claim before it opens.
  int progress = 0;
  int type = 0;
  QV_FIELDS(reward, progress, type)
};

struct OnlineBonusData {
  int id = 0;
  std::vector<OnlineBonusRewardData> dataRewards;
  std::vector<PremiumBonusRewardData> premiumBonus;
  QV_FIELDS(id, dataRewards, premiumBonus)
};

struct ConfigOnlineBonus {
  std::vector<OnlineBonusData> OnlineBonus;
  QV_FIELDS(OnlineBonus)
};

struct SimpleBotData {
  /// "<lowest>-<highest>".
  std::string trophyRange;
  int percentBot = 0;
  /// The bot's points for each of the player's.
  float deltaScore = 0;
  QV_FIELDS(trophyRange, percentBot, deltaScore)
};

struct ConfigSimpleBot {
  std::vector<SimpleBotData> SimpleBots;
  QV_FIELDS(SimpleBots)
};

struct AdTicketData {
  bool isFree = false;
  int number = 0;
  float countdown = 0;
  QV_FIELDS(isFree, number, countdown)
};

struct ConfigAdTicket {
  bool isEnable = false;
  std::vector<AdTicketData> adTicketDatas;
  QV_FIELDS(isEnable, adTicketDatas)
};

struct ConfigNewSong {
  bool isEnable = false;
  std::string androidSongs;
  std::string iosSongs;
  QV_FIELDS(isEnable, androidSongs, iosSongs)
};

struct ConfigNewCard {
  bool isEnable = false;
  std::string cardIDs;
  QV_FIELDS(isEnable, cardIDs)
};

struct UrlSongData {
  std::string asia;
  std::string us;
  std::string eu;
  QV_FIELDS(asia, us, eu)

  /// `asia` for an unknown group.
  const std::string& GetUrlByRegionGroup(std::string_view regionGroup) const;
};

struct SongBundleData {
  int id = 0;
  /// "<id>. <name>": the cached file, and the chart inside it.
  std::string nameBundle;
  std::vector<UrlSongData> android;
  std::vector<UrlSongData> ios;
  QV_FIELDS(id, nameBundle, android, ios)
};

struct ConfigSongBundle {
  std::vector<SongBundleData> songs;
  QV_FIELDS(songs)
};

struct ConfigCancelPVP {
  bool isEnable = false;
  /// Seconds before the cancel button shows.
  float countdownEnable = 0;
  QV_FIELDS(isEnable, countdownEnable)
};

struct ConfigTimeZone {
  int asia = 0;
  int us = 0;
  int eu = 0;
  QV_FIELDS(asia, us, eu)

  /// Hours; those of `asia` for an unknown group.
  int GetTimeZoneByRegionGroup(std::string_view regionGroup) const;
};

struct CoinModeData {
  /// The stage coins are paid.
  bool coinDefault = false;
  /// Only some of the chart's coin notes stay.
  bool coinRandomNote = false;
  QV_FIELDS(coinDefault, coinRandomNote)
};

struct CoinStageData {
  std::string arenaID;
  /// The coins for each stage reached, joined by "-".
  std::string stages;
  QV_FIELDS(arenaID, stages)

  /// The index is clamped to the list.
  int GetStageValues(int stageIndex) const;
};

struct ConfigCoin {
  CoinModeData pvp;
  CoinModeData pve;
  std::vector<CoinStageData> coinDefault;
  QV_FIELDS(pvp, pve, coinDefault)
};

struct ConfigOfferFutureCard {
  std::string productID;
  /// Seconds.
  double duration = 0;
  QV_FIELDS(productID, duration)
};

struct LeagueData {
  /// The name of a `qv::LeagueIndex`.
  std::string LeagueIndex;
  int RankIndex = 0;
  int NumberPerfect = 0;
  std::string NumberUser;
  std::string Reward;
  std::string PercentUser;
  QV_FIELDS(LeagueIndex, RankIndex, NumberPerfect, NumberUser, Reward, PercentUser)
};

struct ConfigLeagueData {
  bool ShowLeaguePopup = false;
  int playCountUnlock = 0;
  std::vector<LeagueData> Leagues;
  QV_FIELDS(ShowLeaguePopup, playCountUnlock, Leagues)
};

struct IAPRemoveAds {
  std::string productID;
  std::string reward;
  QV_FIELDS(productID, reward)
};

struct ConfigIAPRemoveAds {
  std::vector<qv::IAPRemoveAds> IAPRemoveAds;
  QV_FIELDS(IAPRemoveAds)
};

}  // namespace qv
