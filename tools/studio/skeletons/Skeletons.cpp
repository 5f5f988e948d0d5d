#include "studio/skeletons/Skeletons.h"

#include <fmt/format.h>

#include <functional>
#include <span>

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/SkeletonReader.h"
#include "game/theme/Palette.h"

namespace qv::studio {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 8;
constexpr glm::ivec2 kSheetSize{1080, 1920};
constexpr float kCaptionSize = 30;
constexpr float kCaptionHeight = 44;
/// Between a pose and the edge of its cell, in pixels.
constexpr float kGap = 6;
constexpr Vec2 kCell{static_cast<float>(kSheetSize.x) / kColumns, static_cast<float>(kSheetSize.y) / kRows};

std::vector<Path> Sources(const Folders& folders) { return ListFiles(folders.Content() / "skeletons", ".json"); }

/// One animation in one skin, across a row of cells.
struct Row {
  const SkeletonAnimation* animation;
  std::shared_ptr<const SkeletonSkin> skin;
};

/// Every animation in every skin when they fit on a page; otherwise the rows take turns through the skins, and go on
/// until every animation and every skin has had one.
std::vector<Row> RowsOf(const SkeletonData& data) {
  const int skinCount = Count(data.skins) - 1;
  const auto skin = [&](int index) { return skinCount > 0 ? data.skins[1 + index % skinCount] : nullptr; };
  std::vector<Row> rows;
  if (Count(data.animations) * skinCount <= kRows) {
    for (const SkeletonAnimation& animation : data.animations) {
      for (int index = 0; index < std::max(1, skinCount); ++index) rows.push_back({&animation, skin(index)});
    }
    return rows;
  }
  for (int row = 0; row < std::max(Count(data.animations), skinCount); ++row) {
    rows.push_back({&data.animations[row % Count(data.animations)], skin(row)});
  }
  return rows;
}

/// The top of a page, as far down as its rows go.
Bitmap TopOf(Bitmap page, int rowCount) {
  page.height = std::min(page.height, static_cast<int>(kCell.y) * rowCount);
  page.pixels.resize(static_cast<size_t>(page.width) * page.height * Bitmap::kChannels);
  return page;
}

/// Poses the skeleton at each column's moment of the row's animation, in turn.
void ForEachPose(SkeletonGraphic& art, const Row& row, const std::function<void(int column)>& draw) {
  if (row.skin) art.Wear(row.skin);
  art.SetAnimation(0, row.animation->name, false);
  for (int column = 0; column < kColumns; ++column) {
    art.Advance(row.animation->seconds / kColumns);
    draw(column);
  }
}

/// What the row's poses cover, light included, when the skeleton is fitted into `rect`.
Rect ExtentOf(SkeletonGraphic& art, const Row& row, const Rect& rect) {
  DrawList list;
  list.Reset({{0, 0}, Vec2(kSheetSize)}, 1);
  ForEachPose(art, row, [&](int) { art.Draw(list, rect, {}); });
  Geometry geometry;
  std::vector<Batch> batches;
  list.AppendTo(geometry, batches);
  if (geometry.vertices.empty()) return rect;
  Rect extent{Vec2(geometry.vertices.front().position), Vec2(geometry.vertices.front().position)};
  for (const Vertex& vertex : geometry.vertices) {
    extent.min = glm::min(extent.min, Vec2(vertex.position));
    extent.max = glm::max(extent.max, Vec2(vertex.position));
  }
  return extent;
}

void DrawCaption(DrawList& list, const Row& row, Vec2 topLeft) {
  const std::string caption =
      row.skin ? fmt::format("{}  ·  {}", row.animation->name, row.skin->name) : row.animation->name;
  const TextLayout layout(caption, {.size = kCaptionSize, .align = TextAlign::Left, .wrap = false, .markup = false});
  layout.Draw(list, topLeft - Vec2(0, kCaptionHeight - (kCaptionHeight - layout.Size().y) / 2),
              {.color = palette::kSoft});
}

/// Each row is scaled so that every one of its poses, with its light, stays inside its cell.
void DrawRow(DrawList& list, SkeletonGraphic& art, const Row& row, int place) {
  const float top = static_cast<float>(kSheetSize.y) - kCell.y * static_cast<float>(place);
  DrawCaption(list, row, {kGap, top});
  const Vec2 room = Vec2(kCell.x, kCell.y - kCaptionHeight) - 2 * kGap;

  const Vec2 natural = art.Data()->size;
  const Vec2 middle = Vec2(kSheetSize) / 2.f;
  const Rect extent = ExtentOf(art, row, {middle - natural / 2.f, middle + natural / 2.f});
  // Poses that all shrink to a point still get a scale.
  const Vec2 span = glm::max(extent.Size(), Vec2(1, 1));
  const float scale = std::min(room.x / span.x, room.y / span.y);
  // Where the skeleton's own area lies within what it covers.
  const Vec2 shift = (middle - extent.Center()) * scale;
  for (int column = 0; column < kColumns; ++column) {
    // A shadow shows on the panel, and light on either.
    const Vec2 corner(kCell.x * static_cast<float>(column) + kGap / 2, top - kCell.y + kGap / 2);
    list.AddQuad({corner, corner + Vec2(kCell.x, kCell.y - kCaptionHeight) - kGap}, nullptr, palette::kPanel);
  }
  ForEachPose(art, row, [&](int column) {
    const Vec2 center =
        Vec2(kCell.x * (static_cast<float>(column) + 0.5f), top - kCaptionHeight - kGap - room.y / 2) + shift;
    art.Draw(list, {center - natural * scale / 2.f, center + natural * scale / 2.f}, {});
  });
}

void DrawPage(DrawList& list, SkeletonGraphic& art, std::span<const Row> rows) {
  list.AddQuad({{0, 0}, kSheetSize}, nullptr, palette::kInk);
  for (int place = 0; place < Count(rows); ++place) DrawRow(list, art, rows[place], place);
}

}  // namespace

