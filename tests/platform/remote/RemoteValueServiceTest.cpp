/*
 * Checks the path of remote values from host to game: a fetch stores an answer, and activation
 * lays it over the defaults. The host is a script that answers at once and counts its requests,
 * and time is a number the tests set, so intervals and throttling can be stepped through exactly.
 */
#include "platform/remote/RemoteValueService.h"

#include <gtest/gtest.h>

#include "platform/clock/WallClock.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

struct ScriptedHost : RemoteValueHost {
  void Request(double, Callback<const RemoteAnswer&> done) override {
    ++requests;
    // Answers within the call itself, so a delay seen by the caller is the service's own doing.
    done(answer);
  }

  RemoteAnswer answer{.kind = RemoteAnswer::Kind::Values, .values = {{"bot", "B"}}};
  int requests = 0;
};

class RemoteValueServiceTest : public EngineFixture {
 protected:
  RemoteValueServiceTest() {
    service.SetDefaults({{"bot", "A"}, {"songs", "1,2"}});
    service.SetFetchSettings({.minimumIntervalSeconds = 6});
  }

  Callback<FetchOutcome> Record() {
    return Unowned([this](FetchOutcome outcome) { outcomes.push_back(outcome); });
  }

  // Moves the clock before asking, and runs a frame after it because outcomes are delivered later.
  void FetchAndActivateAt(double time) {
    seconds = time;
    service.FetchAndActivate(Record());
    Frames();
  }

  double seconds = 0;
  VirtualClock clock{DateTime(2027, 1, 1), [this] { return seconds; }};
  // Owned by the service, which is handed it below; this pointer only lets tests script it, and
  // must be declared before the service.
  ScriptedHost* host = new ScriptedHost;
  RemoteValueService service{std::unique_ptr<RemoteValueHost>(host), clock};
  std::vector<FetchOutcome> outcomes;
};

TEST_F(RemoteValueServiceTest, AnswersOnceInALaterFrameAndChangesNothingUntilActivated) {
  service.Fetch(0, Record());
  EXPECT_TRUE(outcomes.empty());
  // More frames than needed, to show that the answer does not come twice.
  Frames(3);
  EXPECT_EQ(outcomes, std::vector{FetchOutcome::Completed});
  EXPECT_EQ(service.GetText("bot"), "A");

  service.Activate();
  // The host sent no songs, so their default stays beside the new bot value.
  EXPECT_EQ(service.Values(), (RemoteValues{{"bot", "B"}, {"songs", "1,2"}}));
}

TEST_F(RemoteValueServiceTest, SparesTheHostWithinTheIntervalAndWhileThrottled) {
  FetchAndActivateAt(0);
  // 5 seconds are less than the interval of 6: no request is made, yet the caller is told
  // Completed.
  FetchAndActivateAt(5);
  EXPECT_EQ(host->requests, 1);

  host->answer = {.kind = RemoteAnswer::Kind::Throttled, .retryAfterSeconds = 60};
  // Throttled at 7 for 60 seconds, which is until 67. The call at 66 therefore fails without a
  // request.
  FetchAndActivateAt(7);
  FetchAndActivateAt(66);
  EXPECT_EQ(host->requests, 2);
  EXPECT_EQ(service.Info().status, FetchStatus::Throttled);

  host->answer = {.kind = RemoteAnswer::Kind::Error};
  // Past 67 the host is asked again, and its error leaves the activated value in force.
  FetchAndActivateAt(68);
  EXPECT_EQ(service.Info().status, FetchStatus::Error);
  EXPECT_EQ(service.GetText("bot"), "B");
  using enum FetchOutcome;
  EXPECT_EQ(outcomes, (std::vector{Completed, Completed, Faulted, Faulted, Faulted}));
}

TEST(RemoteValues, AreReadFromAnObjectOfAnyValues) {
  // Values that are no strings become their JSON text, written without spaces.
  EXPECT_EQ(ParseRemoteValues(R"({"a": "x", "b": true, "c": {"d": 1}})"),
            (RemoteValues{{"a", "x"}, {"b", "true"}, {"c", R"({"d":1})"}}));
  // Well-formed JSON, refused for its depth alone.
  const std::string tooDeep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : {std::string(), std::string("[]"), std::string("{"), tooDeep})
    EXPECT_FALSE(ParseRemoteValues(text));
}

}  // namespace
}  // namespace qv
