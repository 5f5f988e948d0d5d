/*
 * Carries an older save forward. RevertDataAfterUpgrade changes the save in place, deriving its
 * unlocks from the play count, while AutoUpgrade leaves its argument alone and returns a separate
 * save.
 */
#include "game/data/save/SaveUpgrade.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/data/GameVersion.h"
#include "game/data/save/GameSave.h"

namespace qv {
namespace {

constexpr int kPastTutorialPacks = 5;
/// What winning both of the first two matches gave.
constexpr int kTrophiesAfterTwoWins = 30;

void SetProgress(GameSave& save, bool isBattleTabLocked, const char* finishedGroups) {
  save.lsUnlockFeatureTabBar = {false, false, false, false, isBattleTabLocked};
  save.tutorialStepOnBoarding = finishedGroups;
}

}  // namespace

void RevertDataAfterUpgrade(GameSave& save) {
  const int played = save.countPlayGame;
  const bool isBeginner = played <= 1;
  save.numberCardUnlock = isBeginner ? 1 : kDeckSlots;
  save.currentPackIndex = isBeginner ? 1 : kPastTutorialPacks;
  save.countStartNewFeature = isBeginner ? -1 : played;
  if (isBeginner) return;

  // Three matches with the league open count the same as four or more. Without it, group 106 is
  // left out and the battle tab stays locked.
  if (played > 3 || (played == 3 && save.isUnlockLeague)) {
    SetProgress(save, false, "100-101-102-103-104-105-106-107");
  } else if (played == 3) {
    SetProgress(save, true, "100-101-102-103-104-105-107");
  } else if (save.trophy == kTrophiesAfterTwoWins) {
    // Only a play count of 2 gets this far, so the trophies alone tell the two cases apart.
    SetProgress(save, true, "100-101-102-103-104");
  } else {
    SetProgress(save, false, "100-101-102-103-105-106");
    save.isOldUser = save.isUnlockLeague = true;
  }
}

GameSave AutoUpgrade(const GameSave& oldSave) {
  GameSave save;
  // Going through JSON creates new records, whereas a plain copy would share them with the old
  // save through their pointers.
  FromJson(ToJson(oldSave), save);
  save.Version = kGameVersion;
  Log::Info("✅ Auto upgraded save structure successfully");
  return save;
}

}  // namespace qv