void MakeSkeletons(Plan& plan) {
  for (const Path& file : Sources(plan.folders)) {
    const std::string text = ReadFile(file);
    plan.Add({"skeleton/" + file.stem().string(), text, [file, text](const Path& folder) {
                try {
                  ReadSkeleton(text, [](std::string_view) { return nullptr; });
                } catch (const SkeletonError& error) {
                  throw SourceError(file, error.field, error.what());
                }
                WriteFile(folder / "skeletons" / file.filename(), text);
              }});
  }
}

void CheckSkeletons(const Folders& folders, Findings& findings) {
  for (const Path& file : Sources(folders)) {
    ReadSkeleton(ReadFile(file), [&](std::string_view name) {
      findings.Require(Sprite::Exists(name), fmt::format("skeleton {}: no sprite {}", file.stem().string(), name));
      return nullptr;
    });
  }
}

void DrawSkeletonSheets(const Folders& folders, const Path& folder) {
  const auto context = OffscreenContext::Create();
  if (!context) throw std::runtime_error("the skeletons' sheets need OpenGL ES 3");
  Renderer renderer;
  const Engine engine;
  Screen::SetWindowSize(kSheetSize);
  SkeletonGraphic& art = *Node::Create("Skeleton")->Add<SkeletonGraphic>();

  for (const Path& file : Sources(folders)) {
    const std::string name = file.stem();
    art.SetData(SkeletonData::Load(name));
    const std::vector<Row> rows = RowsOf(*art.Data());
    for (int first = 0; first < Count(rows); first += kRows) {
      const auto page = std::span(rows).subspan(first, std::min<size_t>(kRows, rows.size() - first));
      const auto before = Renderer::SetInterface([&](DrawList& list) { DrawPage(list, art, page); });
      WriteFile(folder / fmt::format("skeleton-{}-{}.png", name, first / kRows + 1),
                TopOf(renderer.Screenshot(), Count(page)).ToPng());
      Renderer::SetInterface(before);
    }
  }
}

}  // namespace qv::studio
