#include "drive/Sample.h"
#include "game/framework/screens/CardParams.h"

namespace qv::drive {
namespace {

UIParamRef UltimatePack() { return UIPackConfirmationParam{.idPack = "2"}; }

const Sample kConfirmation({UIIndex::UIPackConfirmation, UltimatePack});
const Sample kInformation({UIIndex::UIPackInformation, UltimatePack});
const Sample kOpening({UIIndex::UIOpenPackUpdate, UltimatePack});
const Sample kSwipeOpening({UIIndex::UIOpenPack, UltimatePack});

}  // namespace
}  // namespace qv::drive
