/*
 * Writes a struct covering the supported field kinds to JSON and reads it back, leniently and
 * strictly, with faulty values and with faulty text. The tests separate two outcomes: a bad value
 * costs its own field and is listed in the result's problems, while text of the wrong shape or
 * depth fails as a whole and leaves the target as it was.
 */
#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Written as its number, High as 1, and read from the number or, leniently, from the name in any
// case.
enum class Tier { Low, High };

struct Card {
  std::string id;
  Tier tier = Tier::Low;
  QV_FIELDS(id, tier)
};

struct Player {
  // The defaults are not zero, so a field left alone can be told from one that was cleared.
  int coins = 5;
  float volume = 0.1f;
  std::vector<bool> tabs;
  std::vector<Card> cards;
  std::map<int, double> scores;
  std::optional<Card> leader;
  Color color;
  QV_FIELDS(coins, volume, tabs, cards, scores, leader, color)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
  // The id mixes a quote, a bracket, a line feed and the byte 0xFF, which is not valid UTF-8 and
  // comes out as the replacement character.
  const Player player{7, 0.3f, {true, false}, {{"a\"[\n\xff", Tier::High}}, {{3, 2}}};
  const std::string text = ToJson(player);
  EXPECT_THAT(text, StartsWith(R"({"coins":7,"volume":0.3,"tabs":[true,false],"cards":[{"id":"a\"[\u000a�","tier":1}],)"
                               R"("scores":{"3":2.0},"leader":null,)"));
  Player copy;
  ASSERT_TRUE(FromJson(ToJson(player, JsonStyle::Indented), copy));
  // Compares texts, since Player has no operator==. The copy went through the indented style and
  // must still give the same compact text.
  EXPECT_EQ(ToJson(copy), text);
}

TEST(Json, ReadsLeniently) {
  Player player;
  const JsonResult result =
      FromJson(R"({"COINS": "12", "leader": {"id": 34, "tier": "high"}, "color": "#ff0000", "extra": 1})", player);
  EXPECT_EQ(player.coins, 12);
  EXPECT_EQ(player.volume, 0.1f);
  EXPECT_EQ(player.leader->id, "34");
  EXPECT_EQ(player.leader->tier, Tier::High);
  EXPECT_EQ(player.color, Color::Hex(0xff0000));
  EXPECT_THAT(result.ignored, ElementsAre("extra"));
}

TEST(Json, ReadsStrictlyAsTheGameWrites) {
  Player player;
  // Strict reading converts no text to a number, no number to text and no number to a bool, but
  // still takes an enum's number.
  const JsonResult result = ReadJson(R"({"coins": "12", "leader": {"id": 34, "tier": 1}, "tabs": [1]})",
                                     ValueRef::Of(player), JsonReading::Strict);
  EXPECT_THAT(result.problems, ElementsAre(StartsWith("coins:"), StartsWith("leader.id:"), StartsWith("tabs:")));
  EXPECT_EQ(player.coins, 5);
  EXPECT_EQ(player.leader->tier, Tier::High);
}

TEST(Json, ABadValueCostsOnlyItsField) {
  // 4294967296 is 2^32, which would become 0 if it were simply cut to 32 bits.
  for (const std::string bad : {"1.5", "4294967296", "\"x\"", "null", "[]"}) {
    Player player;
    const JsonResult result = FromJson(R"({"volume": 1, "coins": )" + bad + "}", player);
    EXPECT_TRUE(result);
    EXPECT_EQ(player.coins, 5) << bad;
    EXPECT_EQ(player.volume, 1);
    EXPECT_THAT(result.problems, ElementsAre(StartsWith("coins:")));
  }
}

TEST(Json, RefusesTextOfAnotherShape) {
  Player player;
  // The second text breaks off after a valid coins value, which must not reach the player.
  for (const char* text : {"", "{\"coins\": 1", "[]", "null"}) EXPECT_FALSE(FromJson(text, player)) << text;
  EXPECT_EQ(player.coins, 5);
}

TEST(Json, RefusesTextNestedDeeperThanAnyThatTheGameWrites) {
  // The brackets sit inside an object, so they nest one deeper than the limit. The coins value
  // ahead of them must not be stored either.
  const std::string opened(kJsonDepthLimit, '[');
  const std::string closed(kJsonDepthLimit, ']');
  Player player;
  EXPECT_FALSE(FromJson(R"({"coins": 3, "x": )" + opened + closed + "}", player));
  EXPECT_EQ(player.coins, 5);
  // Brackets in a text, escaped quotes among them, are no nesting.
  EXPECT_TRUE(FromJson(R"({"coins": 3, "leader": {"id": "\")" + opened + R"("}})", player));
  EXPECT_EQ(player.coins, 3);
  // One level under the limit passes.
  EXPECT_TRUE(IsWithinJsonDepth(opened.substr(1) + closed.substr(1)));
}

}  // namespace
}  // namespace qv
