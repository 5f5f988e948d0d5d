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

/// Draws and grants the cards, counts the opening toward quests and achievements, and writes the save. Returns the
/// cards' ids in slot order. A tutorial pack holds the next fixed cards instead, and opens deck slots.
std::vector<std::string> GrantPack(const PackGachaData& pack, bool isTutorialPack);

}  // namespace qv
