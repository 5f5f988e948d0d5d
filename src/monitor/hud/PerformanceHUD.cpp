/*
 * Runs the overlay: reads its keys, lets the panels take samples, and draws the window with its
 * tab bar, active panel and key hint. The shared instance leads the static functions and the spawn
 * listener to the same overlay. Awake claims that place, Start hands the settings to the FPS
 * panel, and then Update samples and OnGui draws while the overlay is visible. OnGui sets the
 * scale before it computes a size, since the sizes of the window and its contents are multiplied
 * by it.
 */
#include "monitor/hud/PerformanceHUD.h"

#include <imgui.h>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/window/Display.h"
#include "monitor/PerfMonitor.h"
#include "monitor/SoleComponent.h"
#include "monitor/hud/HUDStyle.h"

namespace qv {
namespace {

// The order is shared with TabNames and kContentHeights, which are indexed by these values, so a
// new tab needs an entry in both and a case in DrawActivePanel.
enum Tab { kFpsTab, kMemoryTab, kGcTab, kAlertsTab };
constexpr const char* TabNames[] = {"FPS", "MEM", "GC", "ALERTS"};
constexpr float kContentHeights[] = {160, 180, 180, 220};

constexpr float BasePanelWidth = 220;
constexpr float BaseTabHeight = 26;
constexpr float BasePadding = 4;
constexpr float kHintHeight = 20;
// The density at which the automatic scale is 1.
constexpr float kBaseDpi = 160;

Ref<PerformanceHUD> instance;

float GetContentHeight(int tab) { return HUDStyle::S(kContentHeights[tab]); }

}  // namespace

PerformanceHUD* PerformanceHUD::Instance() { return instance; }

PerformanceHUD* PerformanceHUD::GetOrCreate() {
  return instance ? instance.Get() : Node::Create("[PerformanceHUD]")->Add<PerformanceHUD>();
}

// Each call adds another listener, and two of them would toggle the overlay twice for one key
// press, so call this once.
void PerformanceHUD::RegisterGlobalListener() { Node::Create("[HUDSpawnListener]")->Add<HUDSpawnListener>(); }

// Brings an index out of range to the nearest tab: 7 becomes 3, and -2 becomes 0.
void PerformanceHUD::SetTab(int tab) { _activeTab = std::clamp(tab, 0, Count(TabNames) - 1); }

void PerformanceHUD::SetScale(float scale) {
  _uiScale = scale;
  _autoDPI = false;
}

void PerformanceHUD::Awake() {
  // An overlay that does not become the sole one stops here, still hidden and without a scene
  // listener.
  if (!BecomeSole(this, instance)) return;
  _visible = _showOnStart;
  // The store may appear only with a later scene, so connecting is tried again after a load as
  // well as in Start.
  Scenes::OnLoaded().AddListener({this, &PerformanceHUD::TryConnectNotifications});
}

void PerformanceHUD::Start() {
  ApplyFPSConfig();
  TryConnectNotifications();
}

void PerformanceHUD::Update() {
  // The keys are read before the visibility check, as a hidden overlay could not otherwise be
  // toggled back. The next-tab key therefore works while hidden too, and wraps from the last tab
  // to the first.
  if (Input::GetKeyDown(_toggleKey)) Toggle();
  if (Input::GetKeyDown(_nextTabKey)) _activeTab = (_activeTab + 1) % Count(TabNames);
  if (!_visible) return;
  _fpsPanel.Tick();
  _memoryPanel.Tick();
  _gcPanel.Tick();
}

void PerformanceHUD::OnGui() {
  if (!_visible) return;
  RefreshScale();
  const auto width = static_cast<float>(RoundToInt(HUDStyle::S(BasePanelWidth)));
  // The four paddings are the spaces that DrawContent inserts, 1 + 1 + 2. The FPS tab at scale 1
  // comes to 160 + 26 + 16 + 20 = 222.
  const float height = GetContentHeight(_activeTab) + HUDStyle::S(BaseTabHeight + 4 * BasePadding + kHintHeight);
  ImGui::SetNextWindowPos({static_cast<float>(_offsetX), static_cast<float>(_offsetY)});
  // It grows beyond its usual height with its content, so that a long list of alerts hides no button.
  ImGui::SetNextWindowSizeConstraints({width, height}, {width, FLT_MAX});
  ImGui::SetNextWindowBgAlpha(HUDStyle::Panel.background.a);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {HUDStyle::S(8), HUDStyle::S(6)});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {HUDStyle::S(2), HUDStyle::S(2)});
  ImGui::Begin("Performance", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize);
  DrawContent();
  ImGui::End();
  // Takes off both style variables pushed above; the number must match the pushes.
  ImGui::PopStyleVar(2);
}

