/*
 * Turns a finished match into changes to the current save: best scores, song missions, quests,
 * achievements and the player's skill profile. MatchCoins and IsPlayedThrough only work out an
 * answer and leave the save alone. Quests and achievements are separate tallies, so an event that
 * counts for both is reported to each.
 */
#include "game/match/results/ResultRules.h"

#include <set>

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/profile/PerformanceResult.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

constexpr int kMedalsOfRankA = 2;
constexpr int kMedalsOfRankSS = 4;

/// Its toast shows over the result, and not on the HUD.
void Achieve(AchievementGameIndex achievement, int progress, bool isAdded = true) {
  CurrentSave().SaveAchievementGame(achievement, progress, /*isIngame=*/false, /*isIngameScene=*/true, isAdded);
}

void SaveBattleWin(int trophies) {
  GameSave& save = CurrentSave();
  save.UpdateDailyQuest(DailyQuestIndex::WinPVP, 1);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::WinPVP, 1);
  Achieve(AchievementGameIndex::WinPVP, 1);
  // A win without trophies still counts as a win, but adds nothing to the trophy tallies.
  if (trophies <= 0) return;
  Achieve(AchievementGameIndex::Trophy, trophies);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::Trophy, trophies);
}

void CreateNewDataCompletedSong(SongCompeletedData record, int medal) {
  record.indexMedal = medal;
  // Any old entry under this id goes first; RecordBestScore also comes here when the dictionary
  // has an entry that the list lacks.
  CurrentSave().dictSongCompletedDatas.erase(record.idSong);
  CurrentSave().SaveCompletedSong(record);
}

}  // namespace

NoteCounts NoteCounts::Of(std::vector<int> counts) {
  // The list runs from miss to perfect, like the fields: {7, 2} becomes 7 miss, 2 cool, 0 great
  // and 0 perfect. Entries past the fourth are dropped.
  counts.resize(4);
  return {counts[0], counts[1], counts[2], counts[3]};
}

std::string NoteCounts::Details() const { return fmt::format("{}:{}:{}:{}", perfect, great, cool, miss); }

int MatchCoins(bool isBattle, int coinNotes, int stage) {
  const ConfigCoin& config = RemoteConfigManager::configCoin;
  const int arena = ConfigArena::Instance()->GetArenaIndexByID(CurrentSave().arenaID);
  // The arena's coins need both the mode's switch and an entry for the arena; if one is lacking,
  // only the notes pay.
  if (!(isBattle ? config.pvp : config.pve).coinDefault || !HasIndex(config.coinDefault, arena)) return coinNotes;
  // Values are asked for from 0, so stage 1 asks for value 0 and stage 3 for value 2.
  return coinNotes + config.coinDefault[arena].GetStageValues(stage - 1);
}

void RecordBestScore(const SongCompeletedData& result, int firstMedal) {
  const GameSave& save = CurrentSave();
  const auto best = FindRecord(save.dictSongCompletedDatas, result.idSong);
  // An old record stands for comparison only if the dictionary and the list both hold it;
  // otherwise this result is stored, whatever its score.
  if (!best || !Contains(save.lsSongCompeletedDatas, best)) return CreateNewDataCompletedSong(result, firstMedal);
  // A tie keeps the old record. A better score brings its own medal along, so that the two come
  // from the same match.
  if (result.scoreSong <= best->scoreSong) return;
  best->scoreSong = result.scoreSong;
  best->indexMedal = result.indexMedal;
}

// Strictly above: with a maxStage of 3, stage 3 does not count as played through and stage 4 does.
bool IsPlayedThrough(int stage) { return stage > ConfigDefault::Instance()->maxStage; }

void CompleteSongMission(int idSong, SongMission mission) {
  // The mission is passed by its number, so reordering SongMission would change which one is
  // reported.
  CurrentSave().UpdateSongAchievementSaveData(idSong, static_cast<int>(mission));
}

void ReportSongMissions(int idSong, const NoteCounts& counts) {
  // A flawless song completes both missions.
  if (counts.miss == 0) CompleteSongMission(idSong, SongMission::NoMiss);
  if (counts.IsFlawless()) CompleteSongMission(idSong, SongMission::AllPerfect);
}

void SaveAchievement(int medals, int score, bool isBattleWon, int trophiesWon) {
  GameSave& save = CurrentSave();
  Achieve(AchievementGameIndex::ReachPoint, score);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::ReachPoint, score);
  if (isBattleWon) SaveBattleWin(trophiesWon);
  // Below 2 medals nothing more counts; 2 or 3 feed the AboveARank quests, and 4 the AboveSSRank
  // achievement as well.
  if (medals < kMedalsOfRankA) return;
  save.UpdateDailyQuest(DailyQuestIndex::AboveARank, 1);
  save.UpdateSeasonalQuest(SeasonalQuestIndex::AboveARank, 1);
  if (medals >= kMedalsOfRankSS) Achieve(AchievementGameIndex::AboveSSRank, 1);
}

void SaveAchievementStartGame() {
  const RecordList<CharacterUnlockedData>& owned = CurrentSave().lsCharacterUnlockedDatas;
  std::set<std::string> characters;
  // The set holds a character once: three cards of two characters give 2 for CollectCard and 3 for
  // OwnCard.
  for (const auto& card : owned) characters.insert(CatalogueCard(card->idCard).characterID);
  Achieve(AchievementGameIndex::CollectCard, Count(characters), /*isAdded=*/false);
  Achieve(AchievementGameIndex::OwnCard, Count(owned));
  Achieve(AchievementGameIndex::ReachTalent, GameUlti::GetTalentScore(), /*isAdded=*/false);
}

void RecordSkill(const PerformanceResult& performance, bool isWin) {
  PlayerProfile& profile = CurrentSave().playerProfile;
  Log::Info("Score: {0} | Type: {1}", performance.SkillScore, EnumName(performance.PlayerType));
  profile.AddMatchResult(performance, isWin);
  // Read after AddMatchResult, so that the log describes the profile with this match in it.
  const PlayerLevelInfo info = profile.GetLevelInfo();
  Log::Info("Level: {0} | Avg Score: {1:.1f}", EnumName(info.Level), info.AverageScore);
}

void CountTowardNewFeatures() {
  int& count = CurrentSave().countStartNewFeature;
  // A negative count means that counting has not begun, and it stays as it is.
  if (count >= 0) ++count;
}

}  // namespace qv
