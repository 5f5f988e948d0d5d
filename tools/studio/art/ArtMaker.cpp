/*
 * Turns drawings into atlas jobs and checks the sprite names of the built atlases. `MakeArt` reads
 * the SVG text while jobs are listed, since that text forms their keys; baking and packing wait
 * until a job runs.
 */
#include "studio/art/ArtMaker.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/AtlasIndex.h"
#include "engine/core/Json.h"
#include "studio/art/Atlas.h"

namespace qv::studio {
namespace {

/// SVG text by file.
using Drawings = std::map<Path, std::string>;

std::vector<Picture> Bake(const Drawings& drawings) {
  std::vector<Picture> pictures;
  for (const auto& [file, svg] : drawings) {
    try {
      pictures.push_back(BakeSvg(file.stem(), svg));
    } catch (const std::runtime_error& error) {
      // `BakeSvg` sees only text, so the file is added to the error here.
      throw SourceError(file, "svg", error.what());
    }
  }
  return pictures;
}

// The key holds file names as well as text, so a rename also changes it. The closure copies the
// drawings, because it runs after `MakeArt` has dropped its map.
Job AtlasJob(const std::string& atlas, const Drawings& drawings) {
  std::string key;
  for (const auto& [file, svg] : drawings) key += file.filename().string() + svg;
  return {"art/" + atlas, key, [=](const Path& folder) { WriteAtlas(folder, atlas, Bake(drawings)); }};
}

}  // namespace

void MakeArt(Plan& plan) {
  std::map<std::string, Drawings> atlases;
  for (const Path& file : ListFiles(plan.folders.Content() / "art", ".svg")) {
    // Only the nearest folder counts: `a/ui/x.svg` and `b/ui/y.svg` share the atlas `ui`.
    atlases[file.parent_path().filename()][file] = ReadFile(file);
  }
  for (const auto& [atlas, drawings] : atlases) plan.Add(AtlasJob(atlas, drawings));
}

void CheckSpriteNames(const Folders& folders, Findings& findings) {
  std::map<std::string, std::string> pageOfSprite;
  for (const Path& file : ListFiles(folders.output / kAtlasFolder, ".json")) {
    AtlasIndex index;
    if (!findings.Require(FromJson(ReadFile(file), index).isValid, file.filename().string() + " cannot be read"))
      continue;
    for (const AtlasPageEntry& page : index.pages) {
      for (const AtlasSpriteEntry& sprite : page.sprites) {
        const auto [first, isNew] = pageOfSprite.emplace(sprite.name, page.file);
        findings.Require(isNew, fmt::format("{} is on both {} and {}", sprite.name, first->second, page.file));
      }
    }
  }
}

}  // namespace qv::studio
