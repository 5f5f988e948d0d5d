#include "drive/Sample.h"
#include "game/data/GameEnums.h"
#include "game/framework/screens/MenuParams.h"

namespace qv::drive {
namespace {

UIParamRef SongTabUnlock() { return UIFeatureUnlockParam{.tabIndex = TabIndex::SongTab}; }

const Sample kFeatureUnlock({UIIndex::UIFeatureUnlock, SongTabUnlock});

}  // namespace
}  // namespace qv::drive
