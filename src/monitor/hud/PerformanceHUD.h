/*
 * Declares the overlay, which owns its four panels and passes settings, frames and the alert store
 * on to them, and a listener that creates or toggles it by key.
 */
#pragma once

#include "engine/input/Key.h"
#include "engine/render/DebugGui.h"
#include "monitor/hud/Panels.h"

namespace qv {

/// The developers' overlay: one, kept across scene loads.
class PerformanceHUD : public DebugPanel {
 public:
  // Null while no overlay exists, unlike GetOrCreate.
  static PerformanceHUD* Instance();
  static PerformanceHUD* GetOrCreate();
  /// Lets the spawn key bring the overlay up in any scene.
  static void RegisterGlobalListener();

  void Toggle() { _visible = !_visible; }
  // Hiding also stops the panels' sampling, not just the drawing.
  void SetVisible(bool visible) { _visible = visible; }
  bool IsVisible() const { return _visible; }
  void SetTab(int tab);
  /// Switches the scaling by the screen's density off.
  void SetScale(float scale);
  void SetAutoDPI(bool isOn) { _autoDPI = isOn; }
  // A later scene load replaces this store with PerfMonitor's, if that has one.
  void SetNotificationStore(NotificationStore* store) { _notifPanel.SetStore(store); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGui() override;

  bool _showOnStart = true;
  // The offsets are in pixels, not scaled, and read whenever the window is drawn, so changes show
  // at once.
  int _offsetX = 8;
  int _offsetY = 8;
  // This and the next two are copied to the FPS panel in Start; later changes do not reach it.
  float _graphMaxFPS = 60;
  float _pauseBelowFPS = 10;
  bool _autoPause = true;
  Key _toggleKey = Key::F1;
  Key _nextTabKey = Key::F2;

 private:
  void RefreshScale() const;
  void ApplyFPSConfig();
  void TryConnectNotifications();
  void DrawContent();
  void DrawTabBar();
  void DrawActivePanel();
  void DrawHint() const;

  // Used only while _autoDPI is off.
  float _uiScale = 1;
  bool _autoDPI = false;
  bool _visible = false;
  int _activeTab = 0;
  // Holds 64 frames, about a second at 60 fps; the memory panel's 60 points, half a second or more
  // apart, cover at least 30 seconds.
  FPSPanel _fpsPanel{64};
  MemoryPanel _memoryPanel{60};
  GCPanel _gcPanel{80};
  NotificationsPanel _notifPanel;
};

class HUDSpawnListener : public Component {
 public:
  static inline Key SpawnKey = Key::Space;

  void Awake() override;
  void Update() override;
};

}  // namespace qv
