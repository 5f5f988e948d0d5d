#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/data/GameEnums.h"
#include "game/data/profile/PlayerProfile.h"
#include "game/data/save/SaveRecords.h"

// The fields of the save, in the groups that are each stored as one file. Players' saves depend on every name here.
// A time held as a double is in clock seconds, counted from 0001-01-01; one held as text reads "yyyy-MM-ddTHH:mm:ss".

namespace qv {

inline constexpr int kStartingCoins = 500;
inline constexpr int kDeckSlots = 5;
inline constexpr int kLoginCycleDays = 7;
inline constexpr const char* kFirstArenaId = "Arena 1";
inline constexpr const char* kStarterCardId = "Ovy_07_C1";
inline constexpr const char* kNeverRefilled = "2024-01-01T00:00:00";

struct GeneralGroup {
  /// The game version that the save was last prepared for.
  std::string Version;
  /// The first-open attribution event has been sent.
  bool isFirstOpen = false;
  QV_FIELDS(Version, isFirstOpen)
};

struct SettingGroup {
  bool VibrateOn = true;
  bool MusicOn = true;
  bool SoundOn = true;
  float deltaPerfectBar = 0;
  DeviceTier deviceTier = DeviceTier::Low;
  /// "US", "EU" or "ASIA".
  std::string regionGroup = "ASIA";
  /// By `TabIndex`; true means locked.
  std::vector<bool> lsUnlockFeatureTabBar;
  bool isOldUser = false;
  QV_FIELDS(VibrateOn, MusicOn, SoundOn, deltaPerfectBar, deviceTier, regionGroup, lsUnlockFeatureTabBar, isOldUser)
};

struct CurrencyGroup {
  int Coin = kStartingCoins;
  int Gem = 0;
  int AdTicket = 0;
  /// In seconds.
  double playTime = 0;
  /// Free ad tickets claimed today.
  int indexFreeAdTicket = 0;
  QV_FIELDS(Coin, Gem, AdTicket, playTime, indexFreeAdTicket)
};

struct DateTimeGroup {
  /// When the shop's free-coin ad was last taken.
  double EndOpenAdsShop = 0;
  double EndOpenDailyMood = 0;
  /// The first launch, on the device's clock.
  double TimeQuitGame = 0;
  /// The first day of the running login cycle.
  std::string TimeFirstDayLogin;
  /// The day within that cycle, from 0 to 6.
  int currentDateLogin = 0;
  /// The cycle of login rewards in use.
  int idRemoteLoginReward = 0;
  /// The claimed days, each as "-" and its index.
  std::string saveClaimLoginReward;
  bool isShowDailyReward = false;
  int curIndexOnlineBonus = 0;
  /// Seconds until the next online bonus.
  int countdownOnlineBonus = 0;
  int curDayOnlineBonus = 0;
  /// The day on which the online bonus was last reset.
  std::string TimeLoginOnlineBonus;
  int curIndexPremiumBonus = 0;
  bool isShowOnlineBonus = true;
  QV_FIELDS(EndOpenAdsShop, EndOpenDailyMood, TimeQuitGame, TimeFirstDayLogin, currentDateLogin, idRemoteLoginReward,
            saveClaimLoginReward, isShowDailyReward, curIndexOnlineBonus, countdownOnlineBonus, curDayOnlineBonus,
            TimeLoginOnlineBonus, curIndexPremiumBonus, isShowOnlineBonus)
};

struct RatingGroup {
  /// The rating popup is due.
  bool ShowUIRating = false;
  /// It may still be offered.
  bool ShowRating = true;
  QV_FIELDS(ShowUIRating, ShowRating)
};

struct RemoveAdsGroup {
  bool isRemoveAds = false;
  QV_FIELDS(isRemoveAds)
};

struct OnboardingGroup {
  int tutorialStep = 0;
  /// The finished tutorial groups, joined by "-".
  std::string tutorialStepOnBoarding;
  int currentTutorialStepOnBoarding = 0;
  bool isShowCardFeature = false;
  bool isShowTutorialNewSeasonal = true;
  bool isShowTutorialUpgradeCard = false;
  bool firstTap = false;
  std::vector<int> lsTutorialStepChecks;
  /// The number of the next tutorial pack.
  int currentPackIndex = 1;
  /// The menu opens that pack before anything else.
  bool isForceShowOpenPack = false;
  QV_FIELDS(tutorialStep, tutorialStepOnBoarding, currentTutorialStepOnBoarding, isShowCardFeature,
            isShowTutorialNewSeasonal, isShowTutorialUpgradeCard, firstTap, lsTutorialStepChecks, currentPackIndex,
            isForceShowOpenPack)
};

struct SongGroup {
  RecordList<SongUnlockedData> lsSongUnlockedDatas;
  RecordList<SongCompeletedData> lsSongCompeletedDatas;
  RecordMap<int, SongCompeletedData> dictSongCompletedDatas;
  RecordMap<int, SongUnlockedData> dictSongUnlockedDatas;
  std::vector<int> lsIdRecentSongs;
  std::vector<int> lsIdHistorySearchSongs;
  /// The search is open, so the next song played enters its history.
  bool isSaveHistory = false;
  RecordList<SongAchievementSaveData> lsSongAchievementSaveDatas;
  RecordMap<int, SongAchievementSaveData> dictSongAchievementSaveDatas;
  QV_FIELDS(lsSongUnlockedDatas, lsSongCompeletedDatas, dictSongCompletedDatas, dictSongUnlockedDatas, lsIdRecentSongs,
            lsIdHistorySearchSongs, isSaveHistory, lsSongAchievementSaveDatas, dictSongAchievementSaveDatas)
};

struct CardGroup {
  /// Open deck slots.
  int numberCardUnlock = 1;
  std::vector<std::string> lsNewCards;
  std::vector<std::string> lsFirstUnlockCards;
  std::vector<std::string> lsNewAvatars;
  RecordList<CharacterUnlockedData> lsCharacterUnlockedDatas;
  RecordMap<std::string, CharacterUnlockedData> dictCharacterUnlockedDatas;
  /// The battle songs not yet drawn.
  std::vector<int> lsSongIds;
  QV_FIELDS(numberCardUnlock, lsNewCards, lsFirstUnlockCards, lsNewAvatars, lsCharacterUnlockedDatas,
            dictCharacterUnlockedDatas, lsSongIds)
};

struct ArenaGroup {
  std::string arenaName;
  std::string arenaID = kFirstArenaId;
  /// The trophy thresholds of the claimed rewards.
  std::vector<int> lsRewardArenaClaimed;
  QV_FIELDS(arenaName, arenaID, lsRewardArenaClaimed)
};

struct InfoGroup {
  int perfectWinCount = 0;
  int winCount = 0;
  int loseCount = 0;
  int totalMatchCount = 0;
  std::string name = "YOU";
  int trophy = 0;
  std::string idAvatar = kStarterCardId;
  /// The selected one of `lsDeckIds`.
  int idDeck = 0;
  /// Each deck is its card ids joined by "-".
  std::vector<std::string> lsDeckIds;
  std::string uuID;
  QV_FIELDS(perfectWinCount, winCount, loseCount, totalMatchCount, name, trophy, idAvatar, idDeck, lsDeckIds, uuID)
};

struct GameplayGroup {
  int countSongStartGame = 0;
  /// Matches played, which drives the tutorial and the unlocks.
  int countPlayGame = 0;
  int pvpNumber = 0;
  int pveNumber = 0;
  /// Quests progress from 1 on, and achievement toasts show from 2 on.
  int countStartNewFeature = -1;
  bool showFlyCoinGameplay = false;
  QV_FIELDS(countSongStartGame, countPlayGame, pvpNumber, pveNumber, countStartNewFeature, showFlyCoinGameplay)
};

struct OfferGroup {
  int progressAdsShop = 0;
  int progressAdsTrail = 0;
  int progressIAPTrail = 0;
  int countSpecialOfferSave = 0;
  int countMegaOfferSave = 0;
  /// Songs left before the future-card offer.
  int countFeatureSave = -1;
  RecordList<OfferSaveData> lsOfferSaveDatas;
  RecordList<SpecialOfferData> lsSpecialOfferDatas;
  RecordList<MegaSaleOfferData> lsMegaSaleOfferDatas;
  RecordList<StarterpackOfferData> lsStarterPacks;
  RecordList<FutureCardOfferData> lsFutureCardOfferDatas;
  int countLoseMegaSale = 0;
  /// Songs played since the last trail offer.
  int countSongOfferTrail = 5;
  /// The kind of the next one.
  TrailOfferType trailOfferType = TrailOfferType::HybridTrail;
  /// Upgrades in a row of `idCardUpgrade`.
  int countUpgradeCardSameTime = 0;
  std::string idCardUpgrade;
  std::vector<std::string> lsProductIdBoughts;
  /// The latest of the store's transactions whose goods were granted, kept after the store has closed them: written
  /// with the goods, so that a transaction delivered again, or a store record taken back from a copy, grants nothing.
  std::vector<std::string> lsGrantedTransactionIds;
  /// The next `indexOffer` in `lsOfferSaveDatas`.
  int countOffer = 0;
  QV_FIELDS(progressAdsShop, progressAdsTrail, progressIAPTrail, countSpecialOfferSave, countMegaOfferSave,
            countFeatureSave, lsOfferSaveDatas, lsSpecialOfferDatas, lsMegaSaleOfferDatas, lsStarterPacks,
            lsFutureCardOfferDatas, countLoseMegaSale, countSongOfferTrail, trailOfferType, countUpgradeCardSameTime,
            idCardUpgrade, lsProductIdBoughts, lsGrantedTransactionIds, countOffer)
};

struct PackGroup {
  /// Standard, Premium and Ultimate packs held.
  std::vector<int> lsPackNumbers;
  QV_FIELDS(lsPackNumbers)
};

struct NextMatchGroup {
  bool isPVP = false;
  std::vector<std::string> lsDeckTeamB;
  std::string nameTeamB;
  int idSongGameplay = 0;
  bool isTutorial = false;
  int indexGuide = 0;
  /// The song being previewed or played; -1 for none.
  int curSongIDPlayed = 0;
  bool isTrySong = false;
  QV_FIELDS(isPVP, lsDeckTeamB, nameTeamB, idSongGameplay, isTutorial, indexGuide, curSongIDPlayed, isTrySong)
};

struct AchievementGroup {
  RecordList<AchievementGameSaveData> lsAchievementGameSaveDatas;
  RecordMap<std::string, AchievementGameSaveData> dictAchievementGameSaveDatas;
  QV_FIELDS(lsAchievementGameSaveDatas, dictAchievementGameSaveDatas)
};

struct QuestGroup {
  /// The type of the running season.
  int typeQuest = 4;
  RecordList<DailyQuestSaveData> lsDailyQuestSaveDatas;
  RecordList<SeasonalQuestSaveData> lsSeasonalQuestSaveDatas;
  /// The last refill.
  std::string dateTimeDailyQuest = kNeverRefilled;
  /// The last top-up.
  std::string datetimeSeasonalQuest = kNeverRefilled;
  int levelSeasonalQuest = 0;
  /// Season tokens toward the next level.
  int progressLevelSeasonalQuest = 0;
  std::string idSeasonal;
  bool showSeasonalStart = false;
  bool unlockSeasonal = true;
  /// Quests had progress when the same season was entered again.
  bool upgradeOldDataSeasonal = false;
  QV_FIELDS(typeQuest, lsDailyQuestSaveDatas, lsSeasonalQuestSaveDatas, dateTimeDailyQuest, datetimeSeasonalQuest,
            levelSeasonalQuest, progressLevelSeasonalQuest, idSeasonal, showSeasonalStart, unlockSeasonal,
            upgradeOldDataSeasonal)
};

struct NewGroup {
  bool isEnableNewCard = true;
  bool isEnableNewSong = true;
  /// Songs switched to their hard chart during this run.
  std::vector<int> lsIdHardSongs;
  bool isHardMode = false;
  QV_FIELDS(isEnableNewCard, isEnableNewSong, lsIdHardSongs, isHardMode)
};

struct CheatGroup {
  bool isCheatSong = false;
  bool isAutoPlay = false;
  /// The game clock is the device's local time.
  bool isCheatTime = false;
  QV_FIELDS(isCheatSong, isAutoPlay, isCheatTime)
};

struct LeagueGroup {
  int indexLeague = 0;
  /// League points.
  double numberPefect = 0;
  int rankIndex = 999;
  bool isUnlockLeague = false;
  QV_FIELDS(indexLeague, numberPefect, rankIndex, isUnlockLeague)
};

struct NotificationGroup {
  bool isShowRequestNotification = false;
  /// Seconds before the permission prompt may show again.
  float countdownRequestNotification = 0;
  int countSeasonalQuestRequestNotification = 2;
  /// What made it due: 0 the daily reward, 1 a new arena, 2 a season level.
  int sourceShowRequestNotification = 0;
  QV_FIELDS(isShowRequestNotification, countdownRequestNotification, countSeasonalQuestRequestNotification,
            sourceShowRequestNotification)
};

struct ProfileGroup {
  PlayerProfile playerProfile;
  QV_FIELDS(playerProfile)
};

struct SaveGroups : GeneralGroup,
                    SettingGroup,
                    CurrencyGroup,
                    DateTimeGroup,
                    RatingGroup,
                    RemoveAdsGroup,
                    OnboardingGroup,
                    SongGroup,
                    CardGroup,
                    ArenaGroup,
                    InfoGroup,
                    GameplayGroup,
                    OfferGroup,
                    PackGroup,
                    NextMatchGroup,
                    AchievementGroup,
                    QuestGroup,
                    NewGroup,
                    CheatGroup,
                    LeagueGroup,
                    NotificationGroup,
                    ProfileGroup {
  /// Calls `visit(name, group)` for each group, in the order in which they are stored.
  void GroupFieldsByHeader(auto visit) {
    visit("General", static_cast<GeneralGroup&>(*this));
    visit("Setting", static_cast<SettingGroup&>(*this));
    visit("Currency", static_cast<CurrencyGroup&>(*this));
    visit("DateTime save", static_cast<DateTimeGroup&>(*this));
    visit("Rating", static_cast<RatingGroup&>(*this));
    visit("Remove ads", static_cast<RemoveAdsGroup&>(*this));
    visit("Tutorial", static_cast<OnboardingGroup&>(*this));
    visit("Song Data", static_cast<SongGroup&>(*this));
    visit("Card", static_cast<CardGroup&>(*this));
    visit("Arena", static_cast<ArenaGroup&>(*this));
    visit("Info", static_cast<InfoGroup&>(*this));
    visit("Gameplay", static_cast<GameplayGroup&>(*this));
    visit("Offer", static_cast<OfferGroup&>(*this));
    visit("Pack Gacha", static_cast<PackGroup&>(*this));
    visit("Data Gameplay", static_cast<NextMatchGroup&>(*this));
    visit("Achievement", static_cast<AchievementGroup&>(*this));
    visit("Quest", static_cast<QuestGroup&>(*this));
    visit("New", static_cast<NewGroup&>(*this));
    visit("Cheat", static_cast<CheatGroup&>(*this));
    visit("League", static_cast<LeagueGroup&>(*this));
    visit("Notification", static_cast<NotificationGroup&>(*this));
    visit("PlayerProfile", static_cast<ProfileGroup&>(*this));
  }

  void ListFields(auto& fields) {
    GroupFieldsByHeader([&](const char*, auto& group) { group.ListFields(fields); });
  }
};

}  // namespace qv
