/*
 * Handles a lost connection in one of two modes. Normally a repeated check and the Retry button
 * both lead to HideUIWhenConnectedInternet, which updates the clock, requests missing ads and
 * gives touch back to a match or resumes a search. In a forced quit there is no check and no
 * Retry, and Quit flags the match as disconnected.
 */
#include "game/menu/dialogs/UINoInternet.h"

#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/versus/UIVersus.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/sound/Sounds.h"

namespace qv {

void UINoInternet::OnSetUp(const UIParamRef& param) {
  noInternetParam = param.OrDefault<UINoInternetParam>();
  PlaySound(SoundIndex::PopupOpen);
  Notify(ObserverNameEvent::CAN_TOUCH, false);
  goBtnQuit->SetActive(noInternetParam->isForceQuit);
  goBtnRetry->SetActive(!noInternetParam->isForceQuit);
  if (!noInternetParam->isForceQuit) StartRoutine(WatchConnection());
}

Routine UINoInternet::WatchConnection() {
  // Waits before the first check, so the dialog stays for at least one interval unless Retry finds
  // the connection sooner.
  do {
    co_await Seconds(checkInterval);
  } while (!GameUlti::CheckInternetOnly());
  HideUIWhenConnectedInternet();
}

void UINoInternet::OnRetryClicked() {
  if (GameUlti::CheckInternetOnly()) HideUIWhenConnectedInternet();
}

void UINoInternet::HideUIWhenConnectedInternet() {
  PlaySound(SoundIndex::PopupClose);
  CountdownManager::Instance()->UpdateRealtime();
  AdsManager& ads = *AdsManager::Instance();
  if (!ads.IsInterstitialReady()) ads.LoadInterstitial();
  if (!ads.IsRewardedReady()) ads.LoadRewardedVideo();
  // OnSetUp switched touch off, so a match gets it back here.
  if (SceneName::IsMatch()) {
    Notify(ObserverNameEvent::CAN_TOUCH, true);
  } else if (noInternetParam->isSearching) {
    ResumeSearch();
  }
  Hide();
}

void UINoInternet::ResumeSearch() {
  // Without a searching screen the versus screen opens. With one, the song screen opens only for a
  // player with at most one unlocked card; otherwise the search stays as it is.
  if (!Manager()->FindUIVisible(UIIndex::UISearching)) {
    ShowVersus();
  } else if (CurrentSave().numberCardUnlock <= 1) {
    Manager()->ShowUI(UIIndex::UIPVPSong);
  }
}

void UINoInternet::OnQuitClicked() {
  if (GameController* match = GameController::Find()) {
    // Set before StopSong, so whatever reacts to the stop can already see the forced quit.
    match->forceQuitGame = match->isDisconnected = true;
    if (match->isStartGame) match->songManager->StopSong(false);
  }
  Hide();
}

}  // namespace qv
