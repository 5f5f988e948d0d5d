#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Every song's chart, hard chart and effect data, the default chart, and the lessons with their music.
void MakeCharts(Plan& plan);
/// Puts the chart and the audio of each song that is not packed on the site.
void MakeBundles(Plan& plan);

}  // namespace qv::studio
