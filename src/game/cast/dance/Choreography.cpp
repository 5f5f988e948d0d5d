/*
 * Lays a move's steps out as marks in time, eases between neighbouring marks and samples the
 * result into keys. A mirrored move is danced a second time with its sides swapped, which doubles
 * the clip. The first mark is repeated at the end, so that the last step leads back into the
 * first. Steps must be listed by rising beat, because neighbours are found by binary search.
 */
#include "game/cast/dance/Choreography.h"

#include "game/cast/dance/Posture.h"

namespace qv::cast {
namespace {

constexpr int kKeysPerBeat = 12;
constexpr float kTrailBeats = 0.25f;
/// An expression comes a little before its step, so that the face is ready when the body arrives.
constexpr float kFaceLeadBeats = 0.3f;

struct Mark {
  float beat;
  Posture posture;
  std::string face;
};

std::vector<Mark> MarksOf(const CastBook& book, const Move& move) {
  std::vector<Mark> marks;
  for (const Step& step : move.steps) marks.push_back({step.beat, Posture::Of(book, step), step.face});
  for (std::size_t i = 0; move.mirrored && i < move.steps.size(); ++i) {
    marks.push_back({marks[i].beat + move.beats, marks[i].posture.Mirrored(), marks[i].face});
  }
  return marks;
}

/// `marks` ends with its first again.
Posture PostureAt(const Move& move, const std::vector<Mark>& marks, float beat) {
  beat = Repeat(beat, marks.back().beat);
  const auto next = std::ranges::upper_bound(marks.begin() + 1, marks.end() - 1, beat, {}, &Mark::beat);
  const Mark& last = *std::prev(next);
  // The last posture is held for the first `snap` share of the gap. With a snap of 0.5 between
  // beats 2 and 4, beat 3 gives 0 and beat 3.5 gives 0.5.
  const float t = glm::smoothstep(move.snap, 1.0f, InverseLerp(last.beat, next->beat, beat));

  Posture posture = Between(last.posture, next->posture, t);
  // Lowest on whole beats: a bounce of 0.1 takes off 0.1 at beat 3 and nothing at 3.5.
  posture.hips.y -= move.bounce * (1 - std::abs(std::sin(beat * kPi)));
  return posture;
}

}  // namespace

AnimationClip Choreograph(const CastBook& book, const Move& move) {
  AnimationClip clip;
  clip.name = move.name;
  clip.length = move.beats * (move.mirrored ? 2 : 1);
  clip.loops = clip.keepsToBeat = true;
  std::vector<Mark> marks = MarksOf(book, move);
  if (marks.empty() || clip.length <= 0) return clip;
  marks.push_back({clip.length, marks.front().posture, marks.front().face});

  for (const Mark& mark : marks) {
    if (!mark.face.empty()) clip.cues.push_back({mark.beat - kFaceLeadBeats, mark.face});
  }
  const Skeleton skeleton = book.MakeSkeleton();
  for (int key = 0; key <= CeilToInt(clip.length * kKeysPerBeat); ++key) {
    // Puts the last key exactly on the end: for 2.3 beats, key 28 would fall at 2.33 and is cut to
    // 2.3.
    const float beat = std::min(static_cast<float>(key) / kKeysPerBeat, clip.length);
    clip.keys.push_back(
        {beat, PoseOf(skeleton, PostureAt(move, marks, beat), PostureAt(move, marks, beat - kTrailBeats))});
  }
  return clip;
}

}  // namespace qv::cast
