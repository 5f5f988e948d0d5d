/*
 * Declares the samples of the four pack screens. One function builds the parameter for them all,
 * so a change to its pack id shows on each.
 */
#include "drive/Sample.h"
#include "game/framework/screens/CardParams.h"

namespace qv::drive {
namespace {

constexpr double kFirstCardShown = 2.4;
constexpr auto kToShop = "set save Gem 480\ntap \"Shop\"";

UIParamRef UltimatePack() { return UIPackConfirmationParam{.idPack = "2"}; }

const Sample kConfirmation({UIIndex::UIPackConfirmation, UltimatePack, kToShop});
const Sample kInformation({UIIndex::UIPackInformation, UltimatePack, kToShop});
const Sample kOpening({UIIndex::UIOpenPackUpdate, UltimatePack});
const Sample kSwipeOpening({UIIndex::UIOpenPack, UltimatePack, {}, kFirstCardShown});

}  // namespace
}  // namespace qv::drive
