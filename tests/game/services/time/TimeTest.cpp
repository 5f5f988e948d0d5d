#include <gtest/gtest.h>
#include <array>

#include "game/services/time/GeoIPFetcher.h"
#include "game/services/time/ServerTimeFetcher.h"
#include "platform/net/Network.h"
#include "platform/net/TimeProtocol.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

TEST(ServerTime, ATimestampIsReadAsUtcWhateverItsZone) {
  const VirtualClock twoHoursAhead({}, [] { return 0; }, 2 * 3600);
  const std::pair<const char*, std::optional<DateTime>> cases[] = {
      {"2025-03-01T23:30:00Z", DateTime(2025, 3, 1, 23, 30)},
      {"2025-03-01T23:30:00", DateTime(2025, 3, 1, 21, 30)},
      {"2025-03-01T23:30:00+05:30", DateTime(2025, 3, 1, 18)},
      {"2025-03-01T23:30:00.000-0100", DateTime(2025, 3, 2, 0, 30)},
      {"2025-03-01", DateTime(2025, 2, 28, 22)},
      {"1740871800", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, utc] : cases) EXPECT_EQ(ParseTimestamp(text, twoHoursAhead), utc) << text;
}

using ServerTimeFetcherTest = GameFixture;

TEST_F(ServerTimeFetcherTest, OnlyTheLatestRequestIsAnsweredAndOnlyOnce) {
  std::string heard;
  const auto ask = [&](std::string name) {
    ServerTimeFetcher::Instance()->GetServerTime(
        Unowned([&, name](DateTime time) { heard += name + time.ToString(" HH;"); }),
        Unowned([&, name] { heard += name + " failed;"; }));
  };
  ask("first");
  ask("second");
  Pass(1);
  platform->Net().isCutOff = true;
  ask("third");
  Pass(1);
  EXPECT_EQ(heard, "second 04;third failed;");
}

TEST(TimeProtocol, AReplyCountsFrom1900WithAFraction) {
  std::array<std::uint8_t, kTimePacketBytes> reply{};
  std::ranges::copy(std::array<std::uint8_t, 5>{0x83, 0xAA, 0x7E, 0x80, 0x80}, reply.begin() + 40);
  EXPECT_EQ(ReadTimeReply(reply), DateTime(1970, 1, 1).AddSeconds(0.5));
}

TEST(RegionGroup, FollowsTheCurrency) {
  const std::pair<const char*, const char*> cases[] = {
      {"BRL", "US"}, {"GBP", "EU"}, {"AUD", "ASIA"}, {"usd", "ASIA"}, {"", "ASIA"}};
  for (const auto& [currency, group] : cases)
    EXPECT_EQ(CurrencyRegionGroup::GetRegionGroup(currency), group) << currency;
}

}  // namespace
}  // namespace qv
