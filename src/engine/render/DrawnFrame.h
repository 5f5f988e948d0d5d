#pragma once

#include <memory>
#include <vector>

#include "engine/render/Frame.h"

namespace qv {

class Texture;

/// The frame that the window shows, so that the same picture need not be drawn again: in software a still screen
/// would otherwise cost as much as a moving one.
class DrawnFrame {
 public:
  /// True when `frame` would draw what was drawn: the same calls, on textures that are still the same pictures.
  bool Shows(const Frame& frame) const;
  void Remember(const Frame& frame);
  /// After anything else was drawn into the renderer's buffer.
  void Forget() { isKept_ = false; }

 private:
  struct Picture {
    const Texture* texture;
    std::weak_ptr<const void> lifetime;
    int revision;
  };

  Frame frame_;
  bool isKept_ = false;
  std::vector<Picture> pictures_;
};

}  // namespace qv
