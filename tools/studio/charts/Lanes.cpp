/*
 * Keeps a chart playable by booking, for each cue, a span of time on its lane and one for a
 * finger. Add tries the lanes in turn and asks Fits whether those spans clash with what is already
 * taken. The other methods read the same list, which Add keeps sorted by start.
 */
#include "studio/charts/Lanes.h"

#include <algorithm>

#include "studio/charts/ChartRules.h"

namespace qv::studio {
namespace {

using namespace Tessaline;

constexpr double kInstant = 1e-6;

// Spans that merely touch do not overlap; the tolerance absorbs rounding in the seconds.
bool Overlap(double start, double end, double otherStart, double otherEnd) {
  return start < otherEnd - kInstant && otherStart < end - kInstant;
}

}  // namespace

bool Lanes::Add(Cue cue, int stage, int towards, Beside beside) {
  const double start = cue.beat * secondsPerBeat_;
  const double laneFree = start + cue.holdBeats / kHoldBeatsPerSecond / kStageSpeeds[stage] + kLaneRestSeconds;
  const double fingerFree = cue.code == NoteCode::kHold   ? laneFree
                            : NoteCode::IsSwipe(cue.code) ? start + kSwipeSeconds
                                                          : start + difficulty_.shortestGap;
  const int wanted = cue.lane;
  // From lane 2 with `towards` -1, the lanes tried are 2, 1 and 0; offsets that lead outside are
  // skipped.
  for (const int offset : {0, 1, -1, 2, -2}) {
    cue.lane = wanted + offset * towards;
    const Taken candidate{cue, start, laneFree, fingerFree};
    if (cue.lane < 0 || cue.lane >= kLaneCount || !Fits(candidate, beside)) continue;
    taken_.insert(std::ranges::upper_bound(taken_, start, {}, &Taken::start), candidate);
    return true;
  }
  return false;
}

bool Lanes::Fits(const Taken& wanted, Beside beside) const {
  bool hasSpareFinger = difficulty_.twoFingers;
  for (const Taken& other : taken_) {
    if (other.cue.lane == wanted.cue.lane && Overlap(wanted.start, wanted.laneFree, other.start, other.laneFree)) {
      return false;
    }
    if (!Overlap(wanted.start, wanted.fingerFree, other.start, other.fingerFree)) continue;
    // A hold can be joined only after it has begun, anything else only at the very same moment.
    // One companion uses up the second finger.
    const bool goesWith = other.cue.code == NoteCode::kHold ? beside == Beside::Hold && wanted.start > other.start
                                                            : beside == Beside::Tap && wanted.start == other.start;
    if (!goesWith || !hasSpareFinger) return false;
    hasSpareFinger = false;
  }
  return true;
}

std::vector<Cue> Lanes::Cues() const { return Between(0, std::numeric_limits<double>::infinity()); }

std::vector<Cue> Lanes::Between(double from, double to) const {
  std::vector<Cue> cues;
  for (const Taken& taken : taken_) {
    if (taken.cue.beat >= from && taken.cue.beat < to) cues.push_back(taken.cue);
  }
  return cues;
}

const Cue* Lanes::LastBy(double beat) const {
  // The order by start is also the order by beat. The result points into `taken_`, so it must be
  // read before the next Add, which may move the elements.
  const auto later = std::ranges::upper_bound(taken_, beat, {}, [](const Taken& taken) { return taken.cue.beat; });
  return later == taken_.begin() ? nullptr : &(later - 1)->cue;
}

}  // namespace qv::studio
