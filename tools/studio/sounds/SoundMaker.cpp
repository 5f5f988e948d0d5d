/*
 * Plans one job for each cue: the band and the cue files are read at once, while playing, encoding
 * and writing wait for the job.
 */
#include "engine/core/Json.h"
#include "game/services/sound/Sounds.h"
#include "studio/music/sound/Ogg.h"
#include "studio/sounds/Cue.h"
#include "studio/sounds/Sounds.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {
namespace {

/// Lower qualities smear a click's attack.
constexpr float kQuality = 0.6f;

template <class T>
T ReadSource(const Path& file) {
  T value;
  ReadStrictly(file, ReadFile(file), ValueRef::Of(value));
  return value;
}

void RecordCue(const Path& file, const std::string& name, const Cue& cue, const CueBand& band, const Path& folder) {
  try {
    WriteFile(folder / SoundPath(name), EncodeOgg(Perform(cue, band), kQuality));
  } catch (const std::invalid_argument& error) {
    // Perform knows neither file nor name, so both are added here.
    throw SourceError(file, name, error.what());
  }
}

}  // namespace

void MakeSounds(Plan& plan) {
  const Path sources = plan.folders.Content() / "sounds";
  const auto band = ReadSource<CueBand>(sources / "band.json");
  for (const Path& file : ListFiles(sources / "cues", ".json")) {
    for (const auto& [name, cue] : ReadSource<std::map<std::string, Cue>>(file)) {
      // The band's text stands beside the cue's because a changed player alters the sound too. The
      // job captures copies, as the loop's variables do not outlive it.
      plan.Add({"sound/" + name, ToJson(band) + ToJson(cue),
                [=](const Path& folder) { RecordCue(file, name, cue, band, folder); }});
    }
  }
}

}  // namespace qv::studio
