/*
 * Turns notes from other formats into a chart's own and hands out copies for a play. The loaders
 * replace `notes` and reset `noteNamesCache`, which `GetNoteNames` fills on first use; other code
 * that changes `notes` must reset it too. The loader for simple lists also takes over the tempo,
 * while the other two leave `bpm` as it is.
 */
#include "game/data/chart/SongItem.h"

#include "engine/core/Lists.h"
#include "game/data/chart/NoteLists.h"
#include "game/data/chart/SequenceGeneratorBase.h"
#include "game/data/chart/SongJsonData.h"
#include "game/data/chart/onsets/AudioAnalysis.h"

namespace qv::Tessaline {
namespace {

/// What an imported hold gains in length, and gains again when it ends its stage.
constexpr float kHoldMarginBeats = 0.5f;

// Columns other than 2 and 3 all land in lane C.
NoteName LaneOfColumn(int column) { return column == 2 ? NoteName::D : column == 3 ? NoteName::E : NoteName::C; }

float ToTwoDecimals(float value) { return std::nearbyint(value * 100) / 100; }

// Ticks become minutes and then beats: at 120 BPM, one second's worth of ticks is 2 beats.
float TicksToBeats(double ticks, int bpm) { return static_cast<float>(ticks / (kSongTicksPerSecond * 60) * bpm); }

// Beats follow the source's tempo and seconds the chart's: beat 8 falls at 4 seconds in a chart of
// 120 BPM and at 3.2 in one of 150.
MidiNote ImportNote(const NoteData& note, bool endsStage, int tickBpm, int chartBpm) {
  const bool isHold = note.tickStart < note.tickEnd;
  const float beats = TicksToBeats(note.tickStart, tickBpm);
  // A hold of 2 beats becomes 2.5, or 3 at the end of a stage; any other note gets 1 beat.
  float length = isHold ? TicksToBeats(note.tickEnd - note.tickStart, tickBpm) + kHoldMarginBeats : 1;
  int code = isHold ? NoteCode::kHold : NoteCode::kTap;
  // Direction 1 becomes 6, `kSwipeRight`, and direction 4 becomes 9, `kSwipeDown`.
  if (note.arrowDirection) code = RoundToInt(*note.arrowDirection + (NoteCode::kSwipeRight - 1.0));
  // Comes last because it overrides the code chosen so far; a swipe that ends a stage loses its
  // direction.
  if (endsStage) {
    code = isHold ? NoteCode::kStageEndHold : NoteCode::kStageEnd;
    if (isHold) length += kHoldMarginBeats;
  }
  return {.noteName = LaneOfColumn(note.column),
          .noteOctave = code,
          .time = BeatsToSeconds(beats, chartBpm),
          .noteLength = BeatsToSeconds(length, chartBpm),
          .beatIndex = ToTwoDecimals(beats),
          .beatLengthIndex = length};
}

}  // namespace

float SongItem::RoundToNearestBeat(float value) { return std::nearbyint(value * 4) * 0.25f; }

std::vector<MidiNote> SongItem::GetNotes() const {
  if (useGenerator && runtimeGenerate && generator) {
    // An empty list from the generator still counts as a result; the stored notes are used when it
    // returns none at all.
    if (auto generated = generator->OnGenerateSequence(this)) return std::move(*generated);
  }
  std::vector<MidiNote> copies = notes;
  // The flag is stored with the notes, and a copy that kept it set would pass for already spawned.
  for (MidiNote& note : copies) note.created = false;
  return copies;
}

// The reference points into the cache, so it is good until a loader resets that.
const std::vector<NoteName>& SongItem::GetNoteNames() {
  if (noteNamesCache) return *noteNamesCache;
  std::vector<NoteName>& names = noteNamesCache.emplace();
  for (const MidiNote& note : notes) {
    if (!Contains(names, note.noteName)) names.push_back(note.noteName);
  }
  return names;
}

const SongItem::Metadata* SongItem::TryGetMetadata(std::string_view id) const {
  return FindBy(metadata, &Metadata::id, id);
}

std::vector<float> SongItem::GenerateOnset() const {
  if (!clip) return {};
  AudioAnalysis analysis(clip);
  analysis.DetectOnsets(onsetSensitivity);
  return analysis.GetOnsets();
}

void SongItem::LoadNotesFrom(const LiteSongItem& liteSongItem) {
  notes = liteSongItem.notes;
  noteNamesCache.reset();
}

void SongItem::LoadNotesFromSongJson(const SongJsonData& songJsonData) {
  const std::vector<NoteData>& source = songJsonData.notes;
  notes.clear();
  noteNamesCache.reset();
  for (size_t i = 0; i < source.size(); ++i) {
    // The last note ends a stage, as does one whose successor has another `stageID`: with stages
    // 0, 0, 1 these are the second and third notes.
    const bool endsStage = i + 1 == source.size() || source[i + 1].stageID != source[i].stageID;
    notes.push_back(ImportNote(source[i], endsStage, songJsonData.song.BPM, bpm));
  }
}

void SongItem::LoadNotesFromSimpleSongJson(const SimpleSongJsonData& simpleSongJsonData) {
  notes.clear();
  noteNamesCache.reset();
  bpm = simpleSongJsonData.bpm;
  // At 120 BPM this is 0.5, so a note at 1.5 seconds is on beat 3. Without a tempo it is 0, and
  // the beat fields become 0 instead of being divided by it.
  const float secPerBeat = BeatsToSeconds(1, bpm);
  for (const SimpleJsonNote& note : simpleSongJsonData.notes) {
    notes.push_back({.noteName = LaneOfColumn(note.column),
                     .noteOctave = note.noteOctave,
                     .time = note.time,
                     .noteLength = note.noteLength,
                     .beatIndex = secPerBeat > 0 ? ToTwoDecimals(note.time / secPerBeat) : 0,
                     .beatLengthIndex = secPerBeat > 0 ? note.noteLength / secPerBeat : 0});
  }
}

}  // namespace qv::Tessaline
