#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/data/GameEnums.h"

namespace qv {

namespace palette {
inline constexpr Color kInk = Color::Hex(0x140b2e);
inline constexpr Color kPanel = Color::Hex(0x2a1b5c);
inline constexpr Color kEdge = Color::Hex(0x4a3596);
inline constexpr Color kSoft = Color::Hex(0xb9aee6);
inline constexpr Color kPink = Color::Hex(0xff4fa3);
inline constexpr Color kCyan = Color::Hex(0x35e0ff);
inline constexpr Color kGold = Color::Hex(0xffd24a);
inline constexpr Color kGreen = Color::Hex(0x4be38a);
inline constexpr Color kPurple = Color::Hex(0x8d68f5);
inline constexpr Color kRed = Color::Hex(0xff5468);
}  // namespace palette

/// The colours that buttons, ribbons, banners and tags come in. Gold marks the one main action of a screen.
enum class Hue { Gold, Cyan, Pink, Green, Purple, Red, Grey, Dark };

Color HueColor(Hue hue);
/// The sprite of a family that is drawn in every hue: "button", "round", "ribbon", "banner" or "tag".
std::string HueSprite(std::string_view family, Hue hue);

Color RarityColor(CharacterRarity rarity);
/// The sprite of a family that is drawn for every rarity: "frame", "backdrop" or "card".
std::string RaritySprite(std::string_view family, CharacterRarity rarity);

/// The text in markup that colours it inside a longer label.
std::string Colored(std::string_view text, Color color);

}  // namespace qv
