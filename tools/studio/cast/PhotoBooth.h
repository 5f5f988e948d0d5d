#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/Engine.h"
#include "engine/assets/Bitmap.h"
#include "engine/core/Ref.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "game/cast/model/Detail.h"

namespace qv {
class Node;
}

namespace qv::studio {

struct Framing {
  /// In pixels.
  int width;
  int height;
  /// The heights on the dancer at which the picture begins and ends.
  float bottom;
  float top;
  /// Degrees that the dancer is turned away from the camera.
  float turn = 0;
  cast::Detail detail = cast::Detail::CloseUp;
};

inline constexpr Framing kCardFraming{300, 400, 0.5f, 2.12f};
inline constexpr Framing kAvatarFraming{200, 200, 0.82f, 1.98f};
inline constexpr Framing kFigureFraming{480, 640, -0.06f, 2.22f};

/// Photographs the game's own dancers on a transparent ground. It runs an engine, so a second booth waits its turn.
class PhotoBooth {
 public:
  PhotoBooth();

  /// Brings in a card's dancer, in the pose of that card's pictures.
  void Admit(std::string_view idCard);
  void Pose(std::string_view move, float beat);
  Bitmap Shoot(const Framing& framing);

 private:
  static inline std::mutex occupied_;

  std::scoped_lock<std::mutex> lock_{occupied_};
  std::unique_ptr<OffscreenContext> context_;
  Renderer renderer_;
  Engine engine_;
  Ref<Camera> camera_;
  Ref<Node> dancer_;
};

}  // namespace qv::studio
