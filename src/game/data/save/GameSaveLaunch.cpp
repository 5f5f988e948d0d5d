/*
 * Makes a loaded save ready for play. `Init` refreshes what depends on the version, the device and
 * the run, then uses the launch count in the settings to decide whether the player starts afresh.
 * After that it repairs the save, fills what is empty and rebuilds the lookup maps from the lists.
 * Indexes into the remote values are fitted separately, as they need those values.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/save/SaveMath.h"
#include "game/data/save/SaveRepair.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

constexpr std::string_view kLaunchCountKey = "FirstOpen";
constexpr const char* kFirstArenaName = "ARENA 1";

// The least a device must have for a tier; all three needs must be met.
struct TierNeeds {
  DeviceTier tier;
  int systemMemoryMb;
  int processorCount;
  int graphicsMemoryMb;
};
// The most demanding tier comes first, as the first match wins. A device with 8000 MB of memory, 8
// processors and 2000 MB for graphics misses High by its graphics memory and gets Medium.
constexpr TierNeeds kTiers[] = {{DeviceTier::High, 6001, 6, 4000}, {DeviceTier::Medium, 4001, 4, 1536}};

/// A count that was lost or cannot be read is not 0, which would wipe the player; nor is it while the player's files
/// were found, which only an earlier launch writes.
int EarlierLaunches(const SettingsStore& settings) {
  const int count = settings.GetInt(kLaunchCountKey, settings.Has(kLaunchCountKey) || settings.WereLost() ? 1 : 0);
  // Only a count of 0 resets the player. No stored count, intact settings and no save files give
  // 0; the same with save files found gives 1.
  if (count > 0 || !GameSaveManager::isFoundOnDisk) return count;
  Log::Info("The launch count is taken back from the save");
  return 1;
}

/// The id that the save holds stands when the settings that held the device's own were lost: the hub and the tester
/// list know the player by it.
const std::string& DeviceId(const std::string& savedId) {
  DeviceInfo& device = Platform::Get().Device();
  SettingsStore& settings = Platform::Get().Settings();
  if (!savedId.empty() && savedId != device.id && device.MayHaveLostId(settings)) {
    if (device.TakeBackId(savedId, settings)) Log::Info("The device's id is taken back from the save");
  }
  // Taken back or not, the id now in use is returned, so the save ends up with the same id as the
  // device.
  return device.id;
}

void Clear(auto&... lists) { (lists.clear(), ...); }

// Fields not named here keep their loaded values, so a new field that must start afresh has to be
// added. Emptying the card list is what later makes `Init` give the starter card.
void ResetPlayer(GameSave& save) {
  save.VibrateOn = save.MusicOn = save.SoundOn = true;
  save.isEnableNewCard = save.isEnableNewSong = true;
  save.ShowRating = save.showSeasonalStart = save.isShowOnlineBonus = true;
  save.isFirstOpen = save.isUnlockLeague = save.isShowDailyReward = false;
  save.TimeQuitGame = Platform::Get().Clock().LocalNow().TotalSeconds();

  save.tutorialStep = save.currentTutorialStepOnBoarding = save.indexGuide = 0;
  save.firstTap = save.isForceShowOpenPack = false;
  save.numberCardUnlock = save.currentPackIndex = 1;
  Clear(save.tutorialStepOnBoarding, save.lsTutorialStepChecks);

  save.Coin = kStartingCoins;
  save.Gem = save.trophy = save.idDeck = 0;
  save.countPlayGame = save.countSongStartGame = save.countOffer = save.curDayOnlineBonus = 0;
  save.arenaID = kFirstArenaId;
  save.arenaName = kFirstArenaName;
  save.idAvatar = kStarterCardId;
  Clear(save.idSeasonal, save.lsPackNumbers, save.lsCharacterUnlockedDatas, save.lsDeckIds, save.lsRewardArenaClaimed,
        save.lsAchievementGameSaveDatas);
  Clear(save.lsSongCompeletedDatas, save.lsSongUnlockedDatas, save.lsIdRecentSongs, save.lsIdHistorySearchSongs,
        save.lsSongAchievementSaveDatas);
  Clear(save.lsOfferSaveDatas, save.lsStarterPacks, save.lsSpecialOfferDatas, save.lsMegaSaleOfferDatas,
        save.lsFutureCardOfferDatas);
}

// Adds the record straight to the list, past `SaveCharacterUnlockedData`, so the card is not
// marked as new and counts towards no quest or achievement.
void GiveStarterCard(GameSave& save) {
  AddRecord(save.lsCharacterUnlockedDatas, {.idCard = kStarterCardId, .level = 1, .idArena = kFirstArenaId});
  save.dateTimeDailyQuest = save.datetimeSeasonalQuest = kNeverRefilled;
  save.ClearAllSeasonalQuest();
}

}  // namespace

void GameSave::Init(std::string_view version) {
  // Compared before the next line overwrites the stored version.
  if (Version != version || Version.empty()) isEnableNewCard = isEnableNewSong = true;
  Version = version;
  deviceTier = GetDeviceTier();
  uuID = DeviceId(uuID);
  curSongIDPlayed = -1;
  isCheatSong = isAutoPlay = false;
  lsIdHardSongs.clear();
  isRemoveAds = true;

  SettingsStore& settings = Platform::Get().Settings();
  // Has to be read before the count is written and before `EndLoss`, as it asks whether the
  // settings were lost.
  const int earlierLaunches = EarlierLaunches(settings);
  if (earlierLaunches == 0) ResetPlayer(*this);
  // A negative count does not reset the player, but is stored as 1.
  settings.SetInt(kLaunchCountKey, SaturatedSum(std::max(earlierLaunches, 0), 1));
  // The id and the launch count are back: a save copied in later takes over no id.
  settings.EndLoss();

  RepairSave(*this);
  if (TimeLoginOnlineBonus.empty()) {
    // Yesterday, so that the stored date differs from the current one.
    TimeLoginOnlineBonus = CountdownManager::Instance()->GetCurrentDate().AddDays(-1).ToString();
  }
  if (arenaID.empty()) arenaID = kFirstArenaId;
  // The first launch may have ended before its reset was saved.
  if (arenaName.empty() && arenaID == kFirstArenaId) arenaName = kFirstArenaName;
  // Holds after a reset, and also for a later launch whose save has no card left.
  if (lsCharacterUnlockedDatas.empty()) GiveStarterCard(*this);
  // Has to follow the starter card, which was added to the list alone.
  RebuildMaps(*this);
  RepairDecks(*this);
}

void GameSave::FitToRemoteValues() {
  // A day or login reward that the remote values no longer hold goes back to the first.
  if (!HasIndex(RemoteConfigManager::configOnlineBonus.OnlineBonus, curDayOnlineBonus)) curDayOnlineBonus = 0;
  if (!HasIndex(RemoteConfigManager::configDailyLogin.DailyLoginRewards, idRemoteLoginReward)) idRemoteLoginReward = 0;
  const int rungs = Count(RemoteConfigManager::configLeagueData.Leagues);
  // The league moves to the nearest one instead: with 5 leagues, 7 becomes 4 and -1 becomes 0.
  // With none, the stored index is kept, as `std::clamp` must not be given an upper bound below
  // the lower.
  if (rungs > 0) indexLeague = std::clamp(indexLeague, 0, rungs - 1);
}

DeviceTier GameSave::GetDeviceTier() {
  const DeviceInfo& device = Platform::Get().Device();
  for (const TierNeeds& needs : kTiers) {
    if (device.systemMemoryMb >= needs.systemMemoryMb && device.processorCount >= needs.processorCount &&
        device.graphicsMemoryMb >= needs.graphicsMemoryMb) {
      return needs.tier;
    }
  }
  return DeviceTier::Low;
}

void GameSave::Update() {
  playTime += Time::Delta();
  // Nothing stops it at 0, so it runs on into negative values.
  countdownRequestNotification -= Time::Delta();
}

}  // namespace qv
