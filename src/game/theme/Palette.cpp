/*
 * Turns a hue or a rarity into a colour or a sprite name by way of two constant tables of
 * swatches. Both lookups use the enum's number as the index, so each table must keep the order of
 * its enum. A sprite name is the family, an underscore and the swatch's name, as in "button_gold",
 * so renaming a swatch changes which sprites are asked for.
 */
#include "game/theme/Palette.h"

#include <fmt/core.h>

#include <array>

namespace qv {
namespace {

struct Swatch {
  std::string_view name;
  Color color;
};

// In the order of `Hue`, with Gold at 0 and Dark at 7. `at` throws for a hue that has no swatch
// here.
constexpr std::array kHues{Swatch{"gold", palette::kGold},       Swatch{"cyan", palette::kCyan},
                           Swatch{"pink", palette::kPink},       Swatch{"green", palette::kGreen},
                           Swatch{"purple", palette::kPurple},   Swatch{"red", palette::kRed},
                           Swatch{"grey", Color::Hex(0x9990bd)}, Swatch{"dark", palette::kEdge}};

constexpr std::array kRarities{Swatch{"common", Color::Hex(0x8fa3c8)}, Swatch{"rare", Color::Hex(0x35b6ff)},
                               Swatch{"epic", Color::Hex(0xc05cff)}, Swatch{"legendary", Color::Hex(0xffb92e)}};

const Swatch& SwatchOf(Hue hue) { return kHues.at(static_cast<size_t>(hue)); }

/// A rarity comes from the save, where it may be any number; an unknown one looks common.
const Swatch& SwatchOf(CharacterRarity rarity) {
  // A negative number wraps to a huge size_t, so the single comparison below catches it along with
  // numbers from 4 up.
  const auto index = static_cast<size_t>(rarity);
  return kRarities[index < kRarities.size() ? index : 0];
}

std::string SpriteOf(std::string_view family, const Swatch& swatch) {
  return fmt::format("{}_{}", family, swatch.name);
}

}  // namespace

Color HueColor(Hue hue) { return SwatchOf(hue).color; }

std::string HueSprite(std::string_view family, Hue hue) { return SpriteOf(family, SwatchOf(hue)); }

Color RarityColor(CharacterRarity rarity) { return SwatchOf(rarity).color; }

std::string RaritySprite(std::string_view family, CharacterRarity rarity) { return SpriteOf(family, SwatchOf(rarity)); }

std::string Colored(std::string_view text, Color color) {
  // Clamping keeps each channel within two hex digits: 1 gives 255 and prints as ff, 1.5 does the
  // same. Alpha is left out.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("<color=#{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace qv
