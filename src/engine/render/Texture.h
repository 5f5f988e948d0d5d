#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

struct Bitmap;
struct Sprite;

/// Pixels in memory, rows from the top. They are uploaded when first drawn, so making one needs no GL context.
class Texture {
 public:
  enum class Format { PremultipliedRgba, SingleChannel };

  /// All zero.
  Texture(int width, int height, Format format = Format::PremultipliedRgba);
  explicit Texture(Bitmap bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Format GetFormat() const { return format_; }
  std::span<const std::uint8_t> Pixels() const;
  /// The texture is uploaded again before it is next drawn.
  std::span<std::uint8_t> EditPixels();

  /// A texture that can read its picture again need not keep the pixels beside GL's copy. It must not be edited.
  void SetSource(std::function<Bitmap()> read);
  /// Frees the pixels if it has a source.
  void OnUploaded() const;

  /// Grows with every edit.
  int Revision() const { return *revision_; }
  /// Expires with the texture, which tells the renderer to drop its copy.
  std::weak_ptr<const void> Lifetime() const { return revision_; }

 private:
  int width_;
  int height_;
  Format format_;
  mutable std::vector<std::uint8_t> pixels_;
  std::function<Bitmap()> source_;
  std::shared_ptr<int> revision_ = std::make_shared<int>(0);
};

/// What is drawn on a surface: a sprite, a whole texture, or nothing (plain white). It does not own the texture.
class TextureRegion {
 public:
  TextureRegion() = default;
  TextureRegion(std::nullptr_t) {}
  TextureRegion(const Sprite* sprite) : sprite_(sprite) {}
  TextureRegion(const Texture* texture) : texture_(texture) {}

  const Sprite* GetSprite() const { return sprite_; }
  const Texture* GetTexture() const;
  /// The texture coordinates of a point of the picture: (0, 0) is its bottom left and (1, 1) its top right.
  Vec2 Uv(Vec2 point) const;
  /// Known to let nothing through: a sprite whose texels are all opaque.
  bool IsOpaque() const;

  explicit operator bool() const { return sprite_ || texture_; }
  bool operator==(const TextureRegion&) const = default;

 private:
  const Sprite* sprite_ = nullptr;
  const Texture* texture_ = nullptr;
};

}  // namespace qv
