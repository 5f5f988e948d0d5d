/*
 * Turns an arranged song of the songbook into the chart that the game loads, and that chart into
 * effect data. ChartSong has the charter choose cues for the difficulty and then fills in the
 * catalogue details. EffectDataOf works on the finished chart, so its notes and stage ends follow
 * whatever ChartSong produced. ChartFile gives the normal and the hard chart of a song separate
 * files.
 */
#include "studio/charts/SongCharts.h"

#include <map>

#include "engine/core/Lists.h"
#include "game/data/chart/ChartLibrary.h"
#include "studio/charts/ChartRules.h"
#include "studio/charts/Charter.h"

namespace qv::studio {
namespace {

using namespace Tessaline;
using GenreIndex = SongItem::GenreIndex;
using MoodIndex = SongItem::MoodIndex;

constexpr Vec2 kCoinsKept{5, 10};

GenreIndex GenreOf(const std::string& name) {
  static const std::map<std::string, GenreIndex> kGenres{
      {"R&B", GenreIndex::R_B},         {"Indie", GenreIndex::Indie_Alternative},
      {"Country", GenreIndex::Country}, {"Dance", GenreIndex::Dance_Electronic},
      {"Hip Hop", GenreIndex::HipHop},  {"Rock", GenreIndex::Rock}};
  // A name outside the table becomes Pop, and so does "Pop" itself.
  return kGenres.contains(name) ? kGenres.at(name) : GenreIndex::Pop;
}

MoodIndex MoodOf(const std::string& name) {
  static const std::map<std::string, MoodIndex> kNearest{
      {"Bright", MoodIndex::Hopeful},  {"Playful", MoodIndex::Quirky},     {"Chill", MoodIndex::Relaxing},
      {"Fierce", MoodIndex::Angry},    {"Confident", MoodIndex::Epic},     {"Energetic", MoodIndex::Restless},
      {"Groovy", MoodIndex::LaidBack}, {"Wistful", MoodIndex::Sentimental}};
  // The table comes first, for moods that go by another name in the enum. Other names are read as
  // the enum's own, and what fits neither becomes Happy.
  return kNearest.contains(name) ? kNearest.at(name) : ParseEnum<MoodIndex>(name).value_or(MoodIndex::Happy);
}

}  // namespace

SongItem ChartSong(const SongEntry& entry, const Arrangement& song, bool isHard) {
  const SongPickData& row = entry.row;
  const int bpm = entry.recipe.bpm;
  SongItem chart =
      ChartOf(ChooseCues(song, DifficultyOf(entry.arena, entry.IsTutorial(), isHard, bpm, song.swing)), bpm);
  // Both difficulties carry the same id here. Only the file name is offset for the hard chart, and
  // CheckSong relies on this.
  chart.songID = row.id;
  chart.coverArt = chart.spriteSongIcon = row.spriteSong;
  // Without a clip file the chart has no audio of its own, and CheckSong then looks for the clip
  // in the song's bundles.
  if (entry.IsPacked()) chart.clipFile = entry.AudioFile();
  chart.author = row.artist;
  chart.songType = isHard ? SongType::Hard : SongType::Normal;
  chart.difficultIndex = isHard ? SongItem::DifficultIndex::Hard : SongItem::DifficultIndex::Normal;
  chart.genreIndex = GenreOf(row.genre);
  chart.moodIndex = MoodOf(row.mood);
  chart.subMoodIndex = MoodOf(row.mood2);
  chart.timerDelayShowNote = kLeadInSeconds;
  chart.playTimeSound = {song.score.SecondsAt(song.StartOf(Section::Chorus)),
                         song.score.SecondsAt(song.EndOf(Section::Chorus))};
  chart.randomRangeCoin = kCoinsKept;
  return chart;
}

SongJsonData EffectDataOf(const SongEntry& entry, const SongItem& chart) {
  SongJsonData data{
      {.songVersionId = chart.songID, .name = entry.row.songName, .artist = chart.author, .BPM = chart.bpm}};
  const std::vector<int> stages = StagesOf(chart);
  for (int i = 0; i < Count(chart.notes); ++i) {
    const MidiNote& note = chart.notes[i];
    const double tick = note.time * kSongTicksPerSecond;
    // Notes count from 0, but stages and lanes are written from 1, so stage 0 and lane 0 become 1
    // and 1.
    NoteData& written = data.notes.emplace_back(i, stages[i] + 1, LaneOf(note) + 1, tick,
                                                tick + HeldSeconds(note, stages[i]) * kSongTicksPerSecond);
    // A right swipe gives 1, and the codes after it count up from there.
    if (NoteCode::IsSwipe(note.noteOctave)) written.arrowDirection = note.noteOctave - NoteCode::kSwipeRight + 1;
    if (note.noteOctave == NoteCode::kStageEnd) {
      data.effects.push_back({stages[i] + 1, "EndStage", BeatsToSeconds(1, chart.bpm), 0, RoundToInt(tick)});
    }
  }
  return data;
}

std::string ChartFile(const SongEntry& entry, bool isHard) {
  return ChartPath(entry.row.id + (isHard ? kHardChartOffset : 0), entry.row.songName) + ".json";
}

}  // namespace qv::studio
