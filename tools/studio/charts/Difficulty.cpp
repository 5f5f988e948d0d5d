#include "studio/charts/Difficulty.h"

#include <algorithm>

#include "engine/core/Lists.h"

namespace qv::studio {
namespace {

constexpr double kTutorialRate = 1.5;
constexpr double kFirstArenaRate = 1.75;
constexpr double kRatePerArena = 0.5;
constexpr double kHardExtraRate = 1.1;
constexpr double kStageShares[] = {0.7, 0.78, 0.87, 0.93, 1};
/// Where the last stage falls short of its rate, the others stay within these shares of what it reaches.
constexpr double kSharesOfLastStage[] = {0.84, 0.92, 1, 1.02};

// A burst may be this much quicker than the chart's pace, within what a finger can do.
constexpr double kBurst = 0.55;
constexpr double kEasiestGap = 0.24;
constexpr double kQuickestGap = 0.124;
constexpr double kQuickestHardGap = 0.112;

}  // namespace

double Difficulty::NotesPerSecondIn(int stage) const {
  const double rate = notesPerSecond * kStageShares[stage];
  return lastStageRate && HasIndex(kSharesOfLastStage, stage)
             ? std::min(rate, *lastStageRate * kSharesOfLastStage[stage])
             : rate;
}

Difficulty DifficultyOf(int arena, bool isTutorial, bool isHard, int bpm, float swing) {
  const double wanted =
      (isTutorial ? kTutorialRate : kFirstArenaRate + arena * kRatePerArena) + isHard * kHardExtraRate;
  const double gap = std::clamp(kBurst / wanted, isHard ? kQuickestHardGap : kQuickestGap, kEasiestGap);

  // The tempo sets a ceiling: the finest division of the beat that the gap allows.
  double division = 60.0 / bpm;
  while (division / 2 * (1 - swing) >= gap) division /= 2;
  const double ceiling = 1 / division;
  // Holds and swipes take time, which a chart near its ceiling cannot spare as often.
  const int barsPerFlourish = isTutorial ? 0 : wanted < 0.7 * ceiling ? 2 : wanted < 1.1 * ceiling ? 4 : 8;
  return {wanted, gap, barsPerFlourish, isHard};
}

}  // namespace qv::studio
