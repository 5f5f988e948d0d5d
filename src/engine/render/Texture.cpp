#include "engine/render/Texture.h"

#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"

namespace qv {

Texture::Texture(int width, int height, Format format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * height * (format == Format::SingleChannel ? 1 : Bitmap::kChannels)) {}

Texture::Texture(const Bitmap& bitmap)
    : width_(bitmap.width), height_(bitmap.height), format_(Format::PremultipliedRgba), pixels_(bitmap.pixels) {
  for (std::size_t i = 0; i < pixels_.size(); i += Bitmap::kChannels) {
    const int alpha = pixels_[i + 3];
    for (std::size_t c = i; c < i + 3; ++c) pixels_[c] = static_cast<std::uint8_t>((pixels_[c] * alpha + 127) / 255);
  }
}

std::span<std::uint8_t> Texture::EditPixels() {
  ++*revision_;
  return pixels_;
}

const Texture* TextureRegion::GetTexture() const { return sprite_ ? sprite_->GetTexture() : texture_; }

Vec2 TextureRegion::Uv(Vec2 point) const {
  const Vec2 fromTop{point.x, 1 - point.y};
  return sprite_ ? sprite_->uvMin + (sprite_->uvMax - sprite_->uvMin) * fromTop : fromTop;
}

}  // namespace qv
