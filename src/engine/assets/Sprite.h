#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

class AtlasPage;
class Texture;

/// The margins of a sliced picture that keep their size when it is stretched, in canvas units.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A named picture on an atlas page. Names are global, and a sprite lives as long as the program.
struct Sprite {
  std::string name;
  /// Texture coordinates of the top-left and the bottom-right corner; v grows down the picture.
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  /// In canvas units, whatever scale the picture was baked at.
  Vec2 size{0, 0};
  SliceBorders borders;
  /// No texel lets anything through.
  bool isOpaque = false;
  /// A convex polygon around all that shows of it, anticlockwise, as points of the picture from (0, 0) at its bottom
  /// left to (1, 1) at its top right: drawn in place of the rectangle, it leaves out the texels that show nothing.
  /// Empty when there are too few of them to be worth it.
  std::vector<Vec2> outline;
  AtlasPage* page = nullptr;

  /// Loads the page on first use, so a run that draws nothing decodes nothing. Null when the page cannot be read.
  const Texture* GetTexture() const;
  /// As `Preload`, for its own page alone.
  void PreloadPage() const;

  /// Null, with a logged error, when no atlas has the name. The empty name quietly gives null.
  static const Sprite* Find(std::string_view name);
  static bool Exists(std::string_view name);
  /// Loads an atlas's pages now, so that their first use costs no frame. Without streaming no frame is in a hurry,
  /// and they are left until they are drawn.
  static void Preload(std::string_view atlas);
  /// With streaming on, as in the window, a page is decoded off the frame loop and shows nothing until it is ready.
  /// Its pixels are then kept by GL alone, and over a budget the pages that have gone unused longest are dropped.
  static void SetStreaming(bool isOn);
  /// Whether the frame that was built last lacks a page that is still on its way.
  static bool IsWaitingForPages();
  /// The renderer calls it before it builds a frame. While streaming, a page's texture holds only until then.
  static void BeginFrame();
};

}  // namespace qv
