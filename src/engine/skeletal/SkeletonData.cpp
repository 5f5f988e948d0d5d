/*
 * Loads skeletons by name, finds their parts and reads curves at a given time.
 */
#include "engine/skeletal/SkeletonData.h"

#include "engine/assets/Content.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/skeletal/SkeletonReader.h"

namespace qv {

float BoneCurve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key its value holds. The curve needs at least one key, which the reader
  // demands.
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // Here last.time <= time < next->time, so the span is never zero, even where two keys share a
  // time. Between keys at 1 and 3, time 2 is half of the way before easing.
  return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
  // A reference to the map's entry, so the assignment below also stores the skeleton for later
  // calls. After a failure it stays null, and the next call tries again.
  std::shared_ptr<const SkeletonData>& data = loaded[name];
  try {
    if (data) return data;
    const std::string text = Content::Read("skeletons/" + name + ".json").value_or("");
    data = std::make_shared<SkeletonData>(ReadSkeleton(text, Sprite::Find));
  } catch (const SkeletonError& error) {
    Log::Error("The skeleton {} cannot be read: {}: {}", name, error.field, error.what());
  }
  return data;
}

int SkeletonData::FindSlot(std::string_view name) const {
  const auto found = std::ranges::find(slots, name, &Slot::name);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

std::shared_ptr<const SkeletonSkin> SkeletonData::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins, name, &SkeletonSkin::name);
  return found == skins.end() ? nullptr : *found;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
  // Points into this skeleton's own list, so the caller must keep the skeleton alive.
  return found == animations.end() ? nullptr : &*found;
}

}  // namespace qv
