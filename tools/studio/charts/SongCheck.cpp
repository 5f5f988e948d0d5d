/*
 * Checks the built songs and lessons in two passes and gathers what is wrong into one list of
 * findings. The first pass loads the charts and holds them to the catalogue and the chart rules,
 * filling a Recording for each song and lesson. The second decodes the clips on several threads
 * and measures attacks, peak and loudness. Comparisons between songs (density by arena, hooks,
 * loudness) need the whole set, so they run on the collected list. A recording without a clip
 * stays in the list with its problems but is not measured.
 */
#include "studio/charts/SongCheck.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <numeric>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/core/Lists.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/chart/SongBundle.h"
#include "studio/charts/Attacks.h"
#include "studio/charts/ChartRules.h"
#include "studio/music/Songbook.h"
#include "studio/music/sound/Loudness.h"

namespace qv::studio {
namespace {

using namespace Tessaline;

constexpr double kLeastShareOnAttacks = 0.95;
constexpr double kLoudnessSpread = 3;
constexpr double kShortestSong = 60, kLongestSong = 90;

/// A clip to be measured, with the charts that are played to it.
struct Recording {
  std::string name;
  AudioClipPtr clip;
  std::vector<SongItemPtr> charts;
  double loudness = 0;
  Findings findings;

  // Puts the name of the chart before each fault, since a song has two charts that share one list.
  void Add(std::string_view where, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) findings.Add(fmt::format("{}: {}", where, fault));
  }
};

// Each bundle must hold a chart with the same notes as the packed one. The clip comes from the
// last bundle that passes, and is null if none does, which CheckSong then reports as missing
// audio.
AudioClipPtr ClipFromBundles(const SongEntry& entry, const SongItem& packed, Findings& findings) {
  AudioClipPtr clip;
  for (const std::string& file : entry.bundleFiles) {
    const std::optional<SongBundle> bundle = SongBundle::Open(Content::Read(file).value_or(""));
    const SongItemPtr chart = bundle ? bundle->LoadChart(packed.name) : nullptr;
    if (findings.Require(chart && chart->notes == packed.notes, file + " does not hold its chart")) clip = chart->clip;
  }
  return clip;
}

// Notes per second within one stage, found by binary search, so the stage numbers must ascend
// along the notes. The stage needs notes at two different times at least. The notes are counted by
// the gaps between them: 41 notes over 20 s have 40 gaps, which makes 2 notes per second.
double RateOfStage(const SongItem& chart, int stage) {
  const std::vector<int> stages = StagesOf(chart);
  const auto [first, end] = std::ranges::equal_range(stages, stage);
  const double seconds = chart.notes[end - 1 - stages.begin()].time - chart.notes[first - stages.begin()].time;
  return static_cast<double>(end - first - 1) / seconds;
}

// Returns early where later checks would have nothing to work on. The charts are filled in only
// once both charts and the clip are there, so a song without problems has a normal chart at the
// front of its list.
Recording CheckSong(const SongEntry& entry) {
  const SongPickData& row = entry.row;
  Recording song{ChartName(row.id, row.songName)};
  Findings& findings = song.findings;
  const SongItemPtr normal = LoadChart(ChartPath(row.id, row.songName));
  const SongItemPtr hard = LoadChart(ChartPath(row.id + kHardChartOffset, row.songName));
  if (!findings.Require(normal && hard, "a chart is missing")) return song;
  song.clip = entry.IsPacked() ? normal->clip : ClipFromBundles(entry, *normal, findings);
  if (!findings.Require(song.clip != nullptr, "its audio is missing")) return song;

  song.charts = {normal, hard};
  for (const SongItemPtr& chart : song.charts) {
    song.Add(chart == hard ? "hard chart" : "chart", FaultsOfChart(*chart, song.clip->Length()));
    findings.Require(chart->songID == row.id && chart->bpm == row.bpm, "a chart differs from the catalogue");
    // A packed song has its clip in both charts. Any other song must have none in either, as its
    // audio belongs in the bundles.
    findings.Require(chart->clip == (entry.IsPacked() ? song.clip : nullptr), "a chart has the wrong audio packed");
  }
  // The checks below compare the two charts and measure single stages, so they wait until the
  // charts themselves keep the rules.
  if (!findings.problems.empty()) return song;
  findings.Require(song.clip->Name() == row.songName, "its clip has another name");
  findings.Require(song.clip->Length() >= kShortestSong && song.clip->Length() <= kLongestSong,
                   "it is not 60 to 90 s long");
  findings.Require(LoadSongJson(row.songName).has_value(), "its effect data is missing");
  findings.Require(hard->totalBeat > normal->totalBeat, "its hard chart is no denser");
  findings.Require(RateOfStage(*normal, SongItem::kStageCount - 1) > RateOfStage(*normal, 0), "it does not get denser");
  return song;
}

// Lessons count from 0 in the code and from 1 in the findings.
Recording CheckLesson(int lesson) {
  Recording recording{fmt::format("lesson {}", lesson + 1)};
  const SongItemPtr chart = LoadLessonChart(lesson);
  if (!recording.findings.Require(chart && chart->clip, "its chart or its audio is missing")) return recording;
  recording.clip = chart->clip;
  recording.charts = {chart};
  recording.Add("chart", FaultsOfLesson(*chart, lesson));
  return recording;
}

void Measure(Recording& recording) {
  const Sound sound = Decode(*recording.clip);
  const std::vector<double> attacks = FindAttacks(sound);
  recording.loudness = LoudnessOf(sound);
  // The peak must stay below full scale, so a sample at exactly 1 is reported.
  recording.findings.Require(PeakOf(sound) < 1, "its audio clips");
  for (const SongItemPtr& chart : recording.charts) {
    // With 200 notes, 190 on an attack make 0.95 and pass, while 189 are reported as 94.5 %.
    const double share = ShareOnAttacks(chart->notes, attacks);
    recording.findings.Require(
        share >= kLeastShareOnAttacks,
        fmt::format("only {:.1f} % of the notes of {} are on an attack", share * 100, chart->name));
  }
}

// Workers draw indices from a shared counter, so each recording is measured by one thread and
// needs no lock. The counter is declared before the workers, because their destructors join the
// threads at the end of the function and the threads use it until then.
void MeasureAll(std::vector<Recording>& recordings) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0 when the number is not known, and one worker is needed in
  // any case.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < recordings.size(); index = next++) {
        if (recordings[index].clip) Measure(recordings[index]);
      }
    });
  }
}

