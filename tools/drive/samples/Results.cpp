/*
 * Declares the samples of the pause, revive, versus and result screens. Each pairs a screen with a
 * function that builds its parameter, and all but the versus one add steps that enter a song or a
 * battle.
 */
#include "drive/Sample.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/MatchParams.h"
#include "game/match/conductor/GameController.h"

namespace qv::drive {
namespace {

constexpr auto kSolo = "enter solo 1001";
constexpr auto kMidSong = "enter solo 1001\nplay notes 12";
constexpr auto kBattle = "enter battle 1001";
constexpr double kScoreRolled = 2.5;

UIParamRef NoRecord() { return {}; }

UIParamRef SoloResult() {
  // The coins are not part of the parameter below, so they are set on the game controller.
  GameController::Instance()->coinInGame = 12;
  // The four counts add up to 186, as do both teams' in BattleResult; keep the sums equal when
  // changing one.
  return UIResultParam{.stage = 6, .lsCombos = {2, 5, 31, 148}, .score = 41260, .indexRank = 3};
}

UIParamRef BattleResult() {
  // Team B's name and cards come from the save, and its first card is the avatar too, so that deck
  // must not be empty.
  const GameSave& save = CurrentSave();
  return UIPVPResultParam{.lsValueComboTeamA = {0, 3, 21, 162},
                          .scoreTeamA = 48420,
                          .nameTeamB = save.nameTeamB,
                          .lsValueComboTeamB = {11, 14, 47, 114},
                          .scoreTeamB = 36975,
                          .lsIDCardsTeamB = save.lsDeckTeamB,
                          .indexRank = 4,
                          .indexRankTeamB = 2,
                          .stage = 6,
                          .idAvatarTeamB = save.lsDeckTeamB.at(0)};
}

UIParamRef Teams() {
  return UIVersusParam{.nameTeamA = CurrentSave().name, .lsIDCardsTeamA = DeckCards(CurrentSave().idDeck)};
}

UIParamRef Revival() { return UIReviveParam{.gemRevive = 20}; }

const Sample kPause({UIIndex::UIPause, NoRecord, kMidSong});
const Sample kPVEResult({UIIndex::UIPVEResult, SoloResult, kSolo, kScoreRolled});
const Sample kPVPResult({UIIndex::UIPVPResult, BattleResult, kBattle, kScoreRolled});
const Sample kResult({UIIndex::UIResult, SoloResult, kSolo, kScoreRolled});
const Sample kRevive({UIIndex::UIRevive, Revival, kMidSong});
const Sample kVersus({UIIndex::UIVersus, Teams, {}, 0.8});

}  // namespace
}  // namespace qv::drive
