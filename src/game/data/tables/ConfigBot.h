#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/data/NoteAction.h"

namespace qv {

struct BotByNoteData {
  NoteAction noteAction = NoteAction::Tap;
  float perfectPercent = 0;
  float greatPercent = 0;
  float coolPercent = 0;
  float missPercent = 0;
  QV_FIELDS(noteAction, perfectPercent, greatPercent, coolPercent, missPercent)

  /// The grade for a roll from 0 to 99: Miss 0, Cool 2, Great 3 or Perfect 4.
  int GetIndexCombo(int roll) const;
};

struct BotByStageData {
  std::string stage;
  std::vector<BotByNoteData> lsBotByNoteDatas;
  QV_FIELDS(stage, lsBotByNoteDatas)

  const BotByNoteData& GetDataByNote(NoteAction noteAction) const;
};

struct BotByTrophyData {
  /// From x to y, both included.
  Vec2 trophyRange{};
  float deltaPercent = 0;
  std::vector<BotByStageData> lsBotByStageDatas;
  QV_FIELDS(trophyRange, deltaPercent, lsBotByStageDatas)
};

struct ConfigBotData {
  std::string id;
  std::vector<BotByTrophyData> lsBotByTrophyDatas;
  bool haveScoreEndNote = false;
  QV_FIELDS(id, lsBotByTrophyDatas, haveScoreEndNote)
};

/// The sets of table-driven bots, of which the remote value `configBot` picks one.
struct ConfigBot {
  std::vector<ConfigBotData> LsConfigBotDatas;
  QV_FIELDS(LsConfigBotDatas)

  static const ConfigBot* Instance();

  const BotByTrophyData& GetBotDataByTrophy(int trophies) const;
  bool HaveScoreEndNote() const;

  /// The list of the set that `GetBotDataByTrophy` last picked.
  mutable std::vector<BotByTrophyData> lsBotByTrophyDatas;
};

}  // namespace qv
