/*
 * Turns a skeleton's JSON text into SkeletonData. ReadSkeleton first fills the plain Written
 * structs, and Reader then checks and converts them. Bones come first, then skins, then
 * animations, because names are resolved to indices in the lists built so far. The field being
 * read is noted along the way, so that a failed check can tell where it happened.
 */
#include "engine/skeletal/SkeletonReader.h"

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

struct WrittenPicture {
  std::string sprite;
  std::optional<Vec2> size;
  Vec2 from{0, 0};
  Vec2 to{1, 1};
  Vec2 offset{0, 0};
  Color color = kWhite;
  QV_FIELDS(sprite, size, from, to, offset, color)
};

struct WrittenBone {
  std::string name;
  std::string parent;
  Vec2 at{0, 0};
  float turn = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  /// Any of these gives the bone a slot of its name.
  std::optional<WrittenPicture> picture;
  bool slot = false;
  bool additive = false;
  QV_FIELDS(name, parent, at, turn, scale, alpha, picture, slot, additive)
};

struct WrittenAnimation {
  std::string name;
  float seconds = 0;
  // Earlier animations whose curves and changes are taken over.
  std::vector<std::string> with;
  // From "bone.number" to the keys as text. Several bones can share them: "armL armR.turn" turns
  // both.
  std::map<std::string, std::string> keys;
  QV_FIELDS(name, seconds, with, keys)
};

struct WrittenSkeleton {
  Vec2 size{0, 0};
  std::vector<WrittenBone> bones;
  std::map<std::string, std::map<std::string, WrittenPicture>> skins;
  std::vector<WrittenAnimation> animations;
  QV_FIELDS(size, bones, skins, animations)
};

// "scale" stands here twice, so that one written curve drives both axes. AddKeys therefore walks
// the whole table and does not stop at the first match.
constexpr std::pair<std::string_view, float BonePose::*> kNumbers[] = {
    {"x", &BonePose::x},           {"y", &BonePose::y},          {"turn", &BonePose::turn},
    {"scale", &BonePose::scaleX},  {"scale", &BonePose::scaleY}, {"scaleX", &BonePose::scaleX},
    {"scaleY", &BonePose::scaleY}, {"alpha", &BonePose::alpha},  {"light", &BonePose::light},
    {"grey", &BonePose::grey}};

// Good for one Read, which moves the result out. It refers to the caller's sprite finder, which
// must outlive it.
class Reader {
 public:
  explicit Reader(const SpriteFinder& findSprite) : findSprite_(findSprite) {}

  SkeletonData Read(const WrittenSkeleton& written) {
    field_ = "size";
    // The graphic divides by both sides when it fits the skeleton into a rectangle.
    Require(written.size.x > 0 && written.size.y > 0, "must be above 0");
    data_.size = written.size;

    // Filled while the bones are read, since their own pictures belong to it. It is added even
    // when no bone has a picture.
    auto defaultSkin = std::make_shared<SkeletonSkin>(SkeletonSkin{SkeletonData::kDefaultSkin});
    for (const WrittenBone& bone : written.bones) AddBone(bone, *defaultSkin);
    data_.skins.push_back(defaultSkin);
    for (const auto& [name, pictures] : written.skins) AddSkin(name, pictures);
    for (const WrittenAnimation& animation : written.animations) AddAnimation(animation);
    return std::move(data_);
  }

 private:
  // The error carries field_, so that must be set before the checks that it describes.
  void Require(bool holds, const std::string& problem) const {
    if (!holds) throw SkeletonError(field_, problem);
  }

  // Sees only what has been converted so far. A parent must thus be written before its child, and
  // an animation before those that include it, which also rules out circles.
  template <class T>
  int IndexIn(const std::vector<T>& list, const std::string& name) const {
    const auto found = std::ranges::find(list, name, &T::name);
    Require(found != list.end(), "there is no \"" + name + "\" before it");
    return static_cast<int>(found - list.begin());
  }

  float Number(const std::string& text) const {
    const std::optional<float> number = ParseFloat(text);
    Require(number.has_value(), "\"" + text + "\" is no number");
    return *number;
  }

  Attachment MakeAttachment(const WrittenPicture& picture) const {
    const Sprite* sprite = findSprite_(picture.sprite);
    // Without a written size, the used part of the sprite decides: 100 wide from 0.25 to 0.75
    // gives 50. A sprite that is not found raises no error here.
    const Vec2 ownSize = sprite ? sprite->size * (picture.to - picture.from) : Vec2(0);
    return {sprite, {picture.from, picture.to}, picture.size.value_or(ownSize), picture.offset, picture.color};
  }

  void AddBone(const WrittenBone& bone, SkeletonSkin& defaultSkin) {
    field_ = "bones." + bone.name;
    // Names must be unique, because lookups take the first match.
    Require(std::ranges::count(data_.bones, bone.name, &Bone::name) == 0, "the name is used twice");
    const int parent = bone.parent.empty() ? -1 : IndexIn(data_.bones, bone.parent);
    // The count is the index that the slot is about to get, so this must come before the slot is
    // added. The bone's index below is taken in the same way.
    if (bone.picture) defaultSkin.Set(Count(data_.slots), bone.name, MakeAttachment(*bone.picture));
    if (bone.picture || bone.slot || bone.additive) {
      // The slot names its attachment after the bone even without a picture, so a skin can supply
      // one under that name.
      data_.slots.push_back({bone.name, Count(data_.bones), bone.name, bone.additive});
    }
    data_.bones.push_back(
        {bone.name, parent, {bone.at.x, bone.at.y, bone.turn, bone.scale.x, bone.scale.y, bone.alpha}});
  }

