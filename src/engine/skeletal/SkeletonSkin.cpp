/*
 * Looks up, merges and repacks a skeleton's attachments. Repacking copies the attachments,
 * collects a cell for each one that has a texture, and lays the cells out in rows at ever smaller
 * scales until they fit one texture. Only then are pixels copied and the attachments pointed at
 * the new texture, so a failed try changes nothing but the cells. The original skin is never
 * changed.
 */
#include "engine/skeletal/SkeletonSkin.h"

#include <optional>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"

namespace qv {
namespace {

constexpr float kShrinkStep = 0.85f;
constexpr float kSmallestScale = 0.01f;

struct Cell {
  Attachment* attachment;
  /// In pixels of the picture's texture, from its top left.
  Rect source;
  glm::ivec2 position{0, 0};
  glm::ivec2 size{0, 0};
};

Vec2 SizeOf(const Texture& texture) { return {texture.Width(), texture.Height()}; }

// `part` counts up from the bottom and the source down from the top, so the part's highest left
// corner becomes the source's `min`.
Rect SourceOf(const Attachment& attachment) {
  const Vec2 pixels = SizeOf(*attachment.picture.GetTexture());
  const Rect& part = attachment.part;
  return {attachment.picture.Uv({part.min.x, part.max.y}) * pixels,
          attachment.picture.Uv({part.max.x, part.min.y}) * pixels};
}

/// Lays the cells out in rows. Returns the size that they cover, or none when they do not fit.
std::optional<glm::ivec2> Shelve(std::vector<Cell>& cells, float scale, int maxSide, int gap) {
  glm::ivec2 next(0, 0);
  // Starts at one pixel, so a skin without pictures gets a 1 by 1 texture.
  glm::ivec2 covered(1, 1);
  for (Cell& cell : cells) {
    // At least one pixel each way, since `MoveInto` divides by it.
    cell.size = glm::max(glm::ivec2(glm::round(cell.source.Size() * scale)), 1);
    // A new row starts below everything laid so far. With `maxSide` 100 and `gap` 2, a 60 by 40
    // cell is followed by a 50 by 30 one at (0, 42), as 62 + 50 is over 100; together they cover
    // 60 by 72.
    if (next.x + cell.size.x > maxSide) next = {0, covered.y + gap};
    cell.position = next;
    covered = glm::max(covered, next + cell.size);
    next.x += cell.size.x + gap;
  }
  return std::max(covered.x, covered.y) <= maxSide ? std::optional(covered) : std::nullopt;
}

void MoveInto(Texture& atlas, const Cell& cell) {
  const Texture& source = *cell.attachment->picture.GetTexture();
  const std::span<std::uint8_t> pixels = atlas.EditPixels();
  const Vec2 step = cell.source.Size() / Vec2(cell.size);
  for (int y = 0; y < cell.size.y; ++y) {
    for (int x = 0; x < cell.size.x; ++x) {
      // Each new pixel takes the one source pixel under its middle, unblended: from 10 pixels to 5
      // the step is 2, and the first reads pixel 1. The clamp keeps reads inside the source.
      const glm::ivec2 from(glm::clamp(cell.source.min + (Vec2(x, y) + 0.5f) * step, Vec2(0), SizeOf(source) - 1.f));
      const glm::ivec2 to = cell.position + glm::ivec2(x, y);
      std::copy_n(&source.Pixels()[(from.y * source.Width() + from.x) * Bitmap::kChannels], Bitmap::kChannels,
                  &pixels[(to.y * atlas.Width() + to.x) * Bitmap::kChannels]);
    }
  }
  const Vec2 topLeft = Vec2(cell.position) / SizeOf(atlas);
  const Vec2 bottomRight = Vec2(cell.position + cell.size) / SizeOf(atlas);
  cell.attachment->picture = &atlas;
  // Turned back to count from the bottom: rows 0 to 25 of an atlas 100 high become 0.75 to 1.
  cell.attachment->part = {{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}};
}

}  // namespace

Attachment Attachment::RemappedTo(const Sprite* sprite) const {
  // `part` keeps its default, the whole picture. A null sprite gives a size of zero.
  return {.picture = sprite, .size = sprite ? sprite->size : Vec2(0), .offset = offset, .color = color};
}

const Attachment* SkeletonSkin::Find(int slotIndex, const std::string& attachmentName) const {
  const auto found = attachments.find({slotIndex, attachmentName});
  return found == attachments.end() ? nullptr : &found->second;
}

void SkeletonSkin::Set(int slotIndex, std::string attachmentName, const Attachment& attachment) {
  attachments[{slotIndex, std::move(attachmentName)}] = attachment;
}

void SkeletonSkin::AddAll(const SkeletonSkin& other) {
  for (const auto& [key, attachment] : other.attachments) attachments[key] = attachment;
}

SkeletonSkin SkeletonSkin::Repacked(std::string newName, int maxSide, int gap) const {
  SkeletonSkin repacked{std::move(newName), attachments};
  std::vector<Cell> cells;
  for (auto& [key, attachment] : repacked.attachments) {
    if (const Sprite* sprite = attachment.picture.GetSprite()) sprite->PreloadPage();
    // The cells point into the copy's map, whose entries do not move, so nothing may be erased
    // from it until they are done with.
    if (attachment.picture.GetTexture()) cells.push_back({&attachment, SourceOf(attachment)});
  }
  // Tallest first, so that cells sharing a row waste little height. Equal heights keep the map's
  // order.
  std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell.source.Height(); });

  // All pictures shrink alike: 1, 0.85, 0.7225 and so on. If no scale fits, the copy keeps its old
  // pictures and its `atlas` stays null.
  for (float scale = 1; scale > kSmallestScale; scale *= kShrinkStep) {
    const std::optional<glm::ivec2> size = Shelve(cells, scale, maxSide, gap);
    if (!size) continue;
    const auto texture = std::make_shared<Texture>(size->x, size->y);
    for (const Cell& cell : cells) MoveInto(*texture, cell);
    repacked.atlas = texture;
    break;
  }
  return repacked;
}

}  // namespace qv
