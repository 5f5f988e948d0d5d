/*
 * Turns a choreographer's terms into joint rotations. A step becomes a posture by looking up its
 * stance and arms, and two postures can be blended into one in between. A posture is then posed on
 * the skeleton: trunk, arms and legs from the posture alone, hair and skirt also from how it
 * differs from an earlier one. Where a part's angles are meant independently of the joint that
 * carries it, that joint's rotation is undone first. Joints that the skeleton lacks are passed
 * over.
 */
#include "game/cast/dance/Posture.h"

#include "engine/core/Strings.h"

namespace qv::cast {
namespace {

constexpr Vec3 kMirror{-1, 1, 1};
constexpr Vec3 kMirrorAngles{1, -1, -1};
constexpr Vec3 kDown{0, -1, 0};
constexpr std::array<const char*, 2> kSides{"R", "L"};
constexpr std::array<float, 2> kOutwards{1, -1};

constexpr float kLiftPerStride = 0.3f;
constexpr float kKneesOut = 0.35f;
constexpr float kToesOut = 10;
/// The height from which a foot hangs wholly from its shin instead of lying level.
constexpr float kHangingHeight = 0.15f;

/// Degrees of swing for each unit that the body has moved.
constexpr float kHairSwing = 150;
constexpr float kSkirtSwing = 70;
/// Degrees that a skirt rises in front for each unit that a knee does.
constexpr float kSkirtLift = 70;
/// How far hair hangs straight down however the head is held, and how far it trails the head's turning.
constexpr float kHairWeight = 0.55f;
constexpr float kHairLag = 0.5f;

// Brings an angle into the range from -180 up to, but not including, 180: 350 becomes -10.
float ShortWay(float degrees) { return Repeat(degrees + 180, 360) - 180; }

Quat Bend(Vec3 angles) { return Euler({angles.x, angles.y, -angles.z}); }

// Forwards is applied first, then outwards, so a limb held 90 degrees forwards no longer changes
// direction by its outwards angle. A limb hangs down while the trunk points up, hence the sign
// opposite to that in `Bend`.
Quat Limb(float outwards, float forwards) { return Euler({0, 0, outwards}) * Euler({-forwards, 0, 0}); }

class Poser {
 public:
  explicit Poser(const Skeleton& skeleton) : skeleton_(skeleton), pose_(skeleton.joints.size()) {}

  void HoldTrunk(const Posture& posture) {
    Set("root", Euler({0, posture.turn, 0}));
    Set("hips", HipRotation(posture), posture.hips);
    // Undoing the roll keeps a chest with zero angles upright over tilted hips.
    Set("chest", glm::inverse(HipRotation(posture)) * Bend(posture.chest));
    Set("head", Bend(posture.head));
  }

  void HoldArm(const Posture& posture, int side) {
    const Vec4 angles = posture.arms[side];
    const Quat upper = Limb(angles.x * kOutwards[side], angles.y);
    Set(Sided("arm", side), upper);
    // The forearm's angles are not relative to the upper arm: equal angles for both give a
    // straight arm.
    Set(Sided("forearm", side), glm::inverse(upper) * Limb(angles.z * kOutwards[side], angles.w));
  }

  /// Bends the knee as far as it takes to put the sole in its place.
  void HoldLeg(const Posture& posture, int side) {
    const Quat hips = HipRotation(posture);
    const Vec3 restingTop = Pivot(Sided("thigh", side));
    const float bone = glm::distance(restingTop, Pivot(Sided("shin", side)));
    const Vec3 top = Pivot("hips") + posture.hips + hips * (restingTop - Pivot("hips"));
    // Leads from the top of the thigh to the ankle, which lies the foot joint's resting height
    // above the sole.
    const Vec3 reach = posture.feet[side] + Vec3{0, Pivot(Sided("foot", side)).y, 0} - top;

    const Vec3 along = glm::normalize(reach);
    const Vec3 forwards{kKneesOut * kOutwards[side], 0, 1};
    // Taking away the part along the leg leaves the direction square to it in which the knee
    // bends.
    const Vec3 knee = glm::normalize(forwards - along * glm::dot(forwards, along));
    // Both bones count as equally long, so each half of the leg is a right triangle: bones of 0.4
    // and a reach of 0.64 give 0.8 straight and 0.6 bent. A reach beyond both bones is cut to 1,
    // and the foot stops short of its place.
    const float straight = Clamp01(glm::length(reach) / (2 * bone));
    const float bent = std::sqrt(1 - straight * straight);
    const Quat thigh(kDown, along * straight + knee * bent);
    const Quat shin(kDown, along * straight - knee * bent);
    const Quat level = Euler({0, kToesOut * kOutwards[side], 0});

    Set(Sided("thigh", side), glm::inverse(hips) * thigh);
    Set(Sided("shin", side), glm::inverse(thigh) * shin);
    Set(Sided("foot", side),
        glm::slerp(glm::inverse(shin) * level, level, Clamp01(posture.feet[side].y / kHangingHeight)));
  }