void PerformanceHUD::RefreshScale() const {
  const float dpi = Display::dpi > 0 ? Display::dpi : kBaseDpi;
  // A density of 480 gives 3, and 800 gives 5, cut to 4. An unknown density counts as 160 and
  // gives 1. A scale set by hand is not clamped.
  HUDStyle::Rebuild(_autoDPI ? std::clamp(dpi / kBaseDpi, 0.5f, 4.0f) : _uiScale);
}

void PerformanceHUD::ApplyFPSConfig() {
  _fpsPanel.GraphMaxFPS = _graphMaxFPS;
  _fpsPanel.PauseBelowFPS = _pauseBelowFPS;
  _fpsPanel.AutoPause = _autoPause;
}

void PerformanceHUD::TryConnectNotifications() {
  // Without a store at hand, the panel keeps the one it has.
  if (NotificationStore* store = PerfMonitor::Notifications()) SetNotificationStore(store);
}

void PerformanceHUD::DrawContent() {
  HUDStyle::Space(BasePadding);
  DrawTabBar();
  HUDStyle::Space(BasePadding);
  DrawActivePanel();
  HUDStyle::Space(2 * BasePadding);
  DrawHint();
}

void PerformanceHUD::DrawTabBar() {
  // The last tab takes the rest, as its caption is the longest.
  constexpr float kShortTabWidth = 42;
  const int unread = PerfMonitor::Notifications() ? PerfMonitor::Notifications()->UnreadCount() : 0;
  for (int tab = 0; tab < Count(TabNames); ++tab) {
    if (tab > 0) ImGui::SameLine();
    const std::string caption = tab == kAlertsTab && unread > 0 ? fmt::format("ALERTS({})", unread) : TabNames[tab];
    const Vec2 size(tab == kAlertsTab ? -1 : HUDStyle::S(kShortTabWidth), HUDStyle::S(BaseTabHeight));
    if (HUDStyle::DrawButton(caption, tab == _activeTab ? HUDStyle::TabButtonActive : HUDStyle::TabButton, size)) {
      // DrawActivePanel runs later in the same frame and already shows the new tab; the window's
      // least height follows in the next frame.
      SetTab(tab);
    }
  }
}

void PerformanceHUD::DrawActivePanel() {
  switch (_activeTab) {
    case kFpsTab:
      return _fpsPanel.Draw();
    case kMemoryTab:
      return _memoryPanel.Draw();
    case kGcTab:
      return _gcPanel.Draw();
    // Stands for the alerts tab, since SetTab and Update keep _activeTab within 0 to 3.
    default:
      return _notifPanel.Draw();
  }
}

void PerformanceHUD::DrawHint() const {
  HUDStyle::DrawCentered(fmt::format("{} Toggle  {} Next", EnumName(_toggleKey), EnumName(_nextTabKey)),
                         {.fontSize = 9, .text = HUDStyle::Label});
}

void HUDSpawnListener::Awake() { Scenes::KeepAcrossLoads(GetNode()); }

// With no overlay yet, the key creates one and shows it, whatever _showOnStart says; afterwards it
// toggles the existing one.
void HUDSpawnListener::Update() {
  if (!Input::GetKeyDown(SpawnKey)) return;
  if (instance) return instance->Toggle();
  PerformanceHUD::GetOrCreate()->SetVisible(true);
  Log::Info("[PerfMonitor] PerformanceHUD created via Space key.");
}

}  // namespace qv
