/*
 * Generates a chart's notes, either by drawing for every whole beat of the clip or by putting
 * random lanes on stored onsets that pass the threshold, spacing and step filters. Both ways draw
 * from one random source, so with reseeding off the same seed, song and settings give the same
 * notes. Without a clip, or without onset data where it is needed, there is no list at all, which
 * differs from an empty one.
 */
#include "game/rhythm/editor/SequenceGenerator.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/chart/SongItem.h"
#include "game/data/chart/onsets/AudioAnalysis.h"

namespace qv::Tessaline {
namespace {

/// No kind of note has this code, so the lanes use their first template, the tap.
constexpr int kGeneratedCode = 3;
// A beat has a 10% chance of a chord; of the other 90%, a fifth rest, which leaves 18% rests and
// 72% single notes.
constexpr float kSingleNoteChance = 0.9f;
constexpr float kRestChance = 0.2f;
constexpr float kChordNoteChance = 0.5f;
constexpr int kChordSize = 2;
/// Single notes are drawn from this many lanes, however many there are.
constexpr int kDrawnLanes = 4;

float BeatAt(const SongItem& song, float seconds) {
  return SongItem::RoundToNearestBeat(seconds * static_cast<float>(song.bpm) / 60);
}

MidiNote NoteAt(const SongItem& song, int lane, float beat, float time) {
  return {SongItem::noteNameMapping[lane], kGeneratedCode, time, BeatsToSeconds(1, song.bpm), beat, 1};
}

}  // namespace

std::optional<std::vector<MidiNote>> SequenceGenerator::OnGenerateSequence(const SongItem* songItem) {
  if (!songItem || !songItem->clip) {
    Log::Error("Failed to generate, the clip or the songItem is null");
    return std::nullopt;
  }
  Random random(reseed ? Random::Shared().Next() : seed);
  if (algorithm == Algorithm::Random) return OnEveryBeat(*songItem, random);
  if (songItem->onsetData.empty()) {
    Log::Warning("Onset data is empty, nothing generated.");
    return std::nullopt;
  }
  return OnOnsets(*songItem, random);
}

void SequenceGenerator::SetCloseBeatDistance(float beats) {
  closeBeatDistance = std::max(SongItem::RoundToNearestBeat(beats), 0.0f);
}

std::vector<MidiNote> SequenceGenerator::OnEveryBeat(const SongItem& song, Random& random) const {
  std::vector<MidiNote> notes;
  int previousLane = -1;
  for (int whole = 0, beats = CeilToInt(BeatAt(song, song.clip->Length())); whole < beats; ++whole) {
    const auto beat = static_cast<float>(whole);
    const auto place = [&](int lane) { notes.push_back(NoteAt(song, lane, beat, BeatsToSeconds(beat, song.bpm))); };
    if (random.Value() > kSingleNoteChance) {
      const int full = Count(notes) + kChordSize;
      for (int lane = 0; lane < LaneCount(); ++lane) {
        // The number is drawn before the limit is checked, so each lane uses one up even when the
        // chord is full; swapping the two would change what a seed gives.
        if (random.Value() <= kChordNoteChance && Count(notes) < full) place(lane);
      }
    } else if (!random.Chance(kRestChance)) {
      // Draws until the lane differs from the last one, which is remembered across rests. With
      // fewer than four lanes, a draw beyond them leaves the beat empty.
      for (const int last = previousLane; previousLane == last;) previousLane = random.Range(0, kDrawnLanes);
      if (previousLane < LaneCount()) place(previousLane);
    }
  }
  return notes;
}

std::vector<MidiNote> SequenceGenerator::OnOnsets(const SongItem& song, Random& random) const {
  std::vector<MidiNote> notes;
  for (int index = 0; index < Count(song.onsetData); ++index) {
    const float time = AudioAnalysis::getTimeFromIndex(*song.clip, index);
    const float beat = BeatAt(song, time);
    // Measured from the last note placed, not the last onset. With a distance of 0.5 after a note
    // on beat 2, 2.5 is dropped and 2.75 can pass.
    if (!notes.empty() && beat - notes.back().beatIndex <= closeBeatDistance) continue;
    if (IsWithinThresholds(song, song.onsetData[index]) && AllowsBeat(beat)) {
      notes.push_back(NoteAt(song, random.Range(0, LaneCount()), beat, time));
    }
  }
  return notes;
}

// The lower bound is exclusive, so with both bounds at 0 nothing passes.
bool SequenceGenerator::IsWithinThresholds(const SongItem& song, float onset) const {
  if (!usePercentage) return onset > onsetMinThreshold && onset <= onsetMaxThreshold;
  const float fraction = song.onsetMax == 0 ? 0 : onset / song.onsetMax;
  return fraction > onsetMinThresholdPercentage && fraction <= onsetMaxThresholdPercentage;
}

bool SequenceGenerator::AllowsBeat(float beat) const {
  // Quarters are exact in a float, so comparing for equality works; 3.75 leaves 0.75 and needs
  // allowQuarterStep.
  const float fraction = beat - std::floor(beat);
  return fraction == 0 || (fraction == 0.5f ? allowHalfStep : allowQuarterStep);
}

int SequenceGenerator::LaneCount() const { return std::min(targetTrackCount, SongItem::maxTrackNumberForMapping); }

}  // namespace qv::Tessaline
