/*
 * Packs pictures into pages, paints them and writes the pages with an index of where each sprite
 * lies. `Pack` only decides positions, as cells that point back to the caller's pictures;
 * `WriteAtlas` then paints each cell and describes it in the index. The pictures must therefore
 * stay in place until the pages are written.
 */
#include "studio/art/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/assets/AtlasIndex.h"
#include "engine/core/Json.h"
#include "studio/Studio.h"
#include "studio/art/Outline.h"

namespace qv::studio {
namespace {

constexpr int kPageSize = 2048;
/// Each picture's edge is repeated this far and cells lie on a grid of this step, so that neighbours do not bleed into
/// each other down to a quarter of the size.
constexpr int kGutter = 4;

// Adds a gutter on both sides and rounds up to the grid: 8 pixels take 16, and 10 take 20 rather
// than 18.
int CellSize(int pixels) { return (pixels + 3 * kGutter - 1) / kGutter * kGutter; }

// The position is the corner of the whole cell; the picture itself starts a gutter further in.
struct Cell {
  const Picture* picture;
  int x;
  int y;
};

/// Fills a page in rows; pictures come tallest first, so a row is as tall as its first.
struct PageLayout {
  struct Shelf {
    int y;
    int used;
  };

  std::vector<Shelf> shelves;
  std::vector<Cell> cells;
  int width = 0;
  int height = 0;

  // Takes the first shelf with enough width left, or else opens one below the last. Cells 1200,
  // 1000 and 800 wide give two shelves, with the third back on the first at 2000 of 2048. Height
  // isn't compared with the shelf's, so callers must bring the tallest pictures first. On false
  // the page is unchanged.
  bool Place(const Picture& picture) {
    const int cellWidth = CellSize(picture.bitmap.width);
    const int cellHeight = CellSize(picture.bitmap.height);
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) { return row.used + cellWidth <= kPageSize; });
    if (shelf == shelves.end()) {
      if (cellWidth > kPageSize || height + cellHeight > kPageSize) return false;
      shelf = shelves.insert(shelf, {height, 0});
      height += cellHeight;
    }
    cells.push_back({&picture, shelf->used, shelf->y});
    shelf->used += cellWidth;
    width = std::max(width, shelf->used);
    return true;
  }
};

std::vector<PageLayout> Pack(const std::vector<Picture>& pictures) {
  std::vector<const Picture*> tallestFirst;
  std::set<std::string_view> names;
  for (const Picture& picture : pictures) {
    if (!names.insert(picture.name).second) throw std::runtime_error("two pictures are named " + picture.name);
    tallestFirst.push_back(&picture);
  }
  // Equal heights fall back to the address, which is input order within one vector, so the layout
  // is repeatable.
  std::ranges::sort(tallestFirst, {},
                    [](const Picture* picture) { return std::pair(-picture->bitmap.height, picture); });

  std::vector<PageLayout> pages;
  for (const Picture* picture : tallestFirst) {
    // Stops at the first page that accepts, so a picture is placed just once.
    if (std::ranges::any_of(pages, [&](PageLayout& page) { return page.Place(*picture); })) continue;
    // An empty page refuses only a cell larger than itself, which means a picture side above 2040
    // pixels.
    if (!pages.emplace_back().Place(*picture)) throw std::runtime_error(picture->name + " is larger than a page");
  }
  return pages;
}

// Clamping the source position repeats the edge pixels through the gutter and through whatever the
// rounding added.
void Paint(Bitmap& page, const Cell& cell) {
  const Bitmap& source = cell.picture->bitmap;
  for (int y = 0; y < CellSize(source.height); ++y) {
    for (int x = 0; x < CellSize(source.width); ++x) {
      const auto* pixel =
          source.At(std::clamp(x - kGutter, 0, source.width - 1), std::clamp(y - kGutter, 0, source.height - 1));
      std::copy_n(pixel, Bitmap::kChannels, page.At(cell.x + x, cell.y + y));
    }
  }
}

bool IsOpaque(const Bitmap& bitmap) {
  constexpr std::uint8_t kWhole = 255;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y)[3] != kWhole) return false;
    }
  }
  return true;
}

// Keeps both measures of a picture: the bitmap's pixels and the size from its SVG, which differ
// when it was baked at a scale.
AtlasSpriteEntry EntryOf(const Cell& cell) {
  const auto& [name, bitmap, size, borders] = *cell.picture;
  AtlasSpriteEntry entry{name,   cell.x + kGutter, cell.y + kGutter, bitmap.width,  bitmap.height,  size.x,
                         size.y, borders.left,     borders.top,      borders.right, borders.bottom, IsOpaque(bitmap)};
  // A sliced picture is stretched by parts, each a rectangle.
  if (!entry.opaque && !borders.Any()) {
    for (const Vec2& corner : OutlineOf(bitmap)) entry.outline.insert(entry.outline.end(), {corner.x, corner.y});
  }
  return entry;
}

}  // namespace

void WriteAtlas(const Path& output, const std::string& atlas, const std::vector<Picture>& pictures) {
  AtlasIndex index;
  for (const PageLayout& layout : Pack(pictures)) {
    // The page number is the count of pages already indexed, so it starts at 0.
    AtlasPageEntry entry{fmt::format("{}-{}.png", atlas, index.pages.size()), layout.width, layout.height, {}};
    Bitmap page(layout.width, layout.height);
    for (const Cell& cell : layout.cells) {
      Paint(page, cell);
      entry.sprites.push_back(EntryOf(cell));
    }
    WriteFile(output / kAtlasFolder / entry.file, page.ToPng());
    index.pages.push_back(std::move(entry));
  }
  WriteFile(output / kAtlasFolder / (atlas + ".json"), ToJson(index));
}

}  // namespace qv::studio
