/*
 * Samples frame rate, heap and collections, and draws them, with the alerts, as text rows, bars
 * and graphs in the current ImGui window. A panel's Tick takes the samples and stores the figures
 * in its fields; its Draw reads those fields, so that drawing measures almost nothing itself. The
 * histories feed the graphs, while the timers hold back summaries that would otherwise flicker.
 * The alerts panel has no Tick and reads its store afresh whenever it is drawn. Good, warning and
 * critical colours come from limits passed along with the figures.
 */
#include "monitor/hud/Panels.h"

#include <imgui.h>

#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "monitor/hud/HUDStyle.h"
#include "monitor/samplers/MemoryStats.h"
#include "monitor/samplers/Samplers.h"

namespace qv {
namespace {

using Hud = HUDStyle;

constexpr float kGap = 4;
constexpr float kGoodFps = 55;
constexpr float kGoodAllocKB = 1;
constexpr float kBadAllocKB = 8;

const Hud::Style& LowerIsBetter(float value, float good, float bad) { return Hud::ValueStyle(value, good, bad, false); }

// Both limits belong to the worse side: with 0.6 and 0.85, a value of 0.6 is already a warning and
// 0.85 is critical.
Color ColorBelow(float value, float good, float bad) {
  return value < good ? Hud::Good : value < bad ? Hud::Warning : Hud::Critical;
}

Color FullnessColor(float fraction) { return ColorBelow(fraction, 0.6f, 0.85f); }

// Counts and cuts decoded letters rather than bytes, so that a character of several bytes is not
// split. A message of 55 letters stays whole; one of 56 becomes 52 letters and three dots, 55 in
// all.
std::string Shortened(const std::string& message) {
  constexpr size_t kLongest = 55;
  constexpr size_t kKept = 52;
  const std::u32string letters = DecodeUtf8(message);
  return letters.size() > kLongest ? EncodeUtf8(letters.substr(0, kKept)) + "..." : message;
}

void DrawAlert(const PerformanceNotification& alert) {
  const auto [mark, style] = alert.Severity == NotificationSeverity::Critical  ? std::pair("[!!]", Hud::NotifCritical)
                             : alert.Severity == NotificationSeverity::Warning ? std::pair("[!]", Hud::NotifWarning)
                                                                               : std::pair("[i]", Hud::NotifInfo);
  Hud::DrawBox(fmt::format("{} {}", mark, alert.Title), Shortened(alert.Message), style);
}

}  // namespace

// Adds a sample and checks the pause limit in every call, but renews the displayed figures only
// when the timer fires. Adding comes first, so the minimum, maximum and mean have at least one
// value to work on. They cover the whole ring, not just the time since the last summary.
void FPSPanel::Tick() {
  _fpsSamples.Add(CurrentFrameRate());
  if (AutoPause && CurrentFrameRate() < PauseBelowFPS) TriggerPause();
  if (!timer_.Tick()) return;
  const std::span<const float> rates = _fpsSamples.Values();
  _minFPS = std::ranges::min(rates);
  _maxFPS = std::ranges::max(rates);
  _displayFPS = std::accumulate(rates.begin(), rates.end(), 0.0f) / static_cast<float>(rates.size());
  // Unlike the rates, this is the latest frame's time alone, not a mean over the ring.
  _displayFrameMs = Time::RealDelta() * 1000;
}

void FPSPanel::TriggerPause() const {
  Log::Warning("[PerfMonitor] FPS dropped below {:.0f}. (Editor pause only works in Editor)", PauseBelowFPS);
}

void FPSPanel::Draw() {
  constexpr float kLabelWidth = 52;
  constexpr float kValueWidth = 72;
  // The pause limit doubles as the bad limit of the colouring, so changing PauseBelowFPS also
  // moves the point at which a rate looks critical.
  const auto rateRow = [&](const char* label, float rate) {
    Hud::DrawRow(label, kLabelWidth, fmt::format("{:.1f} fps", rate),
                 Hud::ValueStyle(rate, kGoodFps, PauseBelowFPS, true));
  };
  Hud::DrawText("FPS", Hud::HeaderStyle);
  rateRow("Avg", _displayFPS);
  Hud::DrawRow("Frame", kLabelWidth, fmt::format("{:.2f} ms", _displayFrameMs),
               LowerIsBetter(_displayFrameMs, 16.7f, 33.3f));
  rateRow("Min", _minFPS);
  // Rates beyond the graph's scale are not spelled out: with GraphMaxFPS at 60, a maximum of 144
  // reads "60+ fps".
  Hud::DrawRow("Max", kLabelWidth,
               _maxFPS > GraphMaxFPS ? fmt::format("{:.0f}+ fps", GraphMaxFPS) : fmt::format("{:.1f} fps", _maxFPS),
               Hud::ValueGood);
  const int dropOuts = Audio::DropOuts();
  Hud::DrawText(fmt::format("Sound drop-outs {}", dropOuts), dropOuts == 0 ? Hud::ValueGood : Hud::ValueCritical);
  Hud::DrawText("Auto Pause", Hud::LabelStyle);
  // Places the checkbox where the value column ends, 52 + 72 = 124 points from the window's left
  // edge. The "##" hides the checkbox's label but still gives ImGui an id for it.
  ImGui::SameLine(Hud::S(kLabelWidth + kValueWidth));
  ImGui::Checkbox("##AutoPause", &AutoPause);
  Hud::Space(kGap);
  DrawGraph();
}

void FPSPanel::DrawGraph() const {
  constexpr Color kThresholdColor{1, 0.3f, 0.3f, 0.6f};
  constexpr Hud::Style kThresholdStyle{.fontSize = 8, .text = Hud::Label};
  const std::optional<Rect> graph = _fpsSamples.DrawGraph(40, GraphMaxFPS, [&](float rate) {
    return Hud::ValueStyle(rate, kGoodFps, PauseBelowFPS, true).text.WithAlpha(0.8f);
  });
  // With fewer than two samples there is no graph to place the lines on.
  if (!graph) return;
  const auto line = [&](float y, Color color) { Hud::DrawRect({{graph->min.x, y}, {graph->max.x, y + 1}}, color); };
  // The limit's height on the bars' own scale: 10 of 60 fps lies a sixth of the way up, about 6.7
  // points in a graph of 40. The lines come after the bars and so lie over them.
  const float threshold = graph->max.y - graph->Height() * PauseBelowFPS / GraphMaxFPS;
  line(graph->min.y, kWhite.WithAlpha(0.2f));
  line(threshold, kThresholdColor);
  Hud::DrawTextAt({graph->max.x - Hud::S(32), threshold - Hud::S(12)}, FormatFixed(PauseBelowFPS, 0), kThresholdStyle);
}

// Does nothing until the timer fires, so the peak is the highest of the half-second samples, and a
// shorter spike between two of them goes unseen.
void MemoryPanel::Tick() {
  if (!timer_.Tick()) return;
  _heapUsedMB = ToMegabytes(MemoryStats::HeapUsed());
  _heapReservedMB = ToMegabytes(MemoryStats::HeapReserved());
  _nativeUsedMB = ToMegabytes(MemoryStats::Resident());
  _peakHeapMB = std::max(_peakHeapMB, _heapUsedMB);
  _heapHistory.Add(_heapUsedMB);
}

void MemoryPanel::Draw() const {
  constexpr float kLabelWidth = 80;
  const auto row = [](const char* label, float megabytes, const Hud::Style& style) {
    Hud::DrawRow(label, kLabelWidth, fmt::format("{:.1f} MB", megabytes), style);
  };
  Hud::DrawText("MEMORY", Hud::HeaderStyle);
  row("Heap Used", _heapUsedMB, LowerIsBetter(_heapUsedMB, 100, 180));
  row("Reserved", _heapReservedMB, LowerIsBetter(_heapReservedMB, 150, 250));
  row("Native", _nativeUsedMB, LowerIsBetter(_nativeUsedMB, 200, 350));
  row("Peak", _peakHeapMB, Hud::ValueGood);
  Hud::Space(kGap);
  // The reserved size is 0 until the first sample, and the fraction below divides by it.
  if (_heapReservedMB > 0) {
    const float fullness = Clamp01(_heapUsedMB / _heapReservedMB);
    Rect bar = Hud::ReserveStrip(12, {0.15f, 0.15f, 0.2f, 1});
    // Shortens the strip just reserved, whose darker fill stays visible as the unused part: 90 MB
    // of 120 gives 0.75, a bar over three quarters of the width in the warning colour.
    bar.max.x = Lerp(bar.min.x, bar.max.x, fullness);
    Hud::DrawRect(bar, FullnessColor(fullness).WithAlpha(0.85f));
  }
  Hud::Space(kGap);
  // The graph's scale follows the peak. The floor of 1 MB keeps the divisor above zero before the
  // first sample.
  const float top = std::max(_peakHeapMB, 1.0f);
  // Bars are coloured by their share of the peak, not of the reserved heap as in the strip above:
  // with a peak of 100 MB, a bar of 90 MB is critical.
  _heapHistory.DrawGraph(32, top, [&](float megabytes) { return FullnessColor(megabytes / top).WithAlpha(0.75f); });
}

// Starting from the present heap keeps the first Tick from counting the whole heap as one frame's
// growth.
GCPanel::GCPanel(int points) : _allocHistory(points), _lastTotalMemory(MemoryStats::HeapUsed()) {}

void GCPanel::Tick() {
  const int64_t total = MemoryStats::HeapUsed();
  // Growth since the previous Tick, with the new total stored for the next one: from 2000 to 2012
  // KB gives 12. A shrinking heap, as after a collection, counts as 0 instead of a negative
  // allocation.
  _allocPerFrameKB = std::max(ToKilobytes(total - std::exchange(_lastTotalMemory, total)), 0.0f);
  _peakAllocKB = std::max(_peakAllocKB, _allocPerFrameKB);
  _allocHistory.Add(_allocPerFrameKB);
  // The allocation figures above change with every call; only the collection counts wait for the
  // timer.
  if (!timer_.Tick()) return;
  generations_ = MemoryStats::Collections();
  _totalCollections = MemoryStats::TotalCollections();
}

void GCPanel::Draw() const {
  constexpr float kLabelWidth = 88;
  constexpr float kCountLabelWidth = 56;
  const auto countRow = [](const char* label, int count, float good, float bad) {
    Hud::DrawRow(label, kCountLabelWidth, std::to_string(count), LowerIsBetter(static_cast<float>(count), good, bad));
  };
  Hud::DrawText("GC", Hud::HeaderStyle);
  Hud::DrawRow("Alloc/Frame", kLabelWidth, fmt::format("{:.2f} KB", _allocPerFrameKB),
               LowerIsBetter(_allocPerFrameKB, kGoodAllocKB, kBadAllocKB));
  Hud::DrawRow("Peak Alloc", kLabelWidth, fmt::format("{:.2f} KB", _peakAllocKB), Hud::ValueGood);
  Hud::Space(kGap);
  Hud::DrawText("Collections", Hud::LabelStyle);
  countRow("Gen 0", generations_[0], 2, 5);
  countRow("Gen 1", generations_[1], 0, 2);
  countRow("Gen 2", generations_[2], 0, 1);
  Hud::DrawRow("Total", kCountLabelWidth, std::to_string(_totalCollections), Hud::ValueGood);
  Hud::Space(kGap);
  // The scale follows the peak, at least 1 KB, but the colours keep their fixed limits: 8 KB in a
  // frame is critical however high the peak is.
  _allocHistory.DrawGraph(36, std::max(_peakAllocKB, 1.0f), [](float kilobytes) {
    return ColorBelow(kilobytes, kGoodAllocKB, kBadAllocKB).WithAlpha(0.85f);
  });
}

void NotificationsPanel::Draw() const {
  constexpr float kRowHeight = 48;
  constexpr float kButtonHeight = 24;
  Hud::DrawText("ALERTS", Hud::HeaderStyle);
  if (!_store) return Hud::DrawText("No store connected.", Hud::LabelStyle);
  if (_store->All().empty()) return Hud::DrawText("No alerts.", Hud::ValueGood);

  DrawBadges();
  Hud::Space(kGap);
  // The list is at most MaxVisible rows high, and further alerts are reached by scrolling: 9
  // alerts give 6 rows, 4 + 48 * 6 = 292 points before scaling.
  const auto rows = static_cast<float>(std::min(Count(_store->All()), MaxVisible));
  // A child window's lettering is scaled by its parent's too.
  ImGui::SetWindowFontScale(1);
  ImGui::BeginChild("Alerts", {0, Hud::S(kGap + kRowHeight * rows)});
  for (const PerformanceNotification& alert : _store->All()) DrawAlert(alert);
  // ImGui wants EndChild after BeginChild whatever BeginChild returned, which is why its result is
  // not tested.
  ImGui::EndChild();

  Hud::Space(kGap);
  const int unread = _store->UnreadCount();
  if (unread > 0 && Hud::DrawButton(fmt::format("Mark {} Read", unread), Hud::TabButton, {-1, Hud::S(kButtonHeight)})) {
    _store->MarkAllRead();
  }
}

// Relies on Draw having checked that _store is set.
void NotificationsPanel::DrawBadges() const {
  constexpr float kBadgeWidth = 65;
  const int critical = _store->CriticalCount();
  const int warnings = Count(_store->GetBySeverity(NotificationSeverity::Warning));
  if (critical > 0) Hud::DrawText(fmt::format("[!!] {}", critical), Hud::ValueCritical);
  // Only needed when both badges show. Without a critical one, it would pull the warnings up
  // beside the "ALERTS" title.
  if (critical > 0 && warnings > 0) ImGui::SameLine(Hud::S(kBadgeWidth));
  if (warnings > 0) Hud::DrawText(fmt::format("[!] {}", warnings), Hud::ValueWarning);
}

}  // namespace qv
