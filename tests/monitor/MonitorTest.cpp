/*
 * Feeds results and simulated frames to the performance monitor and reads back what it raises,
 * logs, writes and draws. Rules are tried by comparing a changed result with a steady earlier one;
 * measurements are made by letting the fixture's frames pass between Begin and End. The clock
 * stands still at one moment, so time stamps and file names are known in advance. The monitor, its
 * alerts and the session's results are reached through static calls, so tests clear what they
 * count.
 */
#include <gmock/gmock.h>
#include <imgui_internal.h>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/DebugGui.h"
#include "monitor/PerfMonitor.h"
#include "monitor/hud/PerformanceHUD.h"
#include "monitor/metrics/PerformanceReporter.h"
#include "monitor/scripts/MonitorTestScene.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/files/FileStore.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The earlier run that cases are compared with. Its rate and heap are 100, so a change reads as a
// percentage.
const TestResult kSteady{.TestName = "Song", .AvgFPS = 100, .HeapMB = 100, .AvgFrameMs = 10, .MaxFrameMs = 12};

class MonitorTest : public EngineFixture {
 protected:
  MonitorTest() {
    Log::SetEnabled(false);
    // Results are kept per process, and one left by an earlier test would upset the counts below.
    PerformanceReporter::ClearSession();
  }

  /// The titles of the alerts, in the order in which they were raised.
  std::vector<std::string> Compare(const TestResult& result) {
    PerfMonitor::GetOrCreate(PerformanceMonitorConfig());
    // Leaves just the alerts of this comparison in the store.
    PerfMonitor::Notifications()->Clear();
    const PerformanceRunData previous{.Results = {kSteady}};
    PerfMonitor::AnalyzeRuns({.Results = {result}}, &previous);
    std::vector<std::string> titles;
    // The store lists the newest alert first; inserting at the front turns that into the order of
    // raising.
    for (const auto& alert : PerfMonitor::Notifications()->All()) titles.insert(titles.begin(), alert.Title);
    return titles;
  }

  // A missing file reads as empty text, so a matcher fails with a message instead of an empty
  // optional being read.
  std::string File(std::string_view name) { return platform.Files().Read(name).value_or(""); }

  TempFolder folder;
  // The clock's elapsed time is always zero, so everything is stamped 2027-03-01 09:00:00.
  Platform platform{
      {.dataDir = folder.Path(), .clock = std::make_shared<VirtualClock>(DateTime(2027, 3, 1, 9), [] { return 0.0; })}};
  std::string log;
  // Declared after the text it appends to, so it is gone before that text is destroyed.
  Log::Listener listener{[this](Log::Level, std::string_view line) { log += line; }};
};

