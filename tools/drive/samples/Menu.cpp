/*
 * Prepares the feature unlock, the welcome, the cheat panel and the choice of genres. Only the
 * first is given a record; the welcome skips the set-up, and the last two tap their way on by
 * later steps.
 */
#include "drive/Sample.h"
#include "game/data/GameEnums.h"
#include "game/framework/screens/MenuParams.h"

namespace qv::drive {
namespace {

UIParamRef SongTabUnlock() { return UIFeatureUnlockParam{.tabIndex = TabIndex::SongTab}; }

const Sample kFeatureUnlock({UIIndex::UIFeatureUnlock, SongTabUnlock});
const Sample kWelcome({.screen = UIIndex::UITutorialPermission, .skipsSetUp = true});
const Sample kCheat({.screen = UIIndex::UICheat, .laterSteps = "tap \"Debug\"\nwait 1"});
const Sample kGenres({.screen = UIIndex::UITutorialQuestion,
                      .laterSteps = "tap \"Pop\"\ntap \"Pop\"\ntap \"Rock\"\nwait 1"});

}  // namespace
}  // namespace qv::drive
