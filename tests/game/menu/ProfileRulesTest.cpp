/*
 * Checks which player names are accepted and how a win rate is written.
 */
#include "game/menu/profile/ProfileRules.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ProfileRules, NamesAreShortAndPlain) {
  for (const char* name : {"A!", "Bob 2", "a@_-.?", "Sixteen letters!"}) EXPECT_TRUE(IsValidPlayerName(name)) << name;
  // Names of 2 to 16 characters pass; a space at either end does not.
  for (const char* name : {"", "A", " Bob", "Bob ", "Seventeen letters", "No#1", "<b>Bob", "Zoë", "Bob\n"}) {
    EXPECT_FALSE(IsValidPlayerName(name)) << name;
  }
}

TEST(ProfileRules, WinRateIsOfBattlesWonAndLost) {
  // Rates are rounded, 2 of 3 to 67%, and padded to two digits, except that no battles at all give
  // "0%".
  const struct {
    int wins, losses;
    const char* text;
  } cases[] = {{0, 0, "0%"}, {3, 0, "100%"}, {2, 1, "67%"}, {1, 19, "05%"}, {0, 4, "00%"}};
  for (const auto& [wins, losses, text] : cases) EXPECT_EQ(WinRateText(wins, losses), text);
}

}  // namespace
}  // namespace qv
