/*
 * Leads the player through a battle's result. `OnSetUp` decides the winner, shows both teams and
 * settles the match; the Next button grants the coins and turns to the rewards; leaving takes any
 * lost trophies and opens whatever is due. The later steps rely on `isWin`, `valueCoin` and
 * `trophyLose` from the set-up. The save is written at each of these three points, so a change
 * made between them waits for the next one.
 */
#include "game/match/results/UIPVPResult.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/cards/packs/PackRules.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigArena.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/MatchParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/results/ResultRules.h"
#include "game/match/results/ResultTeamItem.h"
#include "game/match/results/WayOut.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"
#include "game/shop/tickets/AdTicketOfferItem.h"

namespace qv {
namespace {

constexpr double kDisconnectedSeconds = 1;
constexpr int kTrophiesAfterFirstMatch = 15;

}  // namespace

void UIPVPResult::OnSetUp(const UIParamRef& param) {
  uiResultParam = param.OrDefault<UIPVPResultParam>();
  // A draw is a win: 500 to 500 gives true. Quitting loses whatever the scores say.
  isWin = !uiResultParam->forceQuitGame && uiResultParam->scoreTeamB <= uiResultParam->scoreTeamA;
  Open();
  ShowScene(isWin);
  goWin->SetActive(isWin);
  goLose->SetActive(!isWin);
  isWin ? PlaySFXWin() : PlaySFXLose();
  ShowTeams();
  ShowResultUI(0);
  // Needs `isWin`, on which the trophies, counters and missions depend. It has to come before the
  // save below, which stores what it changed.
  Settle();
  GameSaveManager::Save();
}

void UIPVPResult::PlaySFXWin() { PlaySound(SoundIndex::PVPWin); }

void UIPVPResult::PlaySFXLose() { PlaySound(SoundIndex::PVPLose); }

ResultTeamData UIPVPResult::PlayersTeam() const {
  return ResultTeamData::OfPlayer(uiResultParam->scoreTeamA, uiResultParam->indexRank,
                                  uiResultParam->lsValueComboTeamA);
}

void UIPVPResult::ShowTeams() {
  const UIPVPResultParam& result = *uiResultParam;
  teamA->OnSetup(PlayersTeam());
  teamB->OnSetup({.score = result.scoreTeamB,
                  .indexMedal = result.indexRankTeamB,
                  .lsComboTexts = result.lsValueComboTeamB,
                  .nameTeam = result.nameTeamB,
                  .idAvatar = result.idAvatarTeamB,
                  .lsIdCards = result.lsIDCardsTeamB});
  goDisconnected->SetActive(result.isDisconnected);
  if (result.isDisconnected) StartRoutine(ShowDisconnection());
}

// Shows the notice over the opponent with the score blanked, then swaps both for a dash and the
// text that the score could not be loaded. The wait suspends only this routine, so the rest of the
// set-up goes on meanwhile.
Routine UIPVPResult::ShowDisconnection() {
  teamB->EnableComboText(false);
  teamB->SetTextScore("");
  co_await RealSeconds(kDisconnectedSeconds);
  teamB->SetTextScore("—");
  teamB->goCombos->SetActive(false);
  goDisconnected->SetActive(false);
  goTextNoload->SetActive(true);
}

void UIPVPResult::ShowResultUI(int page) {
  currentIndexUIResult = page;
  // The index is the page's place in the list that the view fills: 0 for the teams, 1 for the
  // rewards.
  for (int index = 0; index < Count(lsGoResults); ++index) lsGoResults[index]->SetActive(index == page);
}

void UIPVPResult::OnContinueNextUIClicked() {
  // A second press finds page 1 open and stops here, so the coins are not granted twice.
  if (currentIndexUIResult > 0) return;
  GameSave& save = CurrentSave();
  ShowResultUI(1);
  teamAPage2->OnSetup(PlayersTeam());
  save.showFlyCoinGameplay = valueCoin > 0;
  // `Settle` only worked out the amount; unlike in a solo match, the coins are granted here.
  GrantCoins();
  if (valueCoin > 0) PlaySound(SoundIndex::CollectCoin);
  // `Settle` has already counted this battle, so 1 means that it was the player's first match. The
  // trophies are set, not added: whatever a win has just brought is replaced by 15.
  if (save.countPlayGame == 1) {
    save.trophy = kTrophiesAfterFirstMatch;
    ChangeFigure(txtTrophy, save.trophy);
  }
  if (save.countPlayGame == 2) SaveAchievementStartGame();
  GameSaveManager::Save();
  EnableButtonPage2();
}

void UIPVPResult::EnableButtonPage2() {
  const GameSave& save = CurrentSave();
  // The pack and the doubling exclude each other: a winner with locked deck slots gets the pack
  // banner, and one with a full deck may double the coins.
  const bool isPackComing = isWin && save.numberCardUnlock < kDeckSlots;
  // Ads can be held back until the onboarding has passed step 0, but only while the remote setting
  // contains "0".
  const bool offersAds = save.currentTutorialStepOnBoarding > 0 || !Contains(RemoteConfigManager::configTutorial, "0");
  goTutorialPack->SetActive(isPackComing);
  goBtnX2Coin->SetActive(offersAds && isWin && !isPackComing && valueCoin > 0 && save.countPlayGame > 1);
  shopAdTicketItem->SetActive(isWin && IsDeckOpen());
  // Needs a loss that is still pending, which is a negative `trophyLose`.
  goBtnRefundTrophy->SetActive(offersAds && trophyLose < 0);
  if (!isWin) LogRewardPrompt("trophy_lose");
}

void UIPVPResult::OnX2CoinAdsClicked() { DoubleCoins(AdSource::kBattleResult); }

void UIPVPResult::OnRestoreTrophyAdsclicked() {
  AdsManager::Instance()->ShowRewardedVideo({this, &UIPVPResult::OnTrophiesRestored}, {}, AdSource::kTrophyLose);
}

void UIPVPResult::OnTrophiesRestored(bool isPaidByTicket) {
  // Nothing has to be added back, because the save has not lost the trophies yet. With 0 here,
  // `BackToHome` has nothing to subtract.
  trophyLose = 0;
  watchedRewardAds = !isPaidByTicket;
  goBtnRefundTrophy->SetActive(false);
  ChangeFigure(txtTrophy, 0);
  PlaySound(SoundIndex::Trophy);
}

void UIPVPResult::OnCloseClick() {
  if (!BeginLeaving()) return;
  ++CurrentSave().countSongStartGame;
  Depart(uiResultParam->forceQuitGame);
}

void UIPVPResult::BackToHome() {
  GameSave& save = CurrentSave();
  // `trophyLose` is negative, so adding it takes trophies away, but not below zero: 10 with a loss
  // of 15 gives 0, not -5. This comes before the choice below, which compares the trophies with
  // the next arena's threshold.
  if (!isWin) save.trophy = std::max(0, save.trophy + trophyLose);
  GameSaveManager::Save();

  ScreenManager& screens = *Manager();
  switch (NextAfterBattle(isWin, isForceShowLeaguePopup)) {
    case AfterBattle::TutorialPack:
      OpenTutorialPack();
      break;
    case AfterBattle::FirstArena:
      // Returns at once and so skips the `Hide` that the other cases reach.
      return screens.ShowUI(UIIndex::UINewArena, UINewArenaParam{.idArena = save.arenaID});
    case AfterBattle::LeagueClimb:
      screens.ShowUI(UIIndex::UILeaguePopup);
      break;
    case AfterBattle::NewArena:
      // Announces the arena that was reached, while `arenaID` still names the one the player comes
      // from.
      screens.ShowUI(UIIndex::UINewArena,
                     UINewArenaParam{.idArena = ConfigArena::Instance()->GetNextArena(save.arenaID).arenaID});
      break;
    case AfterBattle::LeagueRankUp:
      screens.ShowUI(UIIndex::UILeagueRankUp);
      break;
    case AfterBattle::Menu:
      ResultScreen::BackToHome();
      break;
  }
  Hide();
}

void UIPVPResult::OpenTutorialPack() {
  GameSave& save = CurrentSave();
  save.isForceShowOpenPack = true;
  // Tutorial packs are numbered after the shop's: with 5 shop packs, index 2 would become "7".
  Manager()->ShowUI(UIIndex::UIOpenPackUpdate,
                    UIPackConfirmationParam{.idPack = std::to_string(save.currentPackIndex + kShopPackCount),
                                            .isTutorialPack = true});
  // Opening the pack has counted it.
  if (AreTutorialPacksLeft() || !IsTabLocked(TabIndex::CardTab)) return;
  // Reached once the last tutorial pack is opened and the tab is still locked. `BackToHome` saved
  // before this, so the unlocking needs a save of its own.
  UnlockTab(TabIndex::CardTab);
  save.isShowCardFeature = true;
  GameSaveManager::Save();
}

}  // namespace qv
