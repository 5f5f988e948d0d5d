/*
 * Builds a small scene that exercises the performance monitor and shows the frame rate. One
 * component scripts a single run as a coroutine: it hides the overlay, measures for `kRunLength`
 * seconds, logs the summary and exports the results. The label keeps its own frame count and takes
 * nothing from the monitor, so it works without one.
 */
#include "monitor/scripts/MonitorTestScene.h"

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/window/Display.h"
#include "monitor/PerfMonitor.h"
#include "monitor/hud/PerformanceHUD.h"

namespace qv {

void TestPerformanceMonitor::Start() { StartRoutine(Run()); }

Routine TestPerformanceMonitor::Run() {
  constexpr float kRunLength = 10;
  PerformanceHUD* hud = PerformanceHUD::GetOrCreate();
  hud->SetTab(0);
  hud->SetVisible(false);
  hud->SetNotificationStore(PerfMonitor::Notifications());

  PerfMonitor::Begin("MyTest");
  co_await Seconds(kRunLength);
  // The result may be empty, in which case no summary is logged, but the export is still asked
  // for.
  if (const PerfMonitor::Metrics metrics = PerfMonitor::End()) Log::Info("{}", metrics->GetSummary());
  PerfMonitor::ExportCSV("performance_results");

  PerfMonitor::OnNotificationRaised.AddListener(
      {PerformanceHUD::GetOrCreate(),
       [](const PerformanceNotification& alert) { Log::Info("{} {}", alert.GetIcon(), alert.Title); }});
}

// The rate is an average over at least one second of real time: 61 frames in 1.02 seconds give
// 59.8, shown as 60. Both counters restart together, and `fps` stays 0 until the first such span
// is over.
void FPSDisplay::Update() {
  ++frameCount;
  elapsedTime += Time::RealDelta();
  if (elapsedTime < 1) return;
  fps = static_cast<float>(std::exchange(frameCount, 0)) / std::exchange(elapsedTime, 0);
}

std::string FPSDisplay::Text() const {
  const int target = Display::targetFrameRate;
  // A target of 0 or below reads as "Unlimited".
  return fmt::format("FPS: {:.0f} / Target: {}", fps, target > 0 ? std::to_string(target) : "Unlimited");
}

void FPSDisplay::OnGui() {
  constexpr float kFontSize = 32;
  const std::string text = Text();
  ImGui::SetNextWindowPos({10, 10});
  // ImGui takes the padding when the window begins, so it must be pushed before `Begin`.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {10, 5});
  ImGui::Begin("Frame rate", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  // The scale is relative to the font's own size, so a font of 16 is scaled by 2 to reach 32. It
  // applies to the current window and so must come after `Begin`.
  ImGui::SetWindowFontScale(kFontSize / ImGui::GetFont()->FontSize);
  ImGui::TextUnformatted(text.c_str());
  ImGui::End();
  ImGui::PopStyleVar();
}

void BuildMonitorTestScene(Node& root) {
  Log::SetEnabled(true);
  root.AddChild("[PerfMonitor]")->Add<PerfMonitor>(PerformanceMonitorConfig::Load());
  root.AddChild("Test")->Add<TestPerformanceMonitor>();
  root.AddChild("Frame rate")->Add<FPSDisplay>();
}

}  // namespace qv
