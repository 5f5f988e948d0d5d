/*
 * Reads two kinds of note list through one template, records a chart's notes, and moves a
 * recording to another tempo.
 */
#include "game/data/chart/NoteLists.h"

#include "engine/core/Json.h"
#include "game/data/chart/SongItem.h"

namespace qv::Tessaline {
namespace {

/// Another kind of record shows in that it fills none of this one's fields but its name.
template <class List>
std::optional<List> ReadNoteList(std::string_view text) {
  List list;
  const JsonResult result = FromJson(text, list);
  // All three signs are needed: a list with unknown fields still passes if it has a tempo or
  // notes, and so does an empty list without unknown fields.
  const bool isOtherRecord = !result.ignored.empty() && list.bpm == 0 && list.notes.empty();
  return result && !isOtherRecord ? std::optional(std::move(list)) : std::nullopt;
}

}  // namespace

LiteSongItem::LiteSongItem(std::string name, const SongItem& songItem)
    : name(std::move(name)), bpm(songItem.bpm), notes(songItem.notes) {}

std::optional<LiteSongItem> LiteSongItem::FromJson(std::string_view text) { return ReadNoteList<LiteSongItem>(text); }

void LiteSongItem::RecalculateBpmTo(int newBpm) {
  if (newBpm <= 0) return;
  for (MidiNote& note : notes) {
    // Worked out from the beat and not from the old time, so repeated changes pile up no rounding
    // errors. Beat 8 is due at 4 seconds at 120 BPM and at 8 seconds at 60.
    note.time = BeatsToSeconds(note.beatIndex, newBpm);
    note.noteLength = BeatsToSeconds(note.beatLengthIndex, newBpm);
  }
  bpm = newBpm;
}

std::optional<SimpleSongJsonData> SimpleSongJsonData::FromJson(std::string_view text) {
  return ReadNoteList<SimpleSongJsonData>(text);
}

}  // namespace qv::Tessaline
