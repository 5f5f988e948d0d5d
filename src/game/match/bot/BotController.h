#pragma once

#include <optional>
#include <span>

#include "engine/scene/Component.h"
#include "game/match/bot/BotSimulator.h"

namespace qv {

class SimpleBot;
struct BotByTrophyData;
struct SimpleBotData;

namespace Tessaline {
class Note;
}

/// The simple bot's factor when a roll from 0 to 99 picks it. Of the rows for these trophies any may pick it, and the
/// last gives the factor.
std::optional<float> RollSimpleBot(std::span<const SimpleBotData> rows, int trophies, int roll);

/// A battle's opponent. The lanes score the simple and the table-driven bot; the simulating one answers the player.
class BotController : public Component {
 public:
  /// Chooses the kind, at every start of a song.
  void OnSetup();
  /// Scores the simulating bot's answer to a note.
  void AddComboBot(const Tessaline::Note& note, TrackComboIndex index);

  Ref<SimpleBot> simpleBot;
  bool isSimpleBot = false;
  const BotByTrophyData* botByTrophyData = nullptr;
  std::optional<BotSimulator> botSimulator;
  /// The scene's choice, which goes before the other two kinds.
  bool isSimulatorBot = false;

 private:
  void OnUserNote(Tessaline::Note* note, NoteResult result);
};

}  // namespace qv
