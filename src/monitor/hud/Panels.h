#pragma once

#include <array>

#include "monitor/alerts/NotificationStore.h"
#include "monitor/hud/History.h"

// The overlay's four tabs. The first three take their own samples, in every frame in which the overlay is visible.

namespace qv {

class FPSPanel {
 public:
  explicit FPSPanel(int samples) : _fpsSamples(samples) {}

  void Tick();
  void Draw();
  /// There is no editor to pause, so this only warns.
  void TriggerPause() const;

  float GraphMaxFPS = 60;
  float PauseBelowFPS = 10;
  bool AutoPause = true;

 private:
  void DrawGraph() const;

  History _fpsSamples;
  RefreshTimer timer_{0.1f};
  float _displayFPS = 0;
  float _displayFrameMs = 0;
  float _minFPS = 0;
  float _maxFPS = 0;
};

class MemoryPanel {
 public:
  explicit MemoryPanel(int points) : _heapHistory(points) {}

  void Tick();
  void Draw() const;

 private:
  History _heapHistory;
  RefreshTimer timer_{0.5f};
  float _heapUsedMB = 0;
  float _heapReservedMB = 0;
  float _nativeUsedMB = 0;
  float _peakHeapMB = 0;
};

class GCPanel {
 public:
  explicit GCPanel(int points);

  void Tick();
  void Draw() const;

 private:
  History _allocHistory;
  RefreshTimer timer_{0.1f};
  int64_t _lastTotalMemory;
  float _allocPerFrameKB = 0;
  float _peakAllocKB = 0;
  std::array<int, 3> generations_{};
  int _totalCollections = 0;
};

class NotificationsPanel {
 public:
  static constexpr int MaxVisible = 6;

  void SetStore(NotificationStore* store) { _store = store; }
  void Draw() const;

 private:
  void DrawBadges() const;

  Ref<NotificationStore> _store;
};

}  // namespace qv
