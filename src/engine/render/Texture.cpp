/*
 * Keeps pixels in memory for upload and maps points of a picture to texture coordinates. Colours
 * are multiplied by alpha on the way in from a bitmap. With a source set, OnUploaded drops the
 * pixels and Pixels reads them again when asked; edits raise a revision instead.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"

namespace qv {
namespace {

// Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
  const std::span<std::uint8_t> bytes(pixels);
  for (std::size_t i = 0; i < bytes.size(); i += Bitmap::kChannels) {
    const int alpha = bytes[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) bytes[c] = static_cast<std::uint8_t>((bytes[c] * alpha + 127) / 255);
  }
  return pixels;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * height * (format == Format::SingleChannel ? 1 : Bitmap::kChannels)) {}

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.width),
      height_(bitmap.height),
      format_(Format::PremultipliedRgba),
      pixels_(Premultiplied(std::move(bitmap.pixels))) {}

std::span<const std::uint8_t> Texture::Pixels() const {
  if (pixels_.empty() && source_) {
    pixels_ = Premultiplied(source_().pixels);
    // The source may have changed or gone since.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * Bitmap::kChannels);
  }
  return pixels_;
}

void Texture::SetSource(std::function<Bitmap()> read) { source_ = std::move(read); }

void Texture::OnUploaded() const {
  // Assigning a new vector gives the memory back, where clear() would keep it. Spans from Pixels
  // end here.
  if (source_) pixels_ = std::vector<std::uint8_t>();
}

std::span<std::uint8_t> Texture::EditPixels() {
  ++*revision_;
  return pixels_;
}

const Texture* TextureRegion::GetTexture() const { return sprite_ ? sprite_->GetTexture() : texture_; }

Vec2 TextureRegion::Uv(Vec2 point) const {
  // Rows run from the top, so the bottom left (0, 0) becomes (0, 1).
  const Vec2 fromTop{point.x, 1 - point.y};
  return sprite_ ? sprite_->uvMin + (sprite_->uvMax - sprite_->uvMin) * fromTop : fromTop;
}

bool TextureRegion::IsOpaque() const { return sprite_ && sprite_->isOpaque; }

}  // namespace qv