// Takes a copy, as it removes the recordings without a clip. Their loudness is still 0 and would
// distort the comparison. Songs and lessons are compared together.
void CheckLoudness(std::vector<Recording> recordings, Findings& findings) {
  std::erase_if(recordings, [](const Recording& recording) { return !recording.clip; });
  if (recordings.empty()) return;
  const auto [softest, loudest] = std::ranges::minmax(recordings, {}, &Recording::loudness);
  const double spread = loudest.loudness - softest.loudness;
  findings.Require(spread <= kLoudnessSpread,
                   fmt::format("{} is {:.1f} dB louder than {}", loudest.name, spread, softest.name));
}

// Expects songs[i] to belong to entries[i]. Songs with problems are left out, since their charts
// may be missing, and an arena without a usable song is passed over.
void CheckArenasGetDenser(const std::vector<SongEntry>& entries, const std::vector<Recording>& songs,
                          Findings& findings) {
  std::map<int, std::vector<double>> rates;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (songs[i].findings.problems.empty()) rates[entries[i].arena].push_back(NotesPerSecond(*songs[i].charts.front()));
  }
  double before = 0;
  // The map yields the arenas in ascending order, and each mean is held against the one before,
  // even if that one failed. Means of 2.0, 2.4 and 2.3 bring one finding, for the third arena.
  for (const auto& [arena, songRates] : rates) {
    const double mean = std::accumulate(songRates.begin(), songRates.end(), 0.0) / Count(songRates);
    findings.Require(mean > before, fmt::format("the charts of arena {} are no denser than those before", arena + 1));
    before = mean;
  }
}

/// The rhythm and the intervals of the chorus's first two bars, which are the same in any key.
std::vector<std::pair<double, int>> HookOf(const Arrangement& song) {
  constexpr double kHookBeats = 8;
  const double start = song.StartOf(Section::Chorus);
  // The binary search needs the melody in order of beat.
  const auto first = std::ranges::lower_bound(song.Melody(), start, {}, &ScoreNote::beat);
  std::vector<std::pair<double, int>> hook;
  for (auto note = first; note->beat < start + kHookBeats; ++note) {
    // Times count from the start of the chorus and keys from the first note, so the keys 60, 64,
    // 62 become 0, 4, 2 and a transposed copy gives the same hook.
    hook.emplace_back(SongItem::RoundToNearestBeat(note->beat - start), note->key - first->key);
  }
  return hook;
}

void CheckHooksDiffer(const std::vector<SongEntry>& entries, Findings& findings) {
  std::map<std::vector<std::pair<double, int>>, int> owners;
  for (const SongEntry& entry : entries) {
    // emplace leaves an existing entry alone, so the owner is the first song with this hook and
    // the finding can name both.
    const auto [owner, isNew] = owners.emplace(HookOf(entry.recipe.Arrange()), entry.row.id);
    findings.Require(isNew, fmt::format("songs {} and {} have the same hook", owner->second, entry.row.id));
  }
}

}  // namespace

void CheckSongs(const Folders& folders, Findings& findings) {
  const std::vector<SongEntry> entries = ReadSongbook(folders);
  std::vector<Recording> recordings;
  for (const SongEntry& entry : entries) recordings.push_back(CheckSong(entry));
  CheckArenasGetDenser(entries, recordings, findings);
  CheckHooksDiffer(entries, findings);
  for (int lesson = 0; lesson < kLessonCount; ++lesson) recordings.push_back(CheckLesson(lesson));
  MeasureAll(recordings);
  // The findings are passed on after all threads have ended, in the order of the list, so the
  // report does not depend on which clip was measured first.
  for (const Recording& recording : recordings) {
    for (const std::string& problem : recording.findings.problems) findings.Add(recording.name + ": " + problem);
  }
  CheckLoudness(recordings, findings);

  const SongItemPtr fallback = LoadDefaultChart();
  findings.Require(fallback && fallback->clip && FaultsOfChart(*fallback, fallback->clip->Length()).empty(),
                   "the default chart cannot be played");
  findings.Require(LoadSongJson(kDefaultSongJson).has_value(), "the default effect data is missing");
}

}  // namespace qv::studio
