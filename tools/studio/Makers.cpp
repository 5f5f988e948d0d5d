/*
 * Registers the studio's work as three separate lists: makers that add build jobs, checks that
 * look for problems, and sheets that draw content for people. Each entry ties a name to a function
 * declared in one of the included headers. A name is distinct only within its own list: "songs"
 * stands for a maker, a check and a sheet.
 */
#include "studio/Studio.h"
#include "studio/art/ArtMaker.h"
#include "studio/cast/Cast.h"
#include "studio/charts/ChartMaker.h"
#include "studio/charts/PianoRoll.h"
#include "studio/charts/SongCheck.h"
#include "studio/covers/Covers.h"
#include "studio/fonts/FontMaker.h"
#include "studio/music/SongMaker.h"
#include "studio/pages/PageMaker.h"
#include "studio/remote/RemoteMaker.h"
#include "studio/rules/TableRules.h"
#include "studio/skeletons/Skeletons.h"
#include "studio/sounds/Sounds.h"
#include "studio/tables/TableMaker.h"

namespace qv::studio {

// The phase, not the place in this list, decides what a maker may rely on: "cast" stands after
// "art" but belongs to the earlier phase. Code paths may overlap, so a change in
// `tools/studio/music/sound` runs the jobs of "songs", "charts" and "sounds" again.
std::vector<Maker> Makers() {
  std::vector<Maker> makers;
  makers.push_back({"tables", Phase::Tables, MakeTables, {"tools/studio/tables", "src/game/data/tables"}});
  makers.push_back(
      {"bots", Phase::Tables, MakeBots, {"tools/studio/tables", "src/game/match/bot/BotDistributionData.h"}});
  makers.push_back(
      {"remote", Phase::Tables, MakeRemoteValues, {"tools/studio/remote", "src/game/data/remote/RemoteRecords.h"}});
  makers.push_back({"fonts", Phase::Tables, MakeFonts, {"tools/studio/fonts"}});
  makers.push_back({"art", Phase::Assets, MakeArt, {"tools/studio/art"}});
  makers.push_back(
      {"cast", Phase::Tables, MakeCastBook, {"tools/studio/cast/BookMaker.cpp", "src/game/cast/CastBook.h"}});
  // The code reaches into the game's own models, dances and shaders, so a change to any of these
  // makes the pictures again.
  makers.push_back({"card pictures",
                    Phase::Packs,
                    MakeCardPictures,
                    {"tools/studio/cast", "tools/studio/art/Atlas.cpp", "src/game/cast/model", "src/game/cast/dance",
                     "src/game/cast/Characters.cpp", "src/engine/render/gl/Shaders.cpp"}});
  makers.push_back({"songs", Phase::Assets, MakeSongs, {"tools/studio/music/sound", "tools/studio/music/compose"}});
  makers.push_back(
      {"charts", Phase::Assets, MakeCharts, {"tools/studio/music", "tools/studio/charts", "src/game/data/chart"}});
  makers.push_back({"bundles", Phase::Site, MakeBundles, {"tools/studio/charts"}});
  makers.push_back({"covers", Phase::Assets, MakeCovers, {"tools/studio/covers", "tools/studio/art"}});
  makers.push_back({"skeletons", Phase::Assets, MakeSkeletons, {"tools/studio/skeletons", "src/engine/skeletal"}});
  makers.push_back({"pages", Phase::Assets, MakePages, {"tools/studio/pages"}});
  makers.push_back({"sounds", Phase::Assets, MakeSounds, {"tools/studio/sounds", "tools/studio/music/sound"}});
  return makers;
}

// Checks share one signature and write into a `Findings`, so a problem found by one need not keep
// the others from running.
std::vector<Check> Checks() {
  std::vector<Check> checks;
  checks.push_back({"sprites", CheckSpriteNames});
  checks.push_back({"tables", CheckTables});
  checks.push_back({"table pictures", CheckTablePictures});
  checks.push_back({"cast", CheckCast});
  checks.push_back({"songs", CheckSongs});
  checks.push_back({"skeletons", CheckSkeletons});
  checks.push_back({"sounds", CheckSounds});
  return checks;
}

std::vector<Sheet> Sheets() {
  std::vector<Sheet> sheets;
  sheets.push_back({"cards", DrawCardSheets});
  sheets.push_back({"dances", DrawDanceSheets});
  sheets.push_back({"songs", DrawPianoRolls});
  sheets.push_back({"covers", DrawCoverSheet});
  sheets.push_back({"skeletons", DrawSkeletonSheets});
  return sheets;
}

}  // namespace qv::studio
