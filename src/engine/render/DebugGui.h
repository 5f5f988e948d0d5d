#pragma once

#include "engine/render/Roster.h"

namespace qv {

class DrawList;

/// A component that draws with Dear ImGui, above everything else, while it is enabled.
class DebugPanel : public Roster<DebugPanel> {
 public:
  virtual void OnGui() = 0;
};

/// The Dear ImGui layer. It runs in every frame, drawn or not, so that skipping the drawing changes nothing.
/// Its units are half canvas units from the top left, which makes them pixels in the default window.
class DebugGui {
 public:
  static constexpr float kCanvasUnitsPerUnit = 2;

  /// Feeds this frame's input to the enabled panels and runs them. Call it once a frame, after the engine's step.
  static void Update();
  static void Draw(DrawList& list);
  /// Forgets the windows, and gives the input back to the game.
  static void Close();
};

}  // namespace qv
