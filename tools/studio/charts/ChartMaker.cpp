/*
 * Plans the jobs that write charts, lessons and bundles. A song's job arranges its recipe once and
 * writes the normal and the hard chart from that arrangement, so both fit the same music. A
 * bundle's job reads the chart and the audio back from the output folder, so it names the two jobs
 * that make them. The jobs hold copies of their entries and so do not depend on the songbook that
 * was read for planning.
 */
#include "studio/charts/ChartMaker.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "game/data/chart/ChartLibrary.h"
#include "studio/charts/Lessons.h"
#include "studio/charts/SongCharts.h"
#include "studio/charts/Zip.h"
#include "studio/music/sound/Record.h"

namespace qv::studio {
namespace {

/// Stands in for any song whose chart is missing.
constexpr int kDefaultSong = 1002;

// MakeBundles names the chart job it needs with this same function, so the two agree.
std::string ChartJob(const SongEntry& entry) { return fmt::format("chart/{}", entry.row.id); }

void WriteCharts(const SongEntry& entry, const Path& folder) {
  const Arrangement song = entry.recipe.Arrange();
  const Tessaline::SongItem chart = ChartSong(entry, song, false);
  const auto write = [&](std::string_view path, const auto& record) {
    WriteFile(folder / fmt::format("{}.json", path), ToJson(record));
  };
  WriteFile(folder / ChartFile(entry, false), ToJson(chart));
  WriteFile(folder / ChartFile(entry, true), ToJson(ChartSong(entry, song, true)));
  write(SongJsonPath(entry.row.songName), EffectDataOf(entry, chart));
  if (entry.row.id == kDefaultSong) {
    write(kDefaultChartPath, chart);
    write(SongJsonPath(kDefaultSongJson), EffectDataOf(entry, chart));
  }
}

void WriteBundle(const SongEntry& entry, const Path& built, const Path& folder) {
  const std::string name = ChartName(entry.row.id, entry.row.songName);
  Tessaline::SongItem chart;
  FromJson(ReadFile(built / ChartFile(entry, false)), chart);
  // The chart has to name the audio just as the archive does, so the archive takes the name from
  // here.
  chart.clipFile = entry.row.songName + ".ogg";
  const Path bundle = folder / entry.bundleFiles.front();
  WriteFile(bundle, Zip({{name + ".json", ToJson(chart)}, {chart.clipFile, ReadFile(built / entry.AudioFile())}}));
  // The other files are hard links to the first, so the archive is stored once. Their folders have
  // to be made beforehand, and a link that already exists would throw.
  for (const std::string& file : std::span(entry.bundleFiles).subspan(1)) {
    std::filesystem::create_directories((folder / file).parent_path());
    std::filesystem::create_hard_link(bundle, folder / file);
  }
}

}  // namespace

void MakeCharts(Plan& plan) {
  for (const SongEntry& entry : ReadSongbook(plan.folders)) {
    // Holds what the charts are made from, so a change to the recipe or the row gives another key.
    const std::string key =
        fmt::format("{} {} {} {}", ToJson(entry.row), entry.arena, entry.AudioFile(), ToJson(entry.recipe));
    plan.Add({ChartJob(entry), key, [entry](const Path& folder) { WriteCharts(entry, folder); }});
  }
  for (int index = 0; index < kLessonCount; ++index) {
    plan.Add({fmt::format("lesson/{}", index + 1), "", [index](const Path& folder) {
                const Lesson lesson = WriteLesson(index);
                WriteFile(folder / (LessonChartPath(index) + ".json"), ToJson(lesson.chart));
                WriteFile(folder / lesson.chart.clipFile, Record(lesson.score));
              }});
  }
}

void MakeBundles(Plan& plan) {
  for (const SongEntry& entry : ReadSongbook(plan.folders)) {
    if (entry.IsPacked()) continue;
    plan.Add({fmt::format("bundle/{}", entry.row.id),
              ToJson(entry.bundleFiles),
              [entry, built = plan.folders.output](const Path& folder) { WriteBundle(entry, built, folder); },
              {ChartJob(entry), entry.AudioJob()}});
  }
}

}  // namespace qv::studio
