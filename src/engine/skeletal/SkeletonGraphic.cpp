/*
 * Plays a skeleton's animations on numbered tracks and draws the resulting pose. Update hands the
 * frame's time to Advance, which moves the tracks and then calls Refresh. Refresh works out the
 * placed bones and the shown attachment names, and Draw only reads these. Tracks and shown names
 * point into the skeleton data, so they must be renewed whenever it changes.
 */
#include "engine/skeletal/SkeletonGraphic.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};

}  // namespace

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  skin_.reset();
  // The entries point into the former skeleton's animations, so they must go before Refresh reads
  // the tracks.
  tracks_.clear();
  Refresh();
  InvalidateSize();
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
  auto skin = data_ ? data_->FindSkin(name) : nullptr;
  if (skin) Wear(skin);
  return skin != nullptr;
}

bool SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonAnimation* animation = FindAnimation(name);
  if (!animation) return false;
  // A whole new track, so the time starts at 0 and the queue is gone.
  tracks_[track] = {.entries = {{animation, loop}}};
  Refresh();
  return true;
}

bool SkeletonGraphic::AddAnimation(int track, std::string_view name, bool loop) {
  // A track that holds its last pose still has its entry. An addition to it therefore waits for
  // the next Advance, which finds the time at the end and moves on.
  if (!tracks_.contains(track)) return SetAnimation(track, name, loop);
  const SkeletonAnimation* animation = FindAnimation(name);
  if (animation) tracks_[track].entries.push_back({animation, loop});
  return animation != nullptr;
}

std::string SkeletonGraphic::AnimationName(int track) const {
  return tracks_.contains(track) ? tracks_.at(track).entries.front().animation->name : "";
}

void SkeletonGraphic::Update() { Advance(static_cast<float>(Time::PreciseDelta(timeBase))); }

void SkeletonGraphic::Advance(float seconds) {
  // Copies of the names, reported only after the walk and the new pose, because a listener may
  // change the tracks or the data.
  std::vector<std::string> completed;
  for (auto& [number, track] : tracks_) {
    // A copy of the entry, since it is still needed after pop_front has removed it from the queue.
    const auto [animation, loop] = track.entries.front();
    track.time += seconds;
    if (track.time < animation->seconds) continue;
    // A held animation passes this point on every Advance but is reported just once. A loop is
    // reported at each Advance that reaches its end, even if the step spans several rounds.
    if (!track.hasEnded) completed.push_back(animation->name);

    const bool hasNext = track.entries.size() > 1;
    if (hasNext) track.entries.pop_front();
    // A loop of zero length counts as ended, as there is nothing to repeat.
    track.hasEnded = !hasNext && !(loop && animation->seconds > 0);
    if (hasNext) {
      // The surplus goes to the next entry: 1.25 s into an animation of 1 s starts it at 0.25 s.
      // At most one entry is left behind for each Advance.
      track.time -= animation->seconds;
    } else {
      track.time = track.hasEnded ? animation->seconds : Repeat(track.time, animation->seconds);
    }
  }
  Refresh();
  for (const std::string& name : completed) onComplete.Invoke(name);
}

void SkeletonGraphic::Refresh() {
  placed_.clear();
  shown_.clear();
  if (!data_) return;

  std::vector<BonePose> poses;
  for (const Bone& bone : data_->bones) poses.push_back(bone.setup);
  for (const Slot& slot : data_->slots) shown_.push_back(&slot.attachment);
  for (const auto& [number, track] : tracks_) {
    const SkeletonAnimation& animation = *track.entries.front().animation;
    // Values are set, not blended, so a higher track replaces what a lower one gave the same
    // number. Numbers without a curve keep the setup pose.
    for (const BoneCurve& curve : animation.curves) poses[curve.bone].*curve.number = curve.At(track.time);
    for (const SlotChange& change : animation.changes) {
      // The last change in the list whose time has come wins.
      if (change.time <= track.time) shown_[change.slot] = &change.attachment;
    }
  }
  for (int i = 0; i < Count(poses); ++i) {
    // A parent stands earlier in the list than its children, so it is already placed. A bone
    // without one starts from the identity.
    const int parent = data_->bones[i].parent;
    placed_.push_back((parent < 0 ? PlacedBone() : placed_[parent]).Carrying(poses[i]));
  }
}

