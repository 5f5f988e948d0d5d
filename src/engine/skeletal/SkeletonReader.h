/*
 * Offers the reading of a skeleton from JSON text, with the caller supplying the sprite lookup.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/skeletal/SkeletonData.h"

namespace qv {

struct SkeletonError : std::runtime_error {
  SkeletonError(std::string where, const std::string& problem) : std::runtime_error(problem), field(std::move(where)) {}
  // Where the mistake is, such as "bones.arm"; what() gives only the problem.
  std::string field;
};

using SpriteFinder = std::function<const Sprite*(std::string_view name)>;

/// Throws a `SkeletonError` at the first mistake.
SkeletonData ReadSkeleton(std::string_view json, const SpriteFinder& findSprite);

}  // namespace qv
