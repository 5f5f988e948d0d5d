/*
 * Holds what the dialogs and loading screens are opened with, including the callbacks by which
 * some of them answer their opener. A UIParamRef shares the record and does not copy it, so a
 * change made after opening is seen by both sides.
 */
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/framework/screens/UIParam.h"

// The parameter records of the dialogs and loading screens.

namespace qv {

struct UIAllowNotificationParam : UIParam {
  bool isIngame = false;
};

struct UIConfirmParam : UIParam {
  std::string strContent;
  std::string strConfirm;
  Action confirmCallback;
};

struct UIErrorDownloadContentParam : UIParam {
  int idSong = 0;
  std::string mode;
};

struct UIInfoTextParam : UIParam {
  std::string content;
};

struct UILoadingParam : UIParam {
  float timer = 0;
  std::string nameScene;
};

struct UINoInternetParam : UIParam {
  bool isSearching = false;
  bool isForceQuit = false;
};

struct UISkipTicketConfirmationParam : UIParam {
  // Takes a bool, so one callback can report either outcome, where UIYesNoParam has two.
  Callback<bool> callback;
  bool isIngame = false;
  std::string source;
};

struct UIYesNoParam : UIParam {
  std::string strContent;
  std::string strYes;
  std::string strNo;
  Action yesCallback;
  Action noCallback;
};

}  // namespace qv
