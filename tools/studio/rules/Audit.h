#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/remote/RemoteValues.h"
#include "studio/Studio.h"
#include "studio/tables/Tables.h"

namespace qv::studio {

/// The tables and the built-in remote values, with the questions that their rules keep asking. Lookups in the game fall
/// back to a first record, so nothing but these rules shows a gap. `user` names the place that refers to an id.
class Audit : public Tables {
 public:
  Audit(const Folders& folders, Findings& findings);

  template <class... Args>
  bool Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    return findings_.Require(holds, fmt::format(problem, std::forward<Args>(args)...));
  }

  template <class Record>
  Record Remote(const char* key) {
    Record record;
    ReadRemote(key, ValueRef::Of(record));
    return record;
  }

  /// Each is null, and reported, when the row is missing.
  const CardCharacterData* NeedCard(std::string_view id, std::string_view user);
  const SongPickData* NeedSong(std::string_view id, std::string_view user);
  const ArenaData* NeedArena(std::string_view id, std::string_view user);
  void NeedItem(std::string_view id, std::string_view user);
  /// A list such as "Coin:50-Ovy_15_C1:5".
  void NeedRewards(std::string_view rewards, std::string_view user);
  void NeedOneOf(std::string_view id, const std::vector<std::string_view>& allowed, std::string_view user);

  void RequireDistinct(const std::vector<std::string>& ids, std::string_view user);
  /// For ids that the game matches by "contains".
  void RequireNonePartOfAnother(const std::vector<std::string>& ids, std::string_view user);

  RemoteValues remote;

 private:
  void ReadRemote(const char* key, ValueRef record);

  Findings& findings_;
};

/// One field of every record, as text.
template <class Record>
std::vector<std::string> Column(const std::vector<Record>& records, auto member) {
  std::vector<std::string> column;
  for (const Record& record : records) column.push_back(fmt::to_string(record.*member));
  return column;
}

}  // namespace qv::studio
