/*
 * Plans a job for each song of the songbook; when run, it arranges the recipe, records the score
 * and writes the audio file.
 */
#include "studio/music/SongMaker.h"

#include "engine/core/Json.h"
#include "studio/music/Songbook.h"
#include "studio/music/sound/Record.h"

namespace qv::studio {

void MakeSongs(Plan& plan) {
  for (const SongEntry& song : ReadSongbook(plan.folders)) {
    plan.Add({song.AudioJob(), song.AudioFile() + ToJson(song.recipe), [song](const Path& folder) {
                WriteFile(folder / song.AudioFile(), Record(song.recipe.Arrange().score));
              }});
  }
}

}  // namespace qv::studio
