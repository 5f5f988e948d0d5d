#include "drive/Sample.h"
#include "game/framework/screens/CommonParams.h"

namespace qv::drive {
namespace {

UIParamRef Confirmation() {
  return UIConfirmParam{.strContent = "You do not have enough gems for this pack.", .strConfirm = "Go to shop"};
}

UIParamRef InfoText() { return UIInfoTextParam{.content = "Reach Arena 4 to unlock this song"}; }

const Sample kConfirm({UIIndex::UIConfirm, Confirmation});
const Sample kInfoText({UIIndex::UIInfoText, InfoText});

}  // namespace
}  // namespace qv::drive
