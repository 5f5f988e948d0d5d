#pragma once

#include <array>

#include "engine/motion/Skeleton.h"
#include "game/cast/CastBook.h"

namespace qv::cast {

/// A dancer's body at one moment, in the terms that a choreographer uses. Angles are degrees; pairs are right, left.
struct Posture {
  float turn = 0;
  Vec3 hips{0, 0, 0};
  float roll = 0;
  /// Each is (forwards, to the right about the spine, sideways to the right).
  Vec3 chest{0, 0, 0};
  Vec3 head{0, 0, 0};
  /// The upper arm's angles outwards and forwards, then the forearm's.
  std::array<Vec4, 2> arms{};
  /// Where the soles are.
  std::array<Vec3, 2> feet{};

  /// Names that the book lacks leave their limbs at rest.
  static Posture Of(const CastBook& book, const Step& step);
  Posture Mirrored() const;
};

/// A foot that travels is lifted on its way.
Posture Between(const Posture& from, const Posture& to, float t);

/// Turns the joints to hold the posture. Hair and skirt trail behind, by how the body has moved since `earlier`.
Pose PoseOf(const Skeleton& skeleton, const Posture& posture, const Posture& earlier);

}  // namespace qv::cast