  void Trail(const Posture& posture, const Posture& earlier) {
    const Vec3 moved = posture.hips - earlier.hips;
    const Vec3 held = posture.chest + posture.head;
    const Vec3 turned = held - earlier.chest - earlier.head;
    // A head bowed by 20 degrees and held still turns the hair 11 degrees back towards plumb.
    const Vec3 hang = (-held * kHairWeight - turned * kHairLag) * Vec3{1, 0, 1};
    const float sway = moved.x * kHairSwing;
    const float flare = std::max(-moved.y * kHairSwing, 0.0f) + std::abs(ShortWay(posture.turn - earlier.turn)) / 3;

    // Cut off at zero so that the mane swings away from the back but not forwards into it.
    Set("mane", Bend({std::max(hang.x, 0.0f) + flare / 2, 0, (hang.z + sway) / 2}));
    for (const int side : {0, 1}) Set(Sided("tail", side), Bend(hang + Vec3{0, 0, sway - flare * kOutwards[side]}));
    // A foot that is raised behind leaves its knee hanging.
    const auto kneeLift = [](Vec3 foot) { return foot.y + 2 * std::min(foot.z, 0.0f); };
    // A foot 0.3 high counts as 0.3, but as -0.1 when it is also 0.2 behind. Lowered hips add to
    // the lift, since the knees then stand higher against them.
    const float knee = std::max(kneeLift(posture.feet[0]), kneeLift(posture.feet[1])) - posture.hips.y;
    Set("skirt", Bend({-Clamp01(knee) * kSkirtLift, 0, moved.x * kSkirtSwing}));
  }

  Pose Take() { return std::move(pose_); }

 private:
  static std::string Sided(const char* joint, int side) { return std::string(joint) + kSides[side]; }
  static Quat HipRotation(const Posture& posture) { return Euler({0, 0, posture.roll}); }

  Vec3 Pivot(std::string_view joint) const {
    const int index = skeleton_.IndexOf(joint);
    return index < 0 ? Vec3{0} : skeleton_.joints[index].pivot;
  }

  void Set(std::string_view joint, Quat rotation, Vec3 offset = Vec3{0}) {
    if (const int index = skeleton_.IndexOf(joint); index >= 0) pose_[index] = {offset, rotation};
  }

  const Skeleton& skeleton_;
  Pose pose_;
};

}  // namespace

Posture Posture::Of(const CastBook& book, const Step& step) {
  Posture posture;
  const bool otherFoot = step.legs.starts_with('~');
  if (const Stance* stance = Named(book.stances, step.legs.substr(otherFoot ? 1 : 0))) {
    posture = {.hips = stance->hips, .roll = stance->roll, .feet = {stance->right, stance->left}};
    // Done before the arms and the turn are filled in, so `~` swaps the legs and hips but leaves
    // those as written.
    if (otherFoot) posture = posture.Mirrored();
  }
  const std::vector<std::string> arms = Split(step.arms, ' ');
  for (const int side : {0, 1}) {
    // The first word is the right arm and the last the left, so a single word serves both.
    const ArmPose* arm = Named(book.arms, side == 0 ? arms.front() : arms.back());
    if (arm) posture.arms[side] = {arm->upper, arm->lower};
  }
  posture.turn = step.turn;
  posture.chest = {step.bow, step.twist, step.lean};
  posture.head = {step.nod, step.look, step.tilt};
  return posture;
}

Posture Posture::Mirrored() const {
  // Arms swap sides without a change of sign, because their angles count outwards on either side.
  // Feet are positions, so their x must flip as well.
  return {-turn,
          hips * kMirror,
          -roll,
          chest * kMirrorAngles,
          head * kMirrorAngles,
          {arms[1], arms[0]},
          {feet[1] * kMirror, feet[0] * kMirror}};
}

Posture Between(const Posture& from, const Posture& to, float t) {
  // Turning from 170 to -170 goes 20 degrees on through 180, not 340 back. A full 360 between two
  // postures therefore comes to no turn at all.
  Posture posture{from.turn + ShortWay(to.turn - from.turn) * t, Lerp(from.hips, to.hips, t),
                  Lerp(from.roll, to.roll, t), Lerp(from.chest, to.chest, t), Lerp(from.head, to.head, t)};
  for (const int side : {0, 1}) {
    posture.arms[side] = Lerp(from.arms[side], to.arms[side], t);
    const Vec3 stride = (to.feet[side] - from.feet[side]) * Vec3{1, 0, 1};
    posture.feet[side] = Lerp(from.feet[side], to.feet[side], t);
    // The lift is zero at both ends, so steps land as written; a stride of 0.5 rises by 0.15
    // halfway.
    posture.feet[side].y += glm::length(stride) * kLiftPerStride * std::sin(t * kPi);
  }
  return posture;
}

Pose PoseOf(const Skeleton& skeleton, const Posture& posture, const Posture& earlier) {
  Poser poser(skeleton);
  poser.HoldTrunk(posture);
  for (const int side : {0, 1}) {
    poser.HoldArm(posture, side);
    poser.HoldLeg(posture, side);
  }
  poser.Trail(posture, earlier);
  return poser.Take();
}

}  // namespace qv::cast
