/*
 * Changes the player's coins, gems, tickets and packs by a signed amount. Gains and spending of
 * coins and gems also feed their own quests and achievements. The balance is changed first and the
 * event sent last, so that listeners find the new balance.
 */
#include "engine/core/Lists.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/SaveMath.h"
#include "game/framework/Observer.h"
#include "game/framework/Spending.h"

namespace qv {
namespace {

// Turns a spending of -250 into 250. It is widened before it is negated, as the lowest `int` has
// no positive counterpart in 32 bits.
int Spent(int value) { return SaturatedSum(0, -int64_t{value}); }

}  // namespace

void GameSave::AddCoin(int value, bool isIngameScene) {
  Coin = SaturatedSum(Coin, value);
  if (value > 0) {
    SaveAchievementGame(AchievementGameIndex::PickupCoin, value, false, isIngameScene);
    UpdateDailyQuest(DailyQuestIndex::PickupCoin, value);
    UpdateSeasonalQuest(SeasonalQuestIndex::PickupCoin, value);
  } else {
    NoteSpending("coins");
    UpdateDailyQuest(DailyQuestIndex::SpendCoin, Spent(value));
    UpdateSeasonalQuest(SeasonalQuestIndex::SpendCoin, Spent(value));
    SaveAchievementGame(AchievementGameIndex::SpendCoin, Spent(value));
  }
  Notify(ObserverNameEvent::UPDATE_COIN);
}

void GameSave::AddGem(int value, bool updateGem) {
  Gem = SaturatedSum(Gem, value);
  if (value > 0) {
    SaveAchievementGame(AchievementGameIndex::CollectGem, value);
  } else {
    NoteSpending("gems");
    UpdateSeasonalQuest(SeasonalQuestIndex::SpendGem, Spent(value));
  }
  // Without `updateGem` the balance still changes, but no event tells of it.
  if (updateGem) Notify(ObserverNameEvent::UPDATE_GEM);
}

void GameSave::AddAdTicket(int value) {
  if (value < 0) NoteSpending("tickets");
  AdTicket = SaturatedSum(AdTicket, value);
  Notify(ObserverNameEvent::UPDATE_AD_TICKET);
}

void GameSave::UpdatePackData(int indexPack, int value) {
  // An index outside the list changes nothing and sends no event.
  if (!HasIndex(lsPackNumbers, indexPack)) return;
  lsPackNumbers[indexPack] = SaturatedSum(lsPackNumbers[indexPack], value);
  Notify(ObserverNameEvent::UPDATE_PACK);
}

}  // namespace qv