TEST_F(MonitorTest, EachRuleAlertsThroughEveryChannel) {
  // Cases sit on both sides of a limit. A rate of 92.1 is a fall of 7.9% and raises nothing, 92 is
  // 8% and warns, 80 is 20% and is critical. At 54 just the minimum is reported, not the fall as
  // well, and a test with no earlier result of its name raises nothing even there. In the last
  // case 94 is a fall of 6%, too small alone, but it counts together with the doubled frame time.
  const std::pair<void (*)(TestResult&), std::vector<std::string>> cases[] = {
      {[](TestResult& r) { r.AvgFPS = 92.1f; }, {}},
      {[](TestResult& r) { r.AvgFPS = 92; }, {"FPS Regression — Song"}},
      {[](TestResult& r) { r.AvgFPS = 80; }, {"Critical FPS Regression — Song"}},
      {[](TestResult& r) { r.AvgFPS = 54; }, {"FPS Below Minimum — Song"}},
      {[](TestResult& r) { r.AvgFPS = 54, r.TestName = "New"; }, {}},
      {[](TestResult& r) { r.HeapMB = 108; }, {"Memory Growth — Song"}},
      {[](TestResult& r) { r.HeapMB = 120; }, {"Memory Leak Detected — Song"}},
      {[](TestResult& r) { r.GCCollections = 4, r.AvgGCPerFrame = 8192; }, {"High GC Activity — Song"}},
      {[](TestResult& r) { r.GCCollections = 5, r.AvgGCPerFrame = 8193; },
       {"Excessive GC — Song", "GC Alloc Regression — Song"}},
      {[](TestResult& r) { r.MaxFrameMs = 50; }, {"Frame Spike Detected — Song"}},
      {[](TestResult& r) { r.AvgFrameMs = 20, r.AvgFPS = 94; },
       {"Multi-Metric Regression — Song", "High Frame Time — Song"}},
  };
  for (const auto& [change, titles] : cases) {
    // A fresh copy, so that changes do not add up from case to case.
    TestResult result = kSteady;
    change(result);
    EXPECT_EQ(Compare(result), titles);
    for (const std::string& title : titles) {
      // The bracket before the title and the line break after it pin the whole title: a critical
      // regression does not pass for a plain one.
      EXPECT_THAT(log, HasSubstr("] " + title + "\n"));
      EXPECT_THAT(File("performance_alerts.log"), HasSubstr("] " + title + "\n"));
    }
  }
  // The case at 92 is the first to alert, so it opens the file: (92 - 100) / 100 gives the -8.0%
  // below.
  EXPECT_THAT(File("performance_alerts.log"), StartsWith("[2027-03-01 09:00:00] [WARNING] FPS Regression — Song\n"));
  EXPECT_THAT(File("performance_alerts.log"), HasSubstr("  Previous : 100.00\n  Delta    : -8.0%\n"));
}

TEST_F(MonitorTest, WhatCannotBeWrittenIsLoggedAndStopsNothing) {
  // Writing a file inside a folder of that name makes the folder, and the alert log can then not
  // be opened as a file.
  platform.Files().Replace("performance_alerts.log/in the way", "");
  platform.Files().Replace("report_20270301_090000.csv/in the way", "");
  // The spike rule needs no earlier result, unlike the frame rate rules, and its alert is raised
  // although the file channel fails.
  EXPECT_THAT(Compare({.TestName = "New", .MaxFrameMs = 80}), ElementsAre("Frame Spike Detected — New"));
  EXPECT_THAT(log, HasSubstr("Channel 'File Log' error: "));
  EXPECT_FALSE(PerfMonitor::ExportCSV("report"));
  EXPECT_THAT(log, testing::Not(HasSubstr("CSV exported")));
}

TEST_F(MonitorTest, TheTestSceneReportsTenSecondsAndShowsTheFrameRate) {
  const Node& scene = *Node::Create("scene", nullptr, BuildMonitorTestScene);
  // A little over the scene's ten seconds, so that its report has been written.
  Pass(10.1);
  EXPECT_EQ(scene.GetInChildren<FPSDisplay>()->Text(), "FPS: 60 / Target: Unlimited");
  // 200 samples in ten seconds are one every 0.05 seconds, with one to spare for rounding at the
  // ends.
  EXPECT_NEAR(PerfMonitor::CurrentMetrics()->FPSSamples.size(), 200, 1);
  // The file ends in a line break, hence the empty last piece. 16.667 ms is 1000 / 60.
  EXPECT_THAT(Split(File("performance_results_20270301_090000.csv"), '\n'),
              ElementsAre(StartsWith("TestName,AvgFPS,"),
                          testing::AllOf(StartsWith("MyTest,60.00,60.00,"), testing::EndsWith(",16.667,16.667")), ""));
}

TEST_F(MonitorTest, ASecondBeginRecordsTheRunningMeasurement) {
  PerfMonitor::GetOrCreate();
  PerfMonitor::Begin("first");
  Pass(1);
  // A measurement is running, so this first ends and records it. The second then holds one sample
  // although no time passes, and both are in the session.
  PerfMonitor::Begin("second");
  EXPECT_EQ(PerfMonitor::End()->FPSSamples.size(), 1u);
  EXPECT_EQ(PerfMonitor::End(), nullptr);
  EXPECT_EQ(PerformanceReporter::SessionResults().size(), 2u);
}

