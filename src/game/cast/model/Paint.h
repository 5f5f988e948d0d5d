#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Material.h"
#include "game/cast/CastBook.h"

namespace qv::cast {

/// The places in a dancer's palette.
enum class Swatch { Plain, Skin, Blush, Eyes, Main, Trim, Accent, Light, Dark, Ink };

/// A place in the palette, or a fixed colour on the plain one.
struct Paint {
  Swatch swatch = Swatch::Main;
  Color color = kWhite;

  /// From a swatch's name or "#rrggbb".
  static std::optional<Paint> Parse(std::string_view text);
  bool operator==(const Paint&) const = default;
};

/// The material of that dye on that character, who brings the skin and the eyes.
Material DyeMaterial(const Dye& dye, const Character& character);

}  // namespace qv::cast
