/*
 * Chooses which kind of bot plays a battle and feeds the simulating kind with the player's notes.
 * OnSetup runs at each song start: it rebuilds the simulator, hooks OnUserNote to the player's
 * results, then rolls between the simple and the table-driven bot. The isSimulatorBot flag
 * overrides that roll, and while it is off OnUserNote does nothing.
 */
#include "game/match/bot/BotController.h"

#include "engine/core/Random.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigBot.h"
#include "game/match/bot/SimpleBot.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv {
namespace {

constexpr int kGentleArenas = 2;

PlayerLevel LevelToPlayAt(const GameSave& save) {
  // An arena index below 2 gives the gentlest bot, however strong the player's profile is.
  if (ConfigArena::Instance()->GetArenaIndexByID(save.arenaID) < kGentleArenas) return PlayerLevel::Newcomer;
  return save.playerProfile.GetEffectiveLevel(0);
}

}  // namespace

// Row order matters. Say 70 trophies match a row with 60 percent and factor 0.9, then one with 30
// percent and 0.8: a roll of 40 is picked by the first row, yet returns 0.8. A roll of 65 is
// picked by neither and returns nothing.
std::optional<float> RollSimpleBot(std::span<const SimpleBotData> rows, int trophies, int roll) {
  bool isPicked = false;
  float factor = 0;
  for (const SimpleBotData& row : rows) {
    // Both ends of the range belong to the row.
    if (trophies < IntOf(Piece(row.trophyRange, '-', 0)) || trophies > IntOf(Piece(row.trophyRange, '-', 1), -1))
      continue;
    isPicked |= roll < row.percentBot;
    factor = row.deltaScore;
  }
  return isPicked ? std::optional(factor) : std::nullopt;
}

void BotController::OnSetup() {
  const GameSave& save = CurrentSave();
  GameController& match = *GameController::Instance();
  // A fresh simulator drops the score, streak and accuracy of the song before. The song's rounded
  // beat count serves as its total of notes, against which progress is measured.
  botSimulator.emplace(BotDistributionData::ForLevel(LevelToPlayAt(save)),
                       RoundToInt(match.songManager->defaultSong->totalBeat));
  match.performanceTracker.onUserNote = {this, &BotController::OnUserNote};

  const std::optional<float> factor =
      RollSimpleBot(RemoteConfigManager::configSimpleBot.SimpleBots, save.trophy, Random::Shared().Range(0, 100));
  isSimpleBot = factor.has_value();
  // Only one side is filled in: after a simple pick botByTrophyData keeps its former value, so
  // isSimpleBot has to be checked first.
  if (factor) {
    simpleBot->OnSetup(*factor);
  } else {
    botByTrophyData = &ConfigBot::Instance()->GetBotDataByTrophy(save.trophy);
  }
}

void BotController::OnUserNote(Tessaline::Note* note, NoteResult result) {
  if (!isSimulatorBot) return;
  const auto score = static_cast<float>(GameController::Instance()->Stats().score);
  AddComboBot(*note, botSimulator->OnUserNote(result, score).ComboIndex);
}

void BotController::AddComboBot(const Tessaline::Note& note, TrackComboIndex index) {
  // A swipe has no partial grades: a simulated Cool on a swipe scores as Perfect, and a miss stays
  // a miss. The simulator's own tally still holds the Cool.
  const bool isSwipeHit = note.action == NoteAction::Swipe && index != TrackComboIndex::Miss;
  GameController::Instance()->ScoreForBot(note, isSwipeHit ? TrackComboIndex::Perfect : index);
}

}  // namespace qv
