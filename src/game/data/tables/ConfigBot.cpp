/*
 * Narrows the bot table step by step: the remote value selects a set, trophies select an entry,
 * and the note action and a roll lead to a grade.
 */
#include "game/data/tables/ConfigBot.h"

#include "engine/core/Strings.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigBot* ConfigBot::Instance() { return LoadTable<ConfigBot>("ConfigBot"); }

namespace {

const ConfigBotData* ChosenSet(const std::vector<ConfigBotData>& sets) {
  // The set's id only has to contain the remote value, and the first such set wins.
  return FindFirst(sets, [](const auto& set) { return Contains(set.id, RemoteConfigManager::configBot); });
}

}  // namespace

const BotByTrophyData& ConfigBot::GetBotDataByTrophy(int trophies) const {
  const auto* set = ChosenSet(LsConfigBotDatas);
  if (!set) return FrontOf(FrontOf(LsConfigBotDatas).lsBotByTrophyDatas);
  // This copy replaces the one from the previous call, but the returned reference points into the
  // set itself.
  lsBotByTrophyDatas = set->lsBotByTrophyDatas;
  const auto* bot = FindFirst(set->lsBotByTrophyDatas, [count = static_cast<float>(trophies)](const auto& entry) {
    return entry.trophyRange.x <= count && count <= entry.trophyRange.y;
  });
  // Trophies outside all ranges get the set's first entry.
  return bot ? *bot : FrontOf(set->lsBotByTrophyDatas);
}

bool ConfigBot::HaveScoreEndNote() const {
  const auto* set = ChosenSet(LsConfigBotDatas);
  return (set ? *set : FrontOf(LsConfigBotDatas)).haveScoreEndNote;
}

const BotByNoteData& BotByStageData::GetDataByNote(NoteAction noteAction) const {
  return FirstOrFront(lsBotByNoteDatas, &BotByNoteData::noteAction, noteAction);
}

int BotByNoteData::GetIndexCombo(int roll) const {
  constexpr int kMiss = 0, kCool = 2, kGreat = 3, kPerfect = 4;
  const auto chance = static_cast<float>(roll);
  // The limits add up: with 50, 30 and 15, rolls to 50 are Perfect, to 80 Great, to 95 Cool, and
  // the rest Miss.
  if (chance <= perfectPercent) return kPerfect;
  if (chance <= perfectPercent + greatPercent) return kGreat;
  return chance <= perfectPercent + greatPercent + coolPercent ? kCool : kMiss;
}

}  // namespace qv
