#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawnFrame.h"
#include "engine/render/Frame.h"
#include "engine/render/WorldList.h"

namespace qv {

class Camera;
class Rasterizer;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// Draws the game: the cameras by depth, then the interface, then the debug overlay.
/// Building a frame needs no GL; the other calls need a current context, which must outlive the renderer.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  using InterfaceDrawer = std::function<void(DrawList&)>;
  /// Sets what draws the interface, and returns what did before.
  static InterfaceDrawer SetInterface(InterfaceDrawer draw);
  /// Of the frame that was built last.
  static RenderStats Stats();

  /// Has the texture uploaded with the next frame that is drawn, so that its first use costs no frame later.
  static void Preload(const Texture& texture);

  /// Compiles the usual shaders now instead of at their first use. The window spreads this over its first frames.
  void WarmUp();
  /// Collects the scenes as they stand, for the window that `Screen` describes.
  void BuildFrame();
  /// Draws the built frame into the window's back buffer. Only what changed since the last frame shown is drawn again.
  void DrawToWindow();
  /// Draws the built frame into a buffer, and waits until it is done.
  void DrawOffscreen();
  /// What the last `DrawToWindow` gave the window.
  Bitmap ShownPicture() const;
  /// Builds a frame, draws it off screen and reads it back.
  Bitmap Screenshot();
  /// What one camera sees, over its clear colour or else on a transparent ground, drawn `supersampling` times as large
  /// and scaled down.
  Bitmap Photograph(const Camera& camera, int width, int height, int supersampling = 2);

 private:
  Pass BuildPass(const Camera& camera, const Rect& viewport);
  void BuildInterface();
  Rasterizer& GetRasterizer();
  /// The textures to preload.
  void Upload();
  void Rasterize();

  Frame frame_;
  std::vector<Frame> warmUps_;
  WorldList world_;
  DrawList interface_;
  std::unique_ptr<Rasterizer> rasterizer_;
  DrawnFrame drawn_;
};

}  // namespace qv
