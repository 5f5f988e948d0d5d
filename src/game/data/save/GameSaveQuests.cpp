/*
 * Fills the lists of daily and seasonal quests, advances them and turns claims into tokens, which
 * then buy season levels. Without a configured season, quests are neither filled, advanced nor
 * claimed, and no level is bought. The claiming methods write the save themselves; filling,
 * progress and a change of season stay in memory until other code saves.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/save/SaveMath.h"
#include "game/data/tables/ConfigDailyQuest.h"
#include "game/data/tables/ConfigSeasonalQuest.h"
#include "game/framework/Observer.h"

namespace qv {
namespace {

/// With fewer matches played, no quest can have progress from an earlier version.
constexpr int kPlaysBeforeQuestProgress = 2;

const std::optional<SeasonalEventData>& Season() { return RemoteConfigManager::seasonalEventData; }

// Progress that arrives while the feature is locked or no season runs is dropped, not kept for
// later.
void Advance(const GameSave& save, const auto& quests, int id, int progress, bool isAdditive) {
  if (!Season() || !save.unlockSeasonal || save.countStartNewFeature <= 0) return;
  for (const auto& quest : quests) {
    if (quest->id == id) quest->progress = Progressed(quest->progress, progress, isAdditive);
  }
}

/// Takes the list by value, since a listener may change the save's.
void Claim(GameSave& save, auto quests, int id, int tokens) {
  for (const auto& quest : quests) {
    if (!Season() || quest->id != id || quest->isClaimed) continue;
    quest->isClaimed = true;
    // Flag and tokens are set before the listeners are told, so what they read in the save already
    // counts this claim.
    save.progressLevelSeasonalQuest = SaturatedSum(save.progressLevelSeasonalQuest, tokens);
    Notify(ObserverNameEvent::UPDATE_SEASONAL_QUEST_PROGRESS, true);
  }
  GameSaveManager::Save();
}

bool HasProgress(const auto& quests) {
  return std::ranges::any_of(quests, [](const auto& quest) { return quest->progress > 0; });
}

// Needs a season, which `SetSeasonalID` has checked. Level and leftover tokens do not carry over
// from the old one.
void BeginSeason(GameSave& save, const std::string& id) {
  save.idSeasonal = id;
  save.levelSeasonalQuest = save.progressLevelSeasonalQuest = 0;
  save.upgradeOldDataSeasonal = false;
  save.showSeasonalStart = true;
  save.ClearAllSeasonalQuest();
  // Dated back, so that both lists are filled at the next check.
  const DateTime today = CountdownManager::Instance()->GetCurrentDate();
  // With a countdown of 8 this is 9 hours back, one past the wait.
  save.datetimeSeasonalQuest = today.AddHours(-(1 + Season()->countdownAdditiveQuest)).ToString();
  save.dateTimeDailyQuest = today.AddDays(-1).ToString();
}

}  // namespace

void GameSave::UpdateDailyQuest(DailyQuestIndex id, int progress, bool isAdditive) {
  Advance(*this, lsDailyQuestSaveDatas, static_cast<int>(id), progress, isAdditive);
}

void GameSave::UpdateSeasonalQuest(SeasonalQuestIndex id, int progress, bool isAdditive) {
  Advance(*this, lsSeasonalQuestSaveDatas, static_cast<int>(id), progress, isAdditive);
}

void GameSave::SetDailyQuest() {
  if (!Season()) return;
  // Unclaimed quests go too, with their progress. Clearing comes after the season check, so that
  // they stay when there is no season.
  lsDailyQuestSaveDatas.clear();
  for (const DailyQuestData* quest : ConfigDailyQuest::Instance()->GetRandomDailyQuest(Season()->numberDailyQuest)) {
    AddRecord(lsDailyQuestSaveDatas, {.id = quest->id, .target = quest->target});
  }
}

void GameSave::SetSeasonalQuest() {
  if (!Season()) return;
  // Quests still held take up room: with a maximum of 10, 8 held and 3 to add, 2 are drawn.
  // Holding more than a lowered maximum gives 0, not a negative count.
  const int room = std::max(SaturatedSum(Season()->maxSeasonalQuest, -Count(lsSeasonalQuestSaveDatas)), 0);
  const int count = std::min(room, Season()->numberAdditiveQuest);
  for (const SeasonalQuestData* quest : ConfigSeasonalQuest::Instance()->GetRandomSeasonalQuests(count)) {
    // A draw of 3 with a `deltaTarget` of 5 makes a target of 15.
    const int target = Random::Shared().Range(quest->minTarget, quest->maxTarget) * quest->deltaTarget;
    AddRecord(lsSeasonalQuestSaveDatas,
              {.id = quest->id, .description = quest->description, .target = target, .reward = quest->tokenReward});
  }
}

// The same id again keeps the season's quests, level and tokens, and at most raises
// `upgradeOldDataSeasonal`, which `BeginSeason` lowers.
void GameSave::SetSeasonalID(const std::string& id) {
  if (!Season()) return;
  if (!Contains(idSeasonal, id)) return BeginSeason(*this, id);
  if (countPlayGame < kPlaysBeforeQuestProgress) return;
  if (HasProgress(lsDailyQuestSaveDatas) || HasProgress(lsSeasonalQuestSaveDatas)) upgradeOldDataSeasonal = true;
}

void GameSave::ClaimDailyQuest(int id) {
  Claim(*this, lsDailyQuestSaveDatas, id, ConfigDailyQuest::Instance()->GetDailyQuestByID(id).tokenReward);
}

void GameSave::ClaimSeasonalQuest(int id) {
  Claim(*this, lsSeasonalQuestSaveDatas, id, ConfigSeasonalQuest::Instance()->GetSeasonalQuestById(id).tokenReward);
}

// Buys at most one level a call and keeps the change: 250 tokens at a price of 100 leave 150. Past
// the last level, tokens stay unspent.
void GameSave::ClaimSeasonalLevel() {
  if (Season() && HasIndex(Season()->levels, levelSeasonalQuest)) {
    const int price = Season()->levels[levelSeasonalQuest].exp;
    if (progressLevelSeasonalQuest >= price) {
      progressLevelSeasonalQuest -= price;
      ++levelSeasonalQuest;
      Notify(ObserverNameEvent::UPDATE_SEASONAL_QUEST_PROGRESS, false);
    }
  }
  GameSaveManager::Save();
}

void GameSave::ClearAllSeasonalQuest() {
  lsDailyQuestSaveDatas.clear();
  lsSeasonalQuestSaveDatas.clear();
}

}  // namespace qv
