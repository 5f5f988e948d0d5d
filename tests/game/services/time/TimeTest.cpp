/*
 * Time is checked from text, from raw packets and over a real socket. A small UDP server on its
 * own thread answers, or stays silent, while a game session runs its frames, and the outcome is
 * read from the reported events and from the GetNTPTime node. Packet helpers are tested in both
 * directions first, since the server builds its replies with one of them. The last test maps
 * currencies to region groups.
 */
#include <gtest/gtest.h>
#include <array>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "game/services/time/GeoIPFetcher.h"
#include "game/services/time/GetNTPTime.h"
#include "game/services/time/ServerTimeFetcher.h"
#include "platform/net/Network.h"
#include "platform/net/TimeProtocol.h"
#include "support/GameFixture.h"
#include "support/Reported.h"

namespace qv {
namespace {

TEST(ServerTime, ATimestampIsReadAsUtcWhateverItsZone) {
  const VirtualClock twoHoursAhead({}, [] { return 0; }, 2 * 3600);
  // The clock is two hours ahead of UTC, which matters only where the text names no zone: 23:30
  // becomes 21:30, and a bare date is local midnight, 22:00 the day before. A named offset is
  // taken away instead: 23:30 at +05:30 is 18:00, and at -0100 it is 00:30 the next day. Bare
  // digits and empty text give no time.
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
  // The callbacks run after this lambda has returned, so they copy `name`; `heard` outlives them
  // and is shared by reference.
  const auto ask = [&](std::string name) {
    ServerTimeFetcher::Instance()->GetServerTime(
        Unowned([&, name](DateTime time) { heard += name + time.ToString(" HH;"); }),
        Unowned([&, name] { heard += name + " failed;"; }));
  };
  ask("first");
  // Asked before the first request is answered. The first is then dropped silently: neither its
  // answer nor its failure is heard.
  ask("second");
  Pass(1);
  platform->Net().isCutOff = true;
  ask("third");
  Pass(1);
  EXPECT_EQ(heard, "second 04;third failed;");
}

TEST(TimeProtocol, AReplyCountsFrom1900WithAFraction) {
  std::array<std::uint8_t, kTimePacketBytes> reply{};
  // The time sent starts at byte 40: four bytes of whole seconds, then a binary fraction whose
  // highest bit stands for half a second. Hence the 0.5 in the expected time.
  std::ranges::copy(std::array<std::uint8_t, 5>{0x83, 0xAA, 0x7E, 0x80, 0x80}, reply.begin() + 40);
  EXPECT_EQ(ReadTimeReply(reply), DateTime(1970, 1, 1).AddSeconds(0.5));
  // Half a second is exact in a binary fraction and 0.999 is not, so the second time also checks
  // the rounding on the way there and back.
  for (const DateTime time : {DateTime(1970, 1, 1).AddSeconds(0.5), DateTime(2031, 5, 6, 7, 8, 9).AddSeconds(0.999)}) {
    EXPECT_EQ(ReadTimeReply(WriteTimeReply(time)), time) << time.ToString();
  }
}

/// A time server on this machine's loopback address, which answers every request with its time, or hears and keeps
/// silent when it has none.
class LoopbackTimeServer {
 public:
  explicit LoopbackTimeServer(std::optional<DateTime> time) : time_(time) {
    // Port 0 lets the system pick a free one, and getsockname then reads back which it was.
    // Servers in parallel runs therefore do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const auto* place = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, place, length) != 0 || getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length))
      throw std::runtime_error("no loopback port for the time server");
    port_ = ntohs(address.sin_port);
    // Started last, when the socket is bound and the port known.
    thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  ~LoopbackTimeServer() {
    // Assigning an empty thread asks the old one to stop and joins it. This has to come before
    // close(), or Serve could poll a descriptor that is closed or already reused.
    thread_ = {};
    close(socket_);
  }

  std::string Address() const { return fmt::format("127.0.0.1:{}", port_); }
  int Heard() const { return heard_; }

 private:
  void Serve(const std::stop_token& stop) {
    // Bounds how long the destructor waits: a stop request is noticed after at most one poll
    // without traffic.
    constexpr int kPollMilliseconds = 20;
    while (!stop.stop_requested()) {
      pollfd waiting{.fd = socket_, .events = POLLIN};
      if (poll(&waiting, 1, kPollMilliseconds) != 1) continue;
      TimePacket request{};
      sockaddr_in client{};
      socklen_t length = sizeof client;
      auto* from = reinterpret_cast<sockaddr*>(&client);
      // A datagram of any other size is skipped and not counted.
      if (recvfrom(socket_, request.data(), request.size(), 0, from, &length) != std::ssize(request)) continue;
      // Counted before the check for a time, so that a silent server still shows it was asked.
      ++heard_;
      if (!time_) continue;
      const TimePacket reply = WriteTimeReply(*time_);
      sendto(socket_, reply.data(), reply.size(), 0, from, length);
    }
  }

  std::optional<DateTime> time_;
  int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
  // Written by the server's thread and read by the test's.
  std::atomic<int> heard_ = 0;
  // Declared last, so the members it uses are built before it and destroyed after it.
  std::jthread thread_;
};

TEST(NetworkTime, TheLocalHostOrTheNamedServerAnswersWithinItsTimeAndTheEventLogHearsIt) {
  const DateTime serverTime = DateTime(2031, 5, 6, 7, 8, 9).AddSeconds(0.25);
  // `heard` tells the two failures apart: the silent server received a request, while offline
  // nothing reached it. In the first case the server runs but is not named, so it must hear
  // nothing.
  const struct {
    const char* name;
    bool hasHost;
    bool isServerSilent;
    const char* world;
    const char* event;
    int heard;
  } cases[] = {
      {"the local host", false, false, "", "network_time", 0},
      {"a server", true, false, "", "network_time", 1},
      {"a silent server", true, true, "", "network_time_failed", 1},
      {"offline", true, false, "set online off", "network_time_failed", 0},
  };
  for (const auto& [name, hasHost, isServerSilent, world, event, heard] : cases) {
    SCOPED_TRACE(name);
    LoopbackTimeServer server(isServerSilent ? std::nullopt : std::optional(serverTime));
    drive::Session session;
    if (hasHost) {
      // Nothing listens at the web host: only the time server answers.
      session.options.game.host = "http://127.0.0.1:1";
      session.options.game.serviceKeys["ntpServer"] = server.Address();
    }
    session.Run(std::string(world) + "\n wait 0");
    const GetNTPTime& query = *Scenes::Find<GetNTPTime>();
    const auto isLogged = [] {
      // Either event ends the wait; which one it was is checked afterwards, so a wrong outcome
      // fails quickly instead of running into the limit.
      return !Reported("time", "network_time").empty() || !Reported("time", "network_time_failed").empty();
    };
    // The server answers on a real thread, so each frame gives it a real moment.
    session.WaitUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return isLogged();
        },
        4);
    const WallClock& clock = Platform::Get().Clock();
    const std::vector<EventLine> reports = Reported("time", event);
    ASSERT_EQ(reports.size(), 1u);
    // The node counts as initialised only after an answer, yet networkTime is filled in either
    // way.
    EXPECT_EQ(query.isInit, std::string_view(event) == "network_time");
    EXPECT_EQ(server.Heard(), heard);
    if (hasHost && query.isInit) {
      EXPECT_EQ(query.networkTime, clock.ToLocal(serverTime));
      EXPECT_EQ(reports[0]["utc"], "2031-05-06T07:08:09.250");
      EXPECT_EQ(reports[0]["source"], server.Address());
    } else {
      // The device's own time stands in, or the local host's, which is the same clock.
      EXPECT_LT(std::abs(query.networkTime.SecondsSince(clock.LocalNow())), 5);
    }
  }
}

TEST(NetworkTime, AHostOnThisMachineWithNoTimeServerNamedIsAskedItself) {
  for (const char* host : {"http://127.0.0.1:1", "http://[::1]:1/songs"}) {
    drive::Session session;
    session.options.game.host = host;
    session.Run("wait 4");
    std::vector<EventLine> reports = Reported("time", "network_time_failed");
    // Whether this machine runs a time server is not known, so both outcomes are accepted and only
    // the address that was asked is compared.
    if (reports.empty()) reports = Reported("time", "network_time");
    ASSERT_EQ(reports.size(), 1u) << host;
    // Scheme, port and path are dropped from the host, but an IPv6 address keeps its brackets.
    EXPECT_EQ(reports[0]["source"], Contains(host, "[::1]") ? "[::1]" : "127.0.0.1");
  }
}

TEST(RegionGroup, FollowsTheCurrency) {
  // Codes are matched with their case, so "usd" falls back to "ASIA" just as an empty one does.
  const std::pair<const char*, const char*> cases[] = {
      {"BRL", "US"}, {"GBP", "EU"}, {"AUD", "ASIA"}, {"usd", "ASIA"}, {"", "ASIA"}};
  for (const auto& [currency, group] : cases)
    EXPECT_EQ(CurrencyRegionGroup::GetRegionGroup(currency), group) << currency;
}

}  // namespace
}  // namespace qv
