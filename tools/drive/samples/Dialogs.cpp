/*
 * Prepares the general dialogs: loading, no internet, a yes-or-no question, a confirmation and a
 * line of information. Most need only their texts; the others set up the network or a match
 * through their steps.
 */
#include "drive/Sample.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"

namespace qv::drive {
namespace {

UIParamRef Confirmation() {
  return UIConfirmParam{.strContent = "You do not have enough gems for this pack.", .strConfirm = "Go to shop"};
}

UIParamRef InfoText() { return UIInfoTextParam{.content = "Reach Arena 4 to unlock this song"}; }

UIParamRef Question() { return UIYesNoParam{.strContent = "Leave this match?", .strYes = "Leave", .strNo = "Stay"}; }

UIParamRef Download() {
  // Any song will do, so the first configured one is taken; at() throws if there is none.
  CurrentSave().idSongGameplay = RemoteConfigManager::configSongBundle.songs.at(0).id;
  return UILoadingParam{.nameScene = SceneName::kMatch};
}

// The stalled download keeps the loading screen from finishing.
const Sample kLoading({UIIndex::UILoading, Download, "set downloads stall"});
const Sample kNoInternet({UIIndex::UINoInternet, {}, "set online off"});
const Sample kYesNo({UIIndex::UIYesNo, Question, "enter solo 1001\nplay notes 12", 0.6});
const Sample kConfirm({UIIndex::UIConfirm, Confirmation});
const Sample kInfoText({UIIndex::UIInfoText, InfoText});

}  // namespace
}  // namespace qv::drive
