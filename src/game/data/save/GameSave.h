#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/data/GameEnums.h"
#include "game/data/save/SaveGroups.h"

namespace qv {

struct CardCharacterData;

/// The whole player state; its fields are in SaveGroups.h. The operations change it in memory and announce the change
/// on the event bus. Writing it is left to the caller, through `GameSaveManager::Save`, except where noted.
class GameSave : public SaveGroups {
 public:
  GameSave() = default;
  // A copy would share its records with the original.
  GameSave(GameSave&&) = default;
  GameSave& operator=(GameSave&&) = default;

  /// Prepares the loaded save for this launch. The first launch of an installation resets the player.
  void Init(std::string_view version);
  /// Brings the stored indexes that select a row of the remote values into range.
  void FitToRemoteValues();
  static DeviceTier GetDeviceTier();
  /// Once a frame.
  void Update();

  /// A negative value spends.
  void AddCoin(int value, bool isIngameScene = false);
  void AddGem(int value, bool updateGem = true);
  void AddAdTicket(int value);
  void UpdatePackData(int indexPack, int value);
  void SetRemoveAds(bool value) { isRemoveAds = value; }
  /// Grants rewards written as "<id>:<amount>". `callback` runs when the popup closes, and so never without one.
  void ClaimReward(const std::vector<std::string>& datas, bool isEnableTopBar, bool isShowUIClaim,
                   Action callback = {});

  /// The first copy of a new card becomes the card itself.
  void SaveCardGame(const CardCharacterData& card, CharacterRarity characterRarity, int amount);
  void SaveCharacterUnlockedData(const CharacterUnlockedData& record);

  /// Both do nothing for a song that already has such a record.
  void SaveSongUnlock(const SongUnlockedData& record);
  void SaveCompletedSong(const SongCompeletedData& record);
  void AddNewSongAchievementSaveData(int idSong);
  void UpdateSongAchievementSaveData(int idSong, int idMission);
  void ClaimedSongAchievementSaveData(int idSong, int idMission);
  /// Whether a mission of an available song is ready to claim.
  bool ShowNotifySong() const;

  /// `isIngame` and `isIngameScene` say where the toast shows, should this complete a step.
  void SaveAchievementGame(AchievementGameIndex index, int progress, bool isIngame = false, bool isIngameScene = false,
                           bool isAdditionProgress = true);
  void SaveAchievementGame(const std::string& id, int progress, bool isIngame = false, bool isIngameScene = false,
                           bool isAdditionProgress = true);
  /// Creates the record when it is missing.
  std::shared_ptr<AchievementGameSaveData> GetAchievementGameData(const std::string& id);
  /// Writes the save.
  void ClaimAchievementGameReward(const std::string& id);

  // With no season running, these change nothing. The three claims write the save.
  void UpdateDailyQuest(DailyQuestIndex id, int progress, bool isAdditive = true);
  void UpdateSeasonalQuest(SeasonalQuestIndex id, int progress, bool isAdditive = true);
  void SetDailyQuest();
  void SetSeasonalQuest();
  void SetSeasonalID(const std::string& id);
  void ClaimDailyQuest(int id);
  void ClaimSeasonalQuest(int id);
  void ClaimSeasonalLevel();

  void ClearAllSeasonalQuest();

  /// True when no trail or head-start offer of that type is held.
  bool CheckAvalableOffer(OfferType type) const;
  // Each is null when no such offer is held.
  std::shared_ptr<OfferSaveData> GetOfferSaveDataByIndex(int indexOffer) const;
  std::shared_ptr<MegaSaleOfferData> GetMegaSaleDataByIndex(int indexOffer) const;
  std::shared_ptr<SpecialOfferData> GetSpecialOfferDataByIndex(int indexOffer) const;
  std::shared_ptr<StarterpackOfferData> GetStarterPackOfferDataByIndex(int indexOffer) const;
  std::shared_ptr<FutureCardOfferData> GetFutureCardOfferDataByIndex(int indexOffer) const;

  void SaveDailyLoginReward(int id);
  void ResetDailyLoginReward() { saveClaimLoginReward.clear(); }
  void SetFirstDayLogin();

  int GetIndexOnlineBonus() const { return curIndexOnlineBonus; }
  void UpdateIndexOnlineBonus();
  void ResetIndexOnlineBonus();
  /// Whether today's list has a reward that is not yet taken.
  bool HasOnlineBonusLeft() const;
  int GetCountdownOnlineBonus() const { return countdownOnlineBonus; }
  void SetCountdownOnlineBonus(int value) { countdownOnlineBonus = value; }
  /// Sets the countdown to that of the next reward.
  void UpdateCountdownOnlineBonus();
  int GetCurDayOnlineBonus() const { return curDayOnlineBonus; }
  void UpdateCurdayOnlineBonus();
  void SetTimeLoginOnlineBonus(std::string text) { TimeLoginOnlineBonus = std::move(text); }
  int GetIndexPremiumBonus() const { return curIndexPremiumBonus; }
  void UpdateIndexPremiumBonus() { ++curIndexPremiumBonus; }
  void ResetIndexPremiumBonus() { curIndexPremiumBonus = 0; }
};

/// The save of this run. It must have been loaded.
GameSave& CurrentSave();

}  // namespace qv
