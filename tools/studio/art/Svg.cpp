/*
 * Renders SVG text through librsvg and cairo into a bitmap with straight alpha. The root element's
 * attributes are read directly from the text: its size, the bake scale and the slice borders.
 * `BakeSvg` joins these with the bitmap that `RenderSvg` draws. Failures are thrown as
 * `std::runtime_error`, without a file name, which the text doesn't carry.
 */
#include "studio/art/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace qv::studio {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

[[noreturn]] void Throw(GError* error) {
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// The numbers in an attribute of the root element; none when it is absent.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
  // The `min` turns a missing root into an empty string, where `substr` would otherwise throw.
  const std::string_view fromRoot = svg.substr(std::min(svg.find("<svg"), svg.size()));
  std::string root(fromRoot.substr(0, fromRoot.find('>')));
  std::ranges::replace(root, '\n', ' ');
  // The leading space keeps `width` from matching inside `stroke-width`; line breaks became spaces
  // above for the same search.
  const std::string opening = " " + attribute + "=";
  const std::size_t start = root.find(opening);
  if (start == std::string::npos) return {};
  // The extra 1 skips the opening quote. Reading ends at the first thing that isn't a number, so
  // numbers must be parted by spaces, not commas.
  std::istringstream value(root.substr(start + opening.size() + 1));
  std::vector<float> numbers;
  for (float number = 0; value >> number;) numbers.push_back(number);
  return numbers;
}

Vec2 SizeOf(std::string_view svg) {
  const std::vector<float> width = RootNumbers(svg, "width");
  const std::vector<float> height = RootNumbers(svg, "height");
  if (width.empty() || height.empty()) throw std::runtime_error("the root needs a width and a height");
  return {width[0], height[0]};
}

SliceBorders BordersOf(std::string_view svg, Vec2 size) {
  std::vector<float> sides = RootNumbers(svg, "data-slice");
  if (sides.empty()) return {};
  if (sides.size() == 1) sides.resize(4, sides[0]);
  if (sides.size() != 4) throw std::runtime_error("data-slice takes one number or four");
  const SliceBorders borders{sides[0], sides[1], sides[2], sides[3]};
  // Borders are in the SVG's own units, like `size`, and not in baked pixels. Opposite borders may
  // meet but not overlap.
  if (borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
    throw std::runtime_error("data-slice is larger than the picture");
  }
  return borders;
}

/// Cairo keeps premultiplied ARGB words.
Bitmap ToBitmap(cairo_surface_t* surface) {
  // Makes sure pending drawing has reached the memory that is read directly below.
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are a stride apart, which may be more than the width's worth of pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                             y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t alpha = row[x] >> 24;
      // A wholly transparent pixel has no colour to recover, and its alpha would be a division by
      // zero.
      if (alpha == 0) continue;
      std::uint8_t* pixel = bitmap.At(x, y);
      for (int channel = 0; channel < 3; ++channel) {
        // Undoes the premultiplying, with half of alpha added to round to the nearest: a stored 64
        // at alpha 128 gives (16320 + 64) / 128 = 128.
        pixel[channel] = ((row[x] >> (16 - 8 * channel) & 0xff) * 0xff + alpha / 2) / alpha;
      }
      pixel[3] = alpha;
    }
  }
  return bitmap;
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, float scale) {
  GError* error = nullptr;
  const Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                          g_object_unref);
  if (!document) Throw(error);

  const Vec2 size = SizeOf(svg);
  const int width = static_cast<int>(std::lround(size.x * scale));
  const int height = static_cast<int>(std::lround(size.y * scale));
  if (width < 1 || height < 1) throw std::runtime_error("the picture has no area");
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const Painter painter(cairo_create(surface.get()), cairo_destroy);
  // The scale is taken again from the rounded pixels, so the drawing fills the bitmap to its
  // edges: 33 units at 0.5 round to 17 pixels and are drawn at 17/33.
  cairo_scale(painter.get(), width / size.x, height / size.y);
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) Throw(error);
  return ToBitmap(surface.get());
}

// `data-scale` changes only the number of pixels: a 64-unit picture at 2 gets a 128-pixel bitmap,
// while its size stays 64.
Picture BakeSvg(std::string name, std::string_view svg) {
  const std::vector<float> scale = RootNumbers(svg, "data-scale");
  const Vec2 size = SizeOf(svg);
  return {std::move(name), RenderSvg(svg, scale.empty() ? 1 : scale[0]), size, BordersOf(svg, size)};
}

}  // namespace qv::studio
