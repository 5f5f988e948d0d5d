/*
 * Draws a sprite or a flat colour, whole or partly filled, and tells the layout what size it would
 * take. `Draw` settles the colours and the mode, then takes one of three ways: a fan for a partial
 * radial fill, a sliced picture, or a plain quad. A partial straight fill is clipped, except where
 * a sliced bar can simply be made shorter.
 */
#include "engine/ui/Image.h"

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

/// A fan from the middle, swept from the top by `turns`, clockwise when `direction` is 1.
void DrawSector(DrawList& list, const Rect& rect, TextureRegion picture, float turns, float direction, Color color,
                DrawMode mode) {
  std::vector<DrawVertex> vertices;
  std::vector<std::uint16_t> indices;
  const auto add = [&](Vec2 point) { vertices.push_back({rect.min + rect.Size() * point, picture.Uv(point), color}); };
  const auto addOnEdge = [&](float turn) {
    const Vec2 ray(direction * std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the longer side pushes the point out from the circle to the square's edge: an
    // eighth of a turn gives (1, 1), the top right corner.
    add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };

  add(Vec2(0.5f));
  addOnEdge(0);
  // The corners passed on the way need points of their own, or the fan would cut across them. For
  // 0.3 turns the points are the middle, the top, the corner at 0.125 and the end at about (1,
  // 0.34): two triangles.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < turns) addOnEdge(corner);
  }
  addOnEdge(turns);
  for (size_t i = 2; i < vertices.size(); ++i)
    indices.insert(indices.end(), {0, std::uint16_t(i - 1), std::uint16_t(i)});
  list.AddTriangles(vertices, indices, picture.GetTexture(), mode);
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
  // Setting the same sprite again causes no new layout.
  if (std::exchange(sprite_, sprite) != sprite) InvalidateSize();
}

void Image::SetSprite(std::string_view name) { SetSprite(Sprite::Find(name)); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  for (const Axis axis : {kHorizontal, kVertical}) layout::SetFixedSize(*GetNode(), axis, sprite_->size[axis]);
}

void Image::Draw(DrawList& list, const Rect& rect, Shade shade) const {
  if (fillAmount_ <= 0 || (!sprite_ && !solidWithoutSprite) || !list.IsVisible(rect)) return;
  const Color fade = kWhite.WithAlpha(shade.alpha);
  const Color top = color * fade;
  // Takes the top's alpha as well as its own, so that fading `color` fades both ends.
  const Color bottom = bottomColor ? *bottomColor * fade.WithAlpha(top.a) : top;
  // `additive` wins over grey.
  const DrawMode mode = additive ? DrawMode::Additive : grey || shade.grey ? DrawMode::Grey : DrawMode::Normal;

  Rect area = Fitted(rect);
  const bool isPartial = fillAmount_ < 1;
  if (isPartial && fillMethod == FillMethod::Radial) {
    return DrawSector(list, area, sprite_, fillAmount_, fillReversed ? -1 : 1, top, mode);
  }

  bool isCut = isPartial;
  // Measured before `area` is shortened below, as the clip is a share of the full length.
  const Rect part = FilledPart(area, fillAmount_);
  if (isPartial && IsSliced()) {
    // A sliced bar keeps both its ends, and is cut only where it is shorter than they are.
    const float ends = EndsShare(area);
    area = FilledPart(area, std::max(fillAmount_, ends));
    // A bar 200 long with ends of 20 each has a share of 0.2. Filled to 0.5 it is drawn 100 long
    // and uncut; filled to 0.1 it is drawn 40 long and clipped to 20.
    isCut = fillAmount_ < ends;
  }
  if (isCut) list.PushClip(part);
  if (IsSliced()) {
    list.AddGradientSliced(area, *sprite_, bottom, top, mode, borderScale);
  } else {
    list.AddGradientQuad(area, sprite_, bottom, top, mode);
  }
  if (isCut) list.PopClip();
}

std::optional<float> Image::ContentWidth(std::optional<float> height) const {
  if (!sprite_) return std::nullopt;
  // An unsliced sprite keeps its shape: 64 by 32 at a height of 16 is 32 wide. A sliced one keeps
  // its own width.
  return height && !IsSliced() ? *height * sprite_->size.x / sprite_->size.y : sprite_->size.x;
}

std::optional<float> Image::ContentHeight(float width) const {
  if (!sprite_) return std::nullopt;
  return IsSliced() ? sprite_->size.y : width * sprite_->size.y / sprite_->size.x;
}

bool Image::IsSliced() const { return sprite_ && sprite_->borders.Any(); }

Rect Image::Fitted(const Rect& rect) const {
  if (!preserveAspect || !sprite_ || IsSliced()) return rect;
  // The smaller ratio makes both sides fit: 64 by 32 in a 100 by 100 rectangle becomes 100 by 50,
  // centred.
  const Vec2 ratio = rect.Size() / sprite_->size;
  const Vec2 half = sprite_->size * std::min(ratio.x, ratio.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& rect, float amount) const {
  const Axis axis = fillMethod == FillMethod::Vertical ? kVertical : kHorizontal;
  // For a length of 200 filled to 0.25, 150 is taken off the far end, or off the near end when
  // reversed.
  const float missing = rect.Size()[axis] * (1 - amount);
  Rect part = rect;
  fillReversed ? part.min[axis] += missing : part.max[axis] -= missing;
  return part;
}

// Borders of 30 and 30 on a length of 40 make 1.5, which is divided by itself to give 1. If only
// the other axis is too short, this share shrinks by that axis's excess.
float Image::EndsShare(const Rect& rect) const {
  const SliceBorders& borders = sprite_->borders;
  const Vec2 ends = Vec2(borders.left + borders.right, borders.top + borders.bottom) * borderScale / rect.Size();
  // Borders that do not fit shrink together.
  return ends[fillMethod == FillMethod::Vertical ? kVertical : kHorizontal] / std::max({1.0f, ends.x, ends.y});
}

}  // namespace qv
