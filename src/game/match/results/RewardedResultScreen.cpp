/*
 * Runs the steps that solo and battle results share: opening, doubling the coins for an ad or
 * ticket, and leaving. `Open` clears `watchedRewardAds`, a doubling paid with an ad sets it, and
 * `Depart` passes it on so that an interstitial does not follow a video. The derived screen has to
 * work out `valueCoin` before it offers the doubling.
 */
#include "game/match/results/RewardedResultScreen.h"

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/Decks.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/match/conductor/GameController.h"
#include "game/match/results/ResultOffers.h"
#include "game/match/results/WayOut.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/shop/tickets/AdTicketOfferItem.h"

namespace qv {

void RewardedResultScreen::Open() {
  // Each opened result takes one off, and `IsInterstitialDue` waits for 0 or less: a count of 2
  // blocks the ad after this result, but not after the next.
  --CountdownManager::Instance()->countShowInterReturningUser;
  watchedRewardAds = false;
  PlaySound(SoundIndex::Result);
  CountTowardTrailOffer();
  shopAdTicketItem->OnSetup(ConfigDefault::Instance()->indexAdTicketPopup);

  const GameController& match = *GameController::Instance();
  for (Node* ending :
       {match.timeLineCutSceneGO_Win, match.timeLineCutsceneGO_Win_S_Plus, match.timeLineCutSceneGO_Lose}) {
    ending->SetActive(false);
  }
}

bool RewardedResultScreen::IsDeckOpen() {
  const GameSave& save = CurrentSave();
  return save.numberCardUnlock >= Count(DeckCards(save.idDeck));
}

void RewardedResultScreen::PromptDoubleCoins() { LogRewardPrompt("double_rw"); }

void RewardedResultScreen::DoubleCoins(std::string_view source) {
  AdsManager::Instance()->ShowRewardedVideo({this, &RewardedResultScreen::OnCoinsDoubled}, {}, source);
}

void RewardedResultScreen::OnCoinsDoubled(bool isPaidByTicket) {
  // The derived screen has already granted the coins once, so this second grant makes the double.
  // With 40 coins the label moves to 80, while `valueCoin` stays 40.
  GrantCoins();
  GameSaveManager::Save();
  // A ticket spares the player the video, so the interstitial on leaving stays possible.
  watchedRewardAds = !isPaidByTicket;
  goBtnX2Coin->SetActive(false);
  ChangeFigure(txtCoin, 2 * valueCoin);
  PlaySound(SoundIndex::CollectCoin);
}

void RewardedResultScreen::Depart(bool wasQuit) {
  Departure departure{.watchedRewardAd = watchedRewardAds, .boughtTickets = shopAdTicketItem->GetBoughtSuccess()};
  // Left empty for a finished match, which then passes the test of the shortest play.
  if (wasQuit) departure.quitAfterSeconds = GameController::Instance()->songManager->GetTimerSong();
  Leave(IsInterstitialDue(departure));
}

}  // namespace qv
