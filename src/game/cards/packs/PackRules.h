#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct PackGachaData;

/// The shop's packs have the ids below this, and the tutorial's are numbered on from it.
inline constexpr int kShopPackCount = 3;
/// The most cards that a pack may hold.
inline constexpr int kPackSlots = 5;

/// The pack of that id in the player's arena.
const PackGachaData& ArenaPack(std::string_view idPack);
/// How many of them the player holds unopened.
int OwnedPackCount(const PackGachaData& pack);
/// The skin that the pack's skeletal art wears.
const char* PackSkin(std::string_view idPack);

/// What an opening gave, slot by slot.
struct PackDraw {
  std::vector<std::string> ids;
  /// The copies that the save got: none for a tutorial pack's card that the player owned already, nor for the cards
  /// of the first tutorial pack, which only presents them.
  std::vector<int> copies;

  bool operator==(const PackDraw&) const = default;
};

/// Draws and grants the cards, counts the opening toward quests and achievements, and writes the save. A tutorial
/// pack holds the next fixed cards instead, and opens deck slots.
PackDraw GrantPack(const PackGachaData& pack, bool isTutorialPack);

}  // namespace qv
