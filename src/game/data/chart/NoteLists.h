#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/chart/MidiNote.h"

namespace qv::Tessaline {

struct SongItem;

/// A recording of a chart's notes.
struct LiteSongItem {
  LiteSongItem() = default;
  LiteSongItem(std::string name, const SongItem& songItem);

  /// None when the text holds another kind of record.
  static std::optional<LiteSongItem> FromJson(std::string_view text);

  /// Keeps the notes on their beats and moves their times.
  void RecalculateBpmTo(int newBpm);

  /// The name of the chart that it was recorded on.
  std::string name;
  int bpm = 0;
  std::vector<MidiNote> notes;
  QV_FIELDS(name, bpm, notes)
};

struct SimpleJsonNote {
  /// The lane, counted from 1.
  int column = 0;
  int noteOctave = NoteCode::kTap;
  float time = 0;
  float noteLength = 1;
  QV_FIELDS(column, noteOctave, time, noteLength)
};

/// A list of notes that is easy to write by hand or by another tool.
struct SimpleSongJsonData {
  static std::optional<SimpleSongJsonData> FromJson(std::string_view text);

  std::string name;
  int bpm = 0;
  std::vector<SimpleJsonNote> notes;
  QV_FIELDS(name, bpm, notes)
};

}  // namespace qv::Tessaline