const Attachment* SkeletonGraphic::AttachmentIn(int slotIndex) const {
  if (!HasIndex(shown_, slotIndex)) return nullptr;
  const std::string& name = *shown_[slotIndex];
  const Attachment* worn = skin_ ? skin_->Find(slotIndex, name) : nullptr;
  // The worn skin needs to hold only what differs. The default skin is not checked for null,
  // because the reader adds it to every skeleton.
  return worn ? worn : data_->FindSkin(SkeletonData::kDefaultSkin)->Find(slotIndex, name);
}

void SkeletonGraphic::Draw(DrawList& list, const Rect& rect, Shade shade) const {
  if (!data_) return;
  // The smaller ratio keeps the proportions and fits both sides: a skeleton of 200 by 100 in a
  // square of 100 gets min(0.5, 1) = 0.5.
  const Vec2 ratio = rect.Size() / data_->size;
  for (int i = 0; i < Count(shown_); ++i) DrawSlot(list, i, rect.Center(), std::min(ratio.x, ratio.y), shade);
}

void SkeletonGraphic::DrawSlot(DrawList& list, int slotIndex, Vec2 center, float scale, Shade shade) const {
  const Slot& slot = data_->slots[slotIndex];
  const PlacedBone& bone = placed_[slot.bone];
  const Attachment* attachment = bone.alpha > 0 ? AttachmentIn(slotIndex) : nullptr;
  if (!attachment || !attachment->picture) return;

  const auto add = [&](float alpha, DrawMode mode) {
    const Color tint = color * attachment->color * kWhite.WithAlpha(alpha * shade.alpha);
    std::array<DrawVertex, kCorners.size()> vertices;
    std::ranges::transform(kCorners, vertices.begin(), [&](Vec2 corner) {
      // Taking 0.5 from the corner centres the picture on its offset: at a width of 40 its sides
      // lie at -20 and 20. The bone then turns, scales and moves the point.
      const Vec2 point = bone.origin + bone.axes * (attachment->offset + (corner - 0.5f) * attachment->size);
      const Vec2 uv = attachment->picture.Uv(attachment->part.min + corner * attachment->part.Size());
      return DrawVertex{center + point * scale, uv, tint};
    });
    list.AddTriangles(vertices, kQuad, attachment->picture.GetTexture(), mode);
  };
  // An additive slot stays additive even when its bone or the shade is grey.
  add(bone.alpha, slot.additive ? DrawMode::Additive : bone.grey || shade.grey ? DrawMode::Grey : DrawMode::Normal);
  // Each pass adds at most one full picture: a light of 1.5 draws once at full strength and once
  // at 0.5.
  for (float light = bone.light; light > 0; --light) add(bone.alpha * Clamp01(light), DrawMode::Additive);
}

std::optional<float> SkeletonGraphic::ContentWidth(std::optional<float> height) const {
  if (!data_) return std::nullopt;
  // At a size of 200 by 100, a height of 50 gives a width of 100.
  return height ? *height * data_->size.x / data_->size.y : data_->size.x;
}

std::optional<float> SkeletonGraphic::ContentHeight(float width) const {
  return data_ ? std::optional(width * data_->size.y / data_->size.x) : std::nullopt;
}

const SkeletonAnimation* SkeletonGraphic::FindAnimation(std::string_view name) const {
  const SkeletonAnimation* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (!animation) Log::Error("The skeleton has no animation {}", name);
  return animation;
}

// Alpha multiplies down the chain, so 0.5 within 0.5 gives 0.25. Light adds up without a cap, and
// grey, once set, holds for all descendants.
SkeletonGraphic::PlacedBone SkeletonGraphic::PlacedBone::Carrying(const BonePose& child) const {
  const Vec2 right(std::cos(Radians(child.turn)), std::sin(Radians(child.turn)));
  // The columns are the child's own axes: a turn of 90 degrees gives (0, 1) and (-1, 0). Being
  // multiplied on the right, they are scaled before the parent's axes apply.
  return {.axes = axes * glm::mat2(right * child.scaleX, Vec2(-right.y, right.x) * child.scaleY),
          .origin = origin + axes * Vec2(child.x, child.y),
          .alpha = alpha * Clamp01(child.alpha),
          .light = light + child.light,
          .grey = grey || child.grey > 0};
}

}  // namespace qv
