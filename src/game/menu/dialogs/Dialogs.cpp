/*
 * Pairs seven screen indexes with the functions that build their node trees. The dialog views each
 * take a reference to their own UI class, so a line here links index, class and layout; a new
 * common dialog needs a line of its own.
 */
#include "game/menu/dialogs/Dialogs.h"

#include "game/framework/screens/ScreenTemplate.h"
#include "game/menu/dialogs/UIAllowNotifications.h"
#include "game/menu/dialogs/UIConfirm.h"
#include "game/menu/dialogs/UIErrorDownloadContent.h"
#include "game/menu/dialogs/UIInfoText.h"
#include "game/menu/dialogs/UINoInternet.h"
#include "game/menu/dialogs/UIYesNo.h"
#include "game/menu/loading/UILoading.h"

namespace qv {

void RegisterDialogScreens() {
  RegisterScreen(UIIndex::UILoading, LoadingView);
  RegisterScreen(UIIndex::UIConfirm, ConfirmView);
  RegisterScreen(UIIndex::UIYesNo, YesNoView);
  RegisterScreen(UIIndex::UIInfoText, InfoTextView);
  RegisterScreen(UIIndex::UINoInternet, NoInternetView);
  RegisterScreen(UIIndex::UIErrorDownloadContent, ErrorDownloadContentView);
  RegisterScreen(UIIndex::UIAllowNotifications, AllowNotificationsView);
}

}  // namespace qv
