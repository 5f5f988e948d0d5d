/*
 * Reads paints from text and mixes a dye with a character's skin and eyes into the palette that
 * swatches point into.
 */
#include "game/cast/model/Paint.h"

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"

namespace qv::cast {
namespace {

constexpr float kOutlineWidth = 0.02f;
constexpr Color kRouge = Color::Hex(0xff5f87);
constexpr Color kShadow = Color::Hex(0xc4b4dc);
constexpr float kBlushStrength = 0.42f;
constexpr float kShineStrength = 0.5f;

}  // namespace

// A fixed colour goes on Plain, whose palette entry is white; a swatch keeps white as its own
// colour.
std::optional<Paint> Paint::Parse(std::string_view text) {
  if (const std::optional<Color> color = ParseColor(text)) return Paint{Swatch::Plain, *color};
  if (const std::optional<Swatch> swatch = ParseEnum<Swatch>(text)) return Paint{*swatch};
  return std::nullopt;
}

Material DyeMaterial(const Dye& dye, const Character& character) {
  const Color main = dye.colors.empty() ? kWhite : dye.colors.front();
  // A dye may hold fewer than three colours: trim and accent then repeat the main one, which is
  // white if there are none.
  const auto orMain = [&](int index) { return HasIndex(dye.colors, index) ? dye.colors[index] : main; };

  Material material = Material::Toon(kWhite, kOutlineWidth);
  material.name = dye.name;
  // The order must match Swatch, whose value PaintedVertex stores as a number: Plain is 0, Main is
  // 4 and Ink is 9.
  material.palette = {
      kWhite,    character.skin, Lerp(character.skin, kRouge, kBlushStrength), character.eyes, main,
      orMain(1), orMain(2),      Lerp(main, kWhite, kShineStrength),           main * kShadow, material.outlineColor};
  return material;
}

}  // namespace qv::cast
