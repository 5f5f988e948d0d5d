/*
 * Plans the jobs that bake cover designs into atlases, checks the pictures named in the built
 * tables, and draws a sheet of all covers to look at. The designs and their SVG text come from
 * CoverPainter. MakeCovers only adds jobs to the plan, and the drawing happens when a job runs.
 */
#include "studio/covers/Covers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "studio/art/Atlas.h"
#include "studio/covers/CoverPainter.h"
#include "studio/frame/ContactSheet.h"

namespace qv::studio {
namespace {

/// Small pages, since a song list loads them one by one as it scrolls.
constexpr int kCoversOnAPage = 9;

bool NamesPictures(std::string_view field) {
  constexpr std::string_view kOthers[] = {"Icon", "textureNode", "lsTextureNotes", "lsBGStages"};
  return field.starts_with("sprite") || std::ranges::count(kOthers, field) > 0;
}

// Walks a table's JSON to any depth. The items of an array count as pictures if the array's field
// does, while the members of an object are judged by their own names. So each string in a list
// under "lsBGStages" is checked, and an empty name passes as no picture.
void CheckPictures(const nlohmann::json& value, bool isPicture, const std::string& table, Findings& findings) {
  if (value.is_string() && isPicture) {
    const auto name = value.get<std::string>();
    findings.Require(name.empty() || Sprite::Exists(name), table + " names the missing picture " + name);
  }
  if (!value.is_structured()) return;
  for (const auto& [key, member] : value.items()) {
    CheckPictures(member, value.is_array() ? isPicture : NamesPictures(key), table, findings);
  }
}

}  // namespace

void MakeCovers(Plan& plan) {
  const auto painter = std::make_shared<CoverPainter>(plan.folders);
  const auto addAtlas = [&](const std::string& atlas, std::vector<CoverDesign> designs, auto paint) {
    // The job copies what it needs and shares the painter, because it runs after MakeCovers has
    // returned. Its key joins the sources with the designs, so a new title or a changed piece
    // makes the atlas anew.
    plan.Add({"covers/" + atlas, painter->Sources() + ToJson(designs), [=](const Path& folder) {
                std::vector<Picture> pictures;
                for (const CoverDesign& design : designs)
                  pictures.push_back(BakeSvg(design.name, (*painter.*paint)(design)));
                WriteAtlas(folder, atlas, pictures);
              }});
  };
  addAtlas("genres", painter->Book().tiles, &CoverPainter::Square);
  addAtlas("bands", painter->Book().emblems, &CoverPainter::Round);
  const std::vector<CoverDesign> songs = painter->SongDesigns();
  // Twenty songs make covers0 and covers1 with nine each and covers2 with the last two. The min
  // keeps the last page within the list.
  for (int first = 0; first < Count(songs); first += kCoversOnAPage) {
    addAtlas("covers" + std::to_string(first / kCoversOnAPage),
             {songs.begin() + first, songs.begin() + std::min(first + kCoversOnAPage, Count(songs))},
             &CoverPainter::Square);
  }
}

// Reads the tables from the output folder, so they must have been built before.
void CheckTablePictures(const Folders& folders, Findings& findings) {
  for (const Path& file : ListFiles(folders.output / "Configs", ".json")) {
    CheckPictures(nlohmann::json::parse(ReadFile(file)), false, file.stem(), findings);
  }
}

void DrawCoverSheet(const Folders& folders, const Path& folder) {
  constexpr int kColumns = 15;
  constexpr float kScale = 0.5f;
  const CoverPainter painter(folders);
  std::vector<Bitmap> pictures;
  // The sheet shows the songs first, then the tiles and, from the loop below, the emblems.
  for (const auto& designs : {painter.SongDesigns(), painter.Book().tiles}) {
    for (const CoverDesign& design : designs) pictures.push_back(RenderSvg(painter.Square(design), kScale));
  }
  for (const CoverDesign& design : painter.Book().emblems) pictures.push_back(RenderSvg(painter.Round(design), kScale));
  WriteSheet(folder / "covers.png", pictures, kColumns);
}

}  // namespace qv::studio
