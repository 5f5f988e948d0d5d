#pragma once

#include <array>

#include "engine/core/Lists.h"
#include "game/theme/Palette.h"

namespace qv {

struct SeasonLook {
  /// Named as its `FlyAnimItemIndex`, by which a flight finds it.
  const char* token;
  const char* cover;
  Hue hue;
};

/// By the season's type.
inline constexpr std::array kSeasonLooks{
    SeasonLook{"Coin_Xmas", "season_winter", Hue::Cyan},      SeasonLook{"Coin_LunarNY", "season_lantern", Hue::Red},
    SeasonLook{"Coin_Valentine", "season_hearts", Hue::Pink}, SeasonLook{"Coin_Normal_1", "season_journey", Hue::Cyan},
    SeasonLook{"Coin_Normal_2", "season_beats", Hue::Pink},   SeasonLook{"Coin_Normal_3", "season_waves", Hue::Purple},
    SeasonLook{"Coin_WMDay", "season_blossom", Hue::Pink},    SeasonLook{"Coin_Easter", "season_spring", Hue::Green},
    SeasonLook{"Coin_Xmas", "season_winter", Hue::Cyan},
};

/// The type comes from the host, which may know more of them than this version does.
inline int KnownSeasonType(int type) {
  constexpr int kEverydayType = 3;
  return HasIndex(kSeasonLooks, type) ? type : kEverydayType;
}

}  // namespace qv
