#pragma once

namespace qv::bench {

/// Opens every screen for the first time, each in a process of its own, and reports the worst. With
/// QUAVELO_BENCH_SCREENS set, each screen's figures go to standard error.
void MeasureOpenings();

}  // namespace qv::bench
