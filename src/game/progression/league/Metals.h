#pragma once

#include "game/theme/Palette.h"

// The league's metals, beside the palette's gold.

namespace qv::palette {

inline constexpr Color kBronze = Color::Hex(0xf0a066);
inline constexpr Color kSilver = Color::Hex(0xd5defa);

}  // namespace qv::palette
