#pragma once

#include <string>

#include "engine/render/DebugGui.h"

namespace qv {

/// Measures ten seconds, logs the summary and writes the report. The overlay stays hidden until its key is pressed.
class TestPerformanceMonitor : public Component {
 public:
  void Start() override;

 private:
  Routine Run();
};

/// A frame-rate label for any scene.
class FPSDisplay : public DebugPanel {
 public:
  void Update() override;
  void OnGui() override;
  /// What the label reads.
  std::string Text() const;

 private:
  int frameCount = 0;
  float elapsedTime = 0;
  float fps = 0;
};

/// The tool scene "MonitorTest", with the frame rate in its corner. It switches the log on.
void BuildMonitorTestScene(Node& root);

}  // namespace qv
