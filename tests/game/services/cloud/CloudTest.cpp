/*
 * Start-up is run over several cloud services and stored user settings, and timed by pumping
 * frames until the cloud manager is ready or a 20-second limit passes, so a start that hangs fails
 * its expectation instead of blocking the run. Settings have to be stored before the relaunch that
 * reads them. Attribution records are then fed in by hand, and what was stored is compared with
 * what was reported.
 */
#include "../ServicesFixture.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/services/cloud/CloudManager.h"
#include "platform/settings/SettingsStore.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

/// Answers the dependency check with `status`, or never.
struct BrokenCloud : CloudService {
  explicit BrokenCloud(std::optional<DependencyStatus> answer) : status(answer) {}

  void CheckAndFixDependencies(Callback<DependencyStatus> done) override {
    // Without a status `done` is not called at all, so the start has to end its own wait; the last
    // start-up case expects that after 10 seconds.
    if (status) done(*status);
  }
  void EnableAnalyticsCollection() override {}
  void LogEvent(std::string_view, const Parameters&) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
  void ReportUncaughtExceptionsAsFatal() override {}
  void OnUncaughtException(std::string_view) override {}

  std::optional<DependencyStatus> status;
};

class CloudTest : public GameFixture {
 protected:
  void RelaunchWith(std::shared_ptr<CloudService> cloud) {
    Quit();
    // The same folder and disk are handed on, so what earlier launches stored is there for the new
    // one.
    platform.emplace(PlatformOptions{.dataDir = folder.Path(), .disk = disk, .cloud = std::move(cloud)});
    engine.emplace();
    GameManager::Instance()->Init();
  }
  double SecondsUntilReady() {
    while (!CloudManager::Instance()->IsCloudReady() && Time::RealNow() < 20) Frames();
    // This is a clock reading, not a difference, so the expected seconds count from the launch. A
    // start that never gets ready returns about 20.
    return Time::RealNow();
  }
};

TEST_F(CloudTest, StartUpFollowsTheStoredUserAndAlwaysEnds) {
  // An empty segment costs the longest wait, 5 seconds, and reports "prod" over the stored "test".
  // "organic" reports the stored type, while "paid_user" is itself reported in place of the stored
  // "prod".
  const struct {
    const char* segment;
    const char* storedType;
    double seconds;
    const char* reportedType;
  } cases[] = {{"", "test", 5, "prod"}, {"organic", "test", 1.5, "test"}, {"paid_user", "prod", 1.5, "paid_user"}};
  for (const auto& [segment, storedType, seconds, reportedType] : cases) {
    platform->Settings().SetString(CloudManager::USER_SEGMENT_KEY, segment);
    platform->Settings().SetString(CloudManager::USER_TYPE_KEY, storedType);
    Relaunch();
    EXPECT_NEAR(SecondsUntilReady(), seconds, 0.1) << segment;
    EXPECT_TRUE(CloudManager::Instance()->remoteConfigManager.isInit);
    EXPECT_EQ(Reported("analytics", "user_property").back()["user_type"], reportedType);
  }

  RelaunchWith(std::make_shared<BrokenCloud>(DependencyStatus::UnavailableOther));
  EXPECT_NEAR(SecondsUntilReady(), 1.5, 0.1);
  RelaunchWith(std::make_shared<BrokenCloud>(std::nullopt));
  EXPECT_NEAR(SecondsUntilReady(), 10, 0.1);
}

TEST_F(CloudTest, AnAttributionIsStoredAtOnceAndReportedWhenTheCloudIsReady) {
  AttributionInit& attribution = *AttributionInit::Instance();
  // One second in, the segment is stored but no event is out yet; the event is expected by the
  // sixth second.
  Pass(1);
  EXPECT_EQ(platform->Settings().GetString(CloudManager::USER_SEGMENT_KEY), "organic");
  EXPECT_TRUE(Reported("analytics", "audience_segment").empty());
  Pass(5);
  EXPECT_EQ(Reported("analytics", "audience_segment").at(0).dump(), R"({"content":"Organic-organic"})");

  // A default record is reported as "null" and counts as organic. An empty string is a value all
  // the same: nothing stands before the dash, and the user is a paid one.
  const std::pair<Attribution, const char*> cases[] = {
      {{}, "null-organic"}, {{""}, "-paid_user"}, {{"Search Campaign"}, "Search Campaign-paid_user"}};
  for (const auto& [record, content] : cases) {
    attribution.OnAttribution(record);
    Frames(2);
    EXPECT_EQ(Reported("analytics", "audience_segment").back()["content"], content);
  }
}

using StartedServicesTest = ServicesFixture;

TEST_F(StartedServicesTest, StartUpAndACrashAreReported) {
  Start();
  EXPECT_EQ(Reported("analytics", "game_start").size(), 1u);
  EXPECT_EQ(Reported("tracking", "app_install").size(), 1u);
  EXPECT_EQ(Reported("attribution", "install").size(), 1u);

  // The throw happens inside the step that runs the delayed call. It has to be reported as a crash
  // and still leave Step().
  CallAfter(0, Unowned([] { throw std::logic_error("a broken string"); }));
  EXPECT_THROW(session.Step(), std::logic_error);
  EXPECT_EQ(Reported("crashes", "fatal").at(0)["message"], "a broken string");
}

}  // namespace
}  // namespace qv