TEST_F(MonitorTest, ALongListOfAlertsLeavesItsButtonWithinTheOverlay) {
  constexpr int kAlerts = 10;
  constexpr float kStep = 2;
  PerfMonitor::GetOrCreate(PerformanceMonitorConfig());
  NotificationStore& store = *PerfMonitor::Notifications();
  store.Clear();
  for (int i = 0; i < kAlerts; ++i) {
    store.Add({NotificationSeverity::Warning, "FPS Regression", "Slower than before", "Song", "fps", 90, 100, 5});
  }
  PerformanceHUD& hud = *PerformanceHUD::GetOrCreate();
  hud.SetVisible(true);
  hud.SetScale(1);
  // The list of alerts is on this tab; the clicks below find nothing to mark as read on another.
  hud.SetTab(3);
  // Input, engine and debug window advance in this order, so that clicks pushed beforehand are
  // seen by the frame.
  const auto advance = [&](int frames) {
    for (; frames > 0; --frames) {
      Input::BeginFrame();
      Frames();
      DebugGui::Update();
    }
  };
  advance(3);

  // Clicks climb from the overlay's bottom edge: the first control that they meet is the one under the list.
  const ImGuiWindow& window = *ImGui::FindWindowByName("Performance");
  const float x = (window.Pos.x + window.Size.x / 2) * DebugGui::kCanvasUnitsPerUnit;
  // Stops as soon as a click has marked the alerts as read. Were the button pushed out of the
  // overlay by the list, the climb would end with ten unread.
  for (float y = window.Pos.y + window.Size.y - kStep; y > window.Pos.y && store.UnreadCount() > 0; y -= kStep) {
    // The window counts y from the top and input counts it from the bottom, so y is scaled and
    // then taken from the screen's height.
    const Vec2 at{x, static_cast<float>(Screen::Size().y) - y * DebugGui::kCanvasUnitsPerUnit};
    Input::Push({.type = InputEvent::Type::PointerDown, .position = at});
    Input::Push({.type = InputEvent::Type::PointerUp, .position = at});
    advance(3);
  }
  EXPECT_EQ(store.UnreadCount(), 0);
  // Input is shared by the process, so nothing pushed here may reach the next test.
  Input::Reset();
}

TEST(PerformanceMetrics, LowsAverageTheSlowestSamples) {
  PerformanceMetrics metrics;
  EXPECT_EQ(metrics.OnePercentLow(), 0);
  // Pushed from fastest to slowest, so the slowest have to be looked for. One percent of 250 is
  // 2.5, taken as two samples: (1 + 2) / 2 = 1.5. A tenth of a percent is less than one sample,
  // and one is still used.
  for (int rate = 250; rate > 0; --rate) metrics.FPSSamples.push_back(static_cast<float>(rate));
  EXPECT_EQ(metrics.OnePercentLow(), 1.5f);
  EXPECT_EQ(metrics.ZeroOnePercentLow(), 1);
}

TEST(TestResult, ReachingAThresholdStillPasses) {
  // The first case lies exactly on its limits and passes. A low of 44 only warns, while an average
  // of 54.9 fails however good the low is.
  const std::pair<TestResult, TestStatus> cases[] = {
      {{.AvgFPS = 55, .OnePercentLow = 45, .DeltaMB = 5}, TestStatus::Pass},
      {{.AvgFPS = 60, .OnePercentLow = 44}, TestStatus::Warning},
      {{.AvgFPS = 54.9f, .OnePercentLow = 50}, TestStatus::Fail},
  };
  for (const auto& [result, status] : cases) EXPECT_EQ(result.ComputeStatus({}), status);
}

}  // namespace
}  // namespace qv
