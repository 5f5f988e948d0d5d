#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/skeletal/SkeletonSkin.h"

namespace qv {

/// How a bone stands towards its parent. Alpha, light and greyness pass down to its children too.
struct BonePose {
  float x = 0;
  float y = 0;
  /// In degrees, anticlockwise.
  float turn = 0;
  float scaleX = 1;
  float scaleY = 1;
  float alpha = 1;
  /// How much of the picture is added to itself, for a flash.
  float light = 0;
  /// Drawn without colour above 0.
  float grey = 0;
};

struct Bone {
  std::string name;
  /// An earlier bone, or -1.
  int parent = -1;
  BonePose setup;
};

/// A place for one attachment at a time. Slots are drawn in their order.
struct Slot {
  std::string name;
  int bone = 0;
  /// The attachment that it shows in the setup pose.
  std::string attachment;
  bool additive = false;
};

/// One number of one bone over time.
struct BoneCurve {
  struct Key {
    float time = 0;
    float value = 0;
    /// Of the way from the key before.
    Ease ease = Ease::InOutSine;
  };

  int bone = 0;
  float BonePose::* number = nullptr;
  std::vector<Key> keys;

  float At(float time) const;
};

/// From `time` on, the slot shows that attachment.
struct SlotChange {
  int slot = 0;
  float time = 0;
  std::string attachment;
};

struct SkeletonAnimation {
  std::string name;
  float seconds = 0;
  /// Of two curves for the same number, the later holds.
  std::vector<BoneCurve> curves;
  std::vector<SlotChange> changes;
};

/// A 2D skeleton as it was written, shared by all that show it. content/skeletons/README.md has the format.
struct SkeletonData {
  /// Lends its attachments to every other skin.
  static constexpr const char* kDefaultSkin = "default";

  /// The area around the origin that a graphic fits into its rectangle. Light may spill out of it.
  Vec2 size{0, 0};
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<std::shared_ptr<const SkeletonSkin>> skins;
  std::vector<SkeletonAnimation> animations;

  /// Null, with a logged error, when the content has no sound skeleton of that name.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);

  /// -1 when there is none.
  int FindSlot(std::string_view name) const;
  std::shared_ptr<const SkeletonSkin> FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
};

}  // namespace qv
