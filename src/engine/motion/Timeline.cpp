/*
 * Finds the clip that rules a track at a given time, and how strongly a clip shows.
 */
#include "engine/motion/Timeline.h"

#include <algorithm>

namespace qv {

float TimelineClip::WeightAt(double time) const {
  const auto share = [](double seconds, double ease) { return ease > 0 ? std::clamp(seconds / ease, 0.0, 1.0) : 1; };
  // Where the eases overlap the lower share wins: 0.25 seconds into an ease-in of 1 gives 0.25,
  // unless the ease-out is lower still.
  return static_cast<float>(std::min(share(time - start, easeIn), share(start + duration - time, easeOut)));
}

const TimelineClip* TimelineTrack::ClipAt(double time) const {
  const auto found = std::find_if(clips.rbegin(), clips.rend(), [time](const auto& clip) { return clip.Covers(time); });
  return found == clips.rend() ? nullptr : &*found;
}

}  // namespace qv
