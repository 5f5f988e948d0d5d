#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Time.h"
#include "engine/skeletal/SkeletonData.h"
#include "engine/ui/Graphic.h"

namespace qv {

/// A 2D skeleton in the interface, fitted into its node's rectangle. Every pose starts from the setup pose, and the
/// tracks' animations are laid over it in the order of their numbers.
class SkeletonGraphic : public Graphic {
 public:
  TimeBase timeBase = TimeBase::Game;
  /// With the animation's name, whenever one reaches its end.
  Event<const std::string&> onComplete;

  /// Null shows nothing.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

  /// Shows at once. False, with nothing changed, when the skeleton lacks the skin.
  bool SetSkin(std::string_view name);
  void Wear(std::shared_ptr<const SkeletonSkin> skin) { skin_ = std::move(skin); }
  const SkeletonSkin* Skin() const { return skin_.get(); }

  /// Replaces what the track plays and has queued. One that does not loop holds its last pose. False, with a logged
  /// error and nothing changed, when the skeleton lacks the animation.
  bool SetAnimation(int track, std::string_view name, bool loop);
  /// Plays when those before it on the track have ended.
  bool AddAnimation(int track, std::string_view name, bool loop);
  /// Empty while the track plays nothing.
  std::string AnimationName(int track = 0) const;
  /// Moves the animations on, as every frame does.
  void Advance(float seconds);
  /// Poses the bones and slots afresh.
  void Refresh();

  /// What the slot shows now, or null.
  const Attachment* AttachmentIn(int slotIndex) const;
  /// The bone's place from the skeleton's origin, in the skeleton's units.
  Vec2 BonePosition(int boneIndex) const { return placed_.at(boneIndex).origin; }

  void Update() override;
  void Draw(DrawList& list, const Rect& rect, Shade shade) const override;
  std::optional<float> ContentWidth(std::optional<float> height) const override;
  std::optional<float> ContentHeight(float width) const override;

 private:
  struct Entry {
    const SkeletonAnimation* animation;
    bool loop;
  };
  struct Track {
    /// The first is playing.
    std::deque<Entry> entries;
    float time = 0;
    bool hasEnded = false;
  };
  struct PlacedBone {
    glm::mat2 axes{1};
    Vec2 origin{0, 0};
    float alpha = 1;
    float light = 0;
    bool grey = false;

    PlacedBone Carrying(const BonePose& child) const;
  };

  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  void DrawSlot(DrawList& list, int slotIndex, Vec2 center, float scale, Shade shade) const;

  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<const SkeletonSkin> skin_;
  std::map<int, Track> tracks_;
  std::vector<PlacedBone> placed_;
  /// The name of each slot's attachment.
  std::vector<const std::string*> shown_;
};

}  // namespace qv
