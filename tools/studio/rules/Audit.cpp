/*
 * Loads the tables and the built-in remote values from the output folder and answers the questions
 * of the rules. A failed check adds a finding and returns instead of throwing, so one run gathers
 * many problems; a caller must test a returned row for null before using it. The findings belong
 * to the caller and must outlive the Audit.
 */
#include "studio/rules/Audit.h"

#include <set>

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {

Audit::Audit(const Folders& folders, Findings& findings) : findings_(findings) {
  FieldList tables;
  ListFields(tables);
  // Each field refers to a table member of this object, which ReadStrictly fills. A missing file
  // is reported, and its table keeps its initial state while the others are still read.
  for (const Field& table : tables) {
    const Path file = folders.output / "Configs" / fmt::format("{}.json", table.name);
    if (Require(exists(file), "the table {} is missing", table.name)) ReadStrictly(file, ReadFile(file), table.value);
  }
  // If the text cannot be parsed, the rules go on with an empty set of values.
  remote = ParseRemoteValues(ReadFile(folders.output / "Remote/defaults.json")).value_or(RemoteValues());
}

const CardCharacterData* Audit::NeedCard(std::string_view id, std::string_view user) {
  const auto* card = FindBy(ConfigCharacterData.records, &CardCharacterData::cardID, id);
  Require(card, "{} names the missing card {}", user, id);
  return card;
}

const SongPickData* Audit::NeedSong(std::string_view id, std::string_view user) {
  const auto* song = FindBy(ConfigSongData.records, &SongPickData::id, IntOf(id, -1));
  Require(song, "{} names the missing song {}", user, id);
  return song;
}

const ArenaData* Audit::NeedArena(std::string_view id, std::string_view user) {
  const auto* arena = FindBy(ConfigArena.records, &ArenaData::arenaID, id);
  Require(arena, "{} names the missing arena {}", user, id);
  return arena;
}

void Audit::NeedItem(std::string_view id, std::string_view user) {
  Require(FindBy(ConfigItem.lsItemGameDatas, &ItemGameData::id, id), "{} names the missing item {}", user, id);
}

void Audit::NeedRewards(std::string_view rewards, std::string_view user) {
  // "Coin:50-Ovy_15_C1:5" gives two rewards: the item Coin, 50 times, and the card Ovy_15_C1, 5
  // times. The prefix decides which table must know the id, and a bad amount does not stop that
  // lookup.
  for (const auto& reward : Split(rewards, '-')) {
    const std::string_view id = Piece(reward, ':', 0);
    Require(IntOf(Piece(reward, ':', 1)) > 0, "{} has the reward \"{}\" without an amount", user, reward);
    if (id.starts_with("Ovy_")) {
      NeedCard(id, user);
    } else {
      NeedItem(id, user);
    }
  }
}

void Audit::NeedOneOf(std::string_view id, const std::vector<std::string_view>& allowed, std::string_view user) {
  // An id that is not allowed is reported once and not looked up.
  if (Require(Contains(allowed, id), "{} cannot grant {}", user, id)) NeedItem(id, user);
}

void Audit::RequireDistinct(const std::vector<std::string>& ids, std::string_view user) {
  std::set<std::string> seen;
  // The insertion fails for an id already seen, so an id that stands three times gives two
  // findings.
  for (const auto& id : ids) Require(seen.insert(id).second, "{} has {} twice", user, id);
}

void Audit::RequireNonePartOfAnother(const std::vector<std::string>& ids, std::string_view user) {
  // The loop below skips equal ids, so duplicates have to be found here. The loop itself catches
  // pairs such as "S1" and "S10".
  RequireDistinct(ids, user);
  for (const auto& part : ids) {
    for (const auto& id : ids) Require(id == part || !Contains(id, part), "{}: {} is part of {}", user, part, id);
  }
}

void Audit::ReadRemote(const char* key, ValueRef record) {
  const JsonResult result = ReadJson(remote[key], record);
  for (const auto& problem : result.problems) findings_.Add(fmt::format("{}: {}", key, problem));
  for (const auto& name : result.ignored) findings_.Add(fmt::format("{}: {}: no such field", key, name));
}

}  // namespace qv::studio
