/*
 * Binds the console's command words to small functions that change the current save, the running
 * match or the ad tools. Register hands each function to the table, which derives the argument
 * parsing and the usage text from its signature, so changing a parameter type here also changes
 * what testers must type. The functions receive arguments already parsed, and the limits on a
 * number are set in the function that takes it.
 */
#include "game/app/console/CheatCommands.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/app/console/CommandTable.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/SaveMath.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/UIGameplay.h"
#include "game/services/ads/AdsManager.h"

namespace qv {
namespace {

constexpr int kLastArena = 7;

void UnlockArena(int index) {
  // Numbers outside the range move to its nearest end: 0 gives "Arena 1" and 9 gives "Arena 7".
  CurrentSave().arenaID = fmt::format("Arena {}", std::clamp(index, 1, kLastArena));
  Log::Info("Unlocked: {}", CurrentSave().arenaID);
}

void AddGem(int number) {
  Log::Info("Add gem {}", number);
  CurrentSave().AddGem(number, true);
}

void AddCoin(int number) {
  Log::Info("Add coin {}", number);
  CurrentSave().AddCoin(number, false);
}

void AddTicket(int number) {
  Log::Info("Add ticket {}", number);
  CurrentSave().AddAdTicket(number);
}

void AddCard(std::string idCard, int number) {
  const CardCharacterData& card = ConfigCharacterData::Instance()->GetCardCharacterDataById(idCard);
  CurrentSave().SaveCardGame(card, ConfigCharacterData::GetRarity(card.rarity), number);
  Log::Info("Add card {} : {}", idCard, number);
}

void AddTrophy(int number) {
  Log::Info("Add trophy {}", number);
  CurrentSave().trophy = SaturatedSum(CurrentSave().trophy, number);
}

void SetAutoplay(bool value) {
  Log::Info("Autoplay: {}", FormatBool(value));
  CurrentSave().isAutoPlay = value;
}

void SetCheatTime(bool value) {
  Log::Info("Cheat Time: {}", FormatBool(value));
  CurrentSave().isCheatTime = value;
}

// The flag and the id are set together; the id is stored as typed, with no check here against the
// songs.
void PickBattleSong(int id) {
  Log::Info("Pick PVP song: {}", id);
  CurrentSave().isCheatSong = true;
  CurrentSave().idSongGameplay = id;
}

void SetLeague(int index) {
  Log::Info("Cheat League Medal: {}", index);
  // The lower bound is applied last, so an empty league list, whose last index works out as -1,
  // still gives 0. With 12 leagues, 20 becomes 11.
  CurrentSave().indexLeague = std::max(0, std::min(index, Count(RemoteConfigManager::configLeagueData.Leagues) - 1));
}

void AddLeaguePoints(int points) {
  Log::Info("Cheat League Perfect: {}", points);
  // A negative amount adds nothing, though the log shows it as typed.
  CurrentSave().numberPefect += std::max(points, 0);
}

void AddSeasonTokens(int tokens) {
  CurrentSave().progressLevelSeasonalQuest =
      SaturatedSum(CurrentSave().progressLevelSeasonalQuest, std::max(tokens, 0));
}

// Outside visible gameplay this does nothing, and the console still takes the command as run,
// because a void function reports no failure to the table.
void Win() {
  if (!UIGameplay::Visible()) return;
  Log::Info("Cheat win");
  GameController::Instance()->CheatWin(TimeBase::Real);
}

void ShowMediationDebugger() { AdsManager::Instance()->ShowMediationDebugger(); }

void SetDeckSlots(int slots) {
  Log::Info("Cheat Show number character dance: {}", slots);
  CurrentSave().numberCardUnlock = std::clamp(slots, 0, kDeckSlots);
}

}  // namespace

void CheatCommands::Register(CommandTable& table) {
  table.Add("unlock", "Unlock an arena by name and index, e.g., unlock Arena 3", UnlockArena);
  table.Add("gem", "Add gem for game", AddGem);
  table.Add("coin", "Add coin for game", AddCoin);
  table.Add("ticket", "Add skip ticket for game", AddTicket);
  table.Add("card", "Add card for game", AddCard);
  table.Add("trophy", "Add trophy for game", AddTrophy);
  table.Add("autoplay", "Autoplay game", SetAutoplay);
  table.Add("cheattime", "Cheat Time", SetCheatTime);
  table.Add("pvpsong", "Pick PVP song", PickBattleSong);
  table.Add("league", "Cheat League Medal from 0 -> 11", SetLeague);
  table.Add("Perfect", "Cheat League Perfect", AddLeaguePoints);
  table.Add("exp", "Add exp seasonal", AddSeasonTokens);
  table.Add("win", "win", Win);
  table.Add("max", "Mediation debugger", ShowMediationDebugger);
  table.Add("char", "Number character dance", SetDeckSlots);
}

}  // namespace qv
