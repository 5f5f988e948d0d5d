#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Frame.h"

namespace qv {

class Texture;

/// The frame that the window shows, so that only what changed need be drawn again: in software a screen where a
/// sparkle twinkles would otherwise cost as much as one where everything moves.
class DrawnFrame {
 public:
  /// The parts of the picture, in pixels from the bottom left, where `frame` would draw otherwise than the frame drawn
  /// last, apart: none when it would draw the same, and all of it when nothing was drawn or the two cannot be compared.
  std::vector<Rect> ChangedAreas(const Frame& frame) const;
  void Remember(const Frame& frame);
  /// The same without a copy: `frame` is left holding the frame remembered before, to be reset and built again in
  /// the memory that it already has.
  void TakeOver(Frame& frame);
  /// After anything else was drawn into the renderer's buffer.
  void Forget() { isKept_ = false; }

 private:
  struct Picture {
    const Texture* texture;
    std::weak_ptr<const void> lifetime;
    int revision;
  };

  /// The same state and as many triangles, on textures that did not change.
  bool IsLike(const Batch& now, const Batch& before) const;
  /// Whether the vertices that `count` indices name are the same in `frame` and in the frame drawn.
  bool IsSame(const Frame& frame, std::uint32_t nowIndex, std::uint32_t beforeIndex, std::uint32_t count) const;
  bool IsSame(const Frame& frame, const Batch& now, const Batch& before) const;
  bool IsSame(const Frame& frame, const Pass& now, const Pass& before) const;
  /// Marks the frame kept and notes its textures' revisions.
  void NoteTextures();

  Frame frame_;
  bool isKept_ = false;
  std::vector<Picture> pictures_;
  /// Of `pictures_`, those edited or freed since; filled by `ChangedArea`.
  mutable std::vector<const Texture*> changedTextures_;
};

}  // namespace qv