  void AddSkin(const std::string& name, const std::map<std::string, WrittenPicture>& pictures) {
    auto skin = std::make_shared<SkeletonSkin>(SkeletonSkin{name});
    for (const auto& [targets, picture] : pictures) {
      field_ = "skins." + name + "." + targets;
      for (const std::string& target : Split(targets, ' ')) {
        // "hand" alone is both slot and attachment, as front and back are then the same word.
        // "arm/sleeve" puts the attachment "sleeve" into the slot "arm".
        const std::vector<std::string> slotAndName = Split(target, '/');
        skin->Set(IndexIn(data_.slots, slotAndName.front()), slotAndName.back(), MakeAttachment(picture));
      }
    }
    data_.skins.push_back(skin);
  }

  void AddAnimation(const WrittenAnimation& written) {
    field_ = "animations." + written.name;
    SkeletonAnimation animation{written.name, written.seconds};
    for (const std::string& name : written.with) {
      // The reference stays valid because the new animation joins the list only at the end.
      const SkeletonAnimation& part = data_.animations[IndexIn(data_.animations, name)];
      // An animation without a length takes the first one above zero: parts of 0, 2 and 5 seconds
      // give 2.
      if (animation.seconds == 0) animation.seconds = part.seconds;
      animation.curves.insert(animation.curves.end(), part.curves.begin(), part.curves.end());
      animation.changes.insert(animation.changes.end(), part.changes.begin(), part.changes.end());
    }
    // Its own keys follow those of its parts, so they win where both set the same number.
    for (const auto& [target, keys] : written.keys) {
      field_ = "animations." + written.name + "." + target;
      const std::vector<std::string> namesAndNumber = Split(target, '.');
      Require(namesAndNumber.size() == 2, "must read \"bone.number\"");
      for (const std::string& name : Split(namesAndNumber.front(), ' ')) {
        AddKeys(animation, name, namesAndNumber.back(), SplitKeys(keys));
      }
    }
    data_.animations.push_back(std::move(animation));
  }

  /// Each key's words: its time, its value and perhaps an ease.
  std::vector<std::vector<std::string>> SplitKeys(const std::string& text) const {
    std::vector<std::vector<std::string>> keys;
    // "0:1, 0.5:2 InOutSine" becomes the words 0 and 1 for the first key, and 0.5, 2 and InOutSine
    // for the second.
    for (const std::string& key : Split(Replace(text, ", ", ","), ',')) {
      std::vector<std::string> words = Split(Replace(key, ":", " "), ' ');
      Require(words.size() == 2 || words.size() == 3, "a key reads \"time:value\" or \"time:value Ease\"");
      // BoneCurve::At searches by halves and needs the times in order. Equal times are allowed and
      // make the value jump.
      Require(keys.empty() || Number(words[0]) >= Number(keys.back()[0]), "the times must not fall");
      keys.push_back(std::move(words));
    }
    Require(!keys.empty(), "has no keys");
    return keys;
  }

  void AddKeys(SkeletonAnimation& animation, const std::string& target, const std::string& numberName,
               const std::vector<std::vector<std::string>>& keys) const {
    if (numberName == "attachment") {
      // Attachments are names and cannot be eased, so they become slot changes, and the target is
      // looked up among the slots instead of the bones.
      for (const auto& key : keys) animation.changes.push_back({IndexIn(data_.slots, target), Number(key[0]), key[1]});
      return;
    }
    BoneCurve curve{.bone = IndexIn(data_.bones, target)};
    for (const auto& key : keys) {
      // A key without an ease takes the default of BoneCurve::Key, so only a written one can fail
      // the check.
      const std::optional<Ease> ease = key.size() > 2 ? ParseEnum<Ease>(key[2]) : BoneCurve::Key().ease;
      Require(ease.has_value(), "\"" + key.back() + "\" is no ease");
      curve.keys.push_back({Number(key[0]), Number(key[1]), *ease});
    }
    for (const auto& [name, number] : kNumbers) {
      if (name != numberName) continue;
      curve.number = number;
      animation.curves.push_back(curve);
    }
    // Still null when no entry of the table had the name.
    Require(curve.number, "a bone has no such number");
  }

  const SpriteFinder& findSprite_;
  SkeletonData data_;
  std::string field_;
};

}  // namespace

SkeletonData ReadSkeleton(std::string_view json, const SpriteFinder& findSprite) {
  WrittenSkeleton written;
  const JsonResult result = FromJson(json, written);
  if (!result.problems.empty()) throw SkeletonError("text", result.problems.front());
  // Unknown fields are refused, so a misspelt one is reported instead of silently leaving its
  // default.
  if (!result.ignored.empty()) throw SkeletonError(result.ignored.front(), "is no field");
  return Reader(findSprite).Read(written);
}

}  // namespace qv
