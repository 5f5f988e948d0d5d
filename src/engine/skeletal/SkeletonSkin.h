#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace qv {

/// A picture, or a part of one, that a slot can show. Without a picture it draws nothing.
struct Attachment {
  TextureRegion picture;
  /// The share of the picture that is shown, from (0, 0) at its bottom left to (1, 1).
  Rect part{{0, 0}, {1, 1}};
  Vec2 size{0, 0};
  /// Of its middle from the slot.
  Vec2 offset{0, 0};
  Color color = kWhite;

  /// A copy that shows the whole sprite at the sprite's own size.
  Attachment RemappedTo(const Sprite* sprite) const;
};

/// One look of a skeleton: its attachments, by slot index and name.
struct SkeletonSkin {
  std::string name;
  std::map<std::pair<int, std::string>, Attachment> attachments = {};
  /// Keeps a repacked skin's pictures alive.
  std::shared_ptr<const Texture> atlas = {};

  const Attachment* Find(int slotIndex, const std::string& attachmentName) const;
  void Set(int slotIndex, std::string attachmentName, const Attachment& attachment);
  /// The other's attachments replace those of the same slot and name.
  void AddAll(const SkeletonSkin& other);

  /// The same look from one new texture of at most `maxSide` pixels, into which the pictures shrink if they must.
  SkeletonSkin Repacked(std::string newName, int maxSide, int gap) const;
};

}  // namespace qv
