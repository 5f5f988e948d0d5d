/*
 * Introduces both teams for a moment, then moves on to the song screen. MeetRival decides whether
 * the introduction happens, ShowVersus packs the names and decks into a param, and OnSetUp fills
 * the screen and starts MoveOn. The player's side is read from that param, the rival's from the
 * save.
 */
#include "game/match/versus/UIVersus.h"

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardListItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/MatchParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr double kShownSeconds = 1;
constexpr int kSlotsForVersus = 2;

void ShowTeam(const std::vector<std::string>& deck, const std::vector<Ref<CardListItem>>& cards,
              const std::vector<Ref<Image>>& figures) {
  // The cards set the number of slots: a deck of 2 cards hides the slots from index 2 on, and a
  // slot without a figure of its own just skips that part.
  for (int slot = 0; slot < Count(cards); ++slot) {
    const bool isShown = HasIndex(deck, slot) && IsDeckSlotOpen(slot);
    cards[slot]->SetActive(isShown);
    if (isShown) cards[slot]->SetImageCard(CardSprite(deck[slot]));
    if (!HasIndex(figures, slot)) continue;
    figures[slot]->SetActive(isShown);
    if (isShown) figures[slot]->SetSprite("figure_" + CatalogueCard(deck[slot]).cardID);
  }
}

}  // namespace

void UIVersus::OnSetUp(const UIParamRef& param) {
  const auto teams = param.OrDefault<UIVersusParam>();
  const GameSave& save = CurrentSave();
  PlaySound(SoundIndex::PVPTeam);
  // save is a reference, so the rival's name and deck shown below are the ones it holds after this
  // call.
  GameUlti::GetProfileTeamB();
  txtNameTeamA->SetText(teams->nameTeamA);
  ShowTeam(teams->lsIDCardsTeamA, lsCardsTeamA, lsFiguresTeamA);
  txtNameTeamB->SetText(save.nameTeamB);
  ShowTeam(save.lsDeckTeamB, lsCardsTeamB, lsFiguresTeamB);
  StartRoutine(MoveOn());
}

Routine UIVersus::MoveOn() {
  co_await Seconds(kShownSeconds);
  Hide();
  Manager()->ShowUI(UIIndex::UIPVPSong);
}

void ShowVersus() {
  const GameSave& save = CurrentSave();
  Screens()->ShowUI(UIIndex::UIVersus, UIVersusParam{.nameTeamA = save.name,
                                                     .lsIDCardsTeamA = DeckCards(save.idDeck),
                                                     .nameTeamB = save.nameTeamB,
                                                     .lsIDCardsTeamB = save.lsDeckTeamB});
}

void MeetRival() {
  if (CurrentSave().numberCardUnlock < kSlotsForVersus) {
    Screens()->ShowUI(UIIndex::UIPVPSong);
  } else if (GameUlti::StartCheckNoInternet(/*isSearching=*/true, /*isShowText=*/false)) {
    ShowVersus();
  }
}

}  // namespace qv
