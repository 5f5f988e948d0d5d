/*
 * Builds the paths of the packed charts, reads them and checks that they can be played.
 * `LoadChart` returns a chart that somebody still holds, or else reads the file, passes it through
 * `ParseChart` and attaches the clip. The cache holds weak pointers, so a chart is freed with its
 * last user and read anew on the next call.
 */
#include "game/data/chart/ChartLibrary.h"

#include <map>

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace qv {

using Tessaline::SongItem;
using Tessaline::SongItemPtr;

std::string ChartName(int id, std::string_view songName) { return fmt::format("{}. {}", id, songName); }

std::string ChartPath(int id, std::string_view songName) {
  return fmt::format("Song Library/{0}/{0}", ChartName(id, songName));
}

// Lessons count from 0 in code and from 1 in the files: lesson 0 is "Lesson 1".
std::string LessonChartPath(int lesson) { return fmt::format("Song Library/Lessons/Lesson {}", lesson + 1); }

std::string SongJsonPath(std::string_view clipName) { return fmt::format("Jsons/{}", clipName); }

SongItemPtr LoadChart(std::string_view path) {
  static std::map<std::string, std::weak_ptr<SongItem>> loaded;
  const std::string file = fmt::format("{}.json", path);
  std::weak_ptr<SongItem>& shared = loaded[Content::PathOf(file)];
  if (SongItemPtr chart = shared.lock()) return chart;

  const std::optional<std::string> json = Content::Read(file, file_limit::kChart);
  // The name is what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  SongItemPtr chart = json ? ParseChart(path.substr(path.rfind('/') + 1), *json) : nullptr;
  if (chart && !chart->clipFile.empty()) chart->clip = AudioClip::Load(chart->clipFile);
  // After a failure this stores an empty pointer, so the next call tries again.
  shared = chart;
  return chart;
}

SongItemPtr LoadDefaultChart() { return LoadChart(kDefaultChartPath); }

SongItemPtr LoadLessonChart(int lesson) { return LoadChart(LessonChartPath(lesson)); }

// Not cached, unlike the charts: each call reads and parses the file.
std::optional<SongJsonData> LoadSongJson(std::string_view clipName) {
  const std::optional<std::string> json = Content::Read(SongJsonPath(clipName) + ".json", file_limit::kChart);
  SongJsonData data;
  return json && FromJson(*json, data) ? std::optional(std::move(data)) : std::nullopt;
}

SongItemPtr ParseChart(std::string_view name, std::string_view json) {
  auto chart = std::make_shared<SongItem>();
  // A reported problem rejects the chart even when the parse as a whole succeeds.
  const JsonResult result = FromJson(json, *chart);
  // The lanes divide by the tempo and the speed, and a song whose pitch is 0 would never end.
  if (!result || !result.problems.empty() || chart->bpm <= 0 || chart->songSpeed <= 0 || chart->speedModifier <= 0) {
    Log::Error("Chart \"{}\" cannot be played: {}", name, result.problems.empty() ? "no tempo" : result.problems[0]);
    return nullptr;
  }
  // The name is not among the chart's stored fields, so it has to come from the caller.
  chart->name = name;
  return chart;
}

}  // namespace qv
