#pragma once

#include "game/data/chart/SongItem.h"
#include "studio/music/sound/Score.h"

namespace qv::studio {

/// A lesson's note opens each bar of a calm groove, and is the only melody in it.
struct Lesson {
  Tessaline::SongItem chart;
  Score score;
};

/// 0 teaches taps, 1 holds and 2 swipes.
Lesson WriteLesson(int lesson);

}  // namespace qv::studio
