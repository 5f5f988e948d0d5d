/*
 * Keeps one GL texture per Texture address and uploads pixels only when the revision differs from
 * the one last sent. Bind does both, and leaves the texture bound for drawing. Entries hold a weak
 * pointer, by which DropDestroyed finds the dead ones.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/Texture.h"

namespace qv {
namespace {

/// Beyond this level, the neighbours on an atlas page would bleed into each other.
constexpr int kSmallestMipLevel = 2;

void Upload(const Texture& texture) {
  const bool isColor = texture.GetFormat() == Texture::Format::PremultipliedRgba;
  // Rows are packed tightly; at GL's default of 4, a row of 5 single bytes would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, isColor ? GL_RGBA8 : GL_R8, texture.Width(), texture.Height(), 0,
               isColor ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texture.Pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isColor ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (!isColor) return;
  // Set before generating, so that no level below a quarter size is built.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [texture, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void TextureCache::Bind(const Texture& texture) {
  Copy& copy = copies_[&texture];
  if (!copy.name) {
    glGenTextures(1, &copy.name);
    copy.lifetime = texture.Lifetime();
  }
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (copy.revision == texture.Revision()) return;
  copy.revision = texture.Revision();
  Upload(texture);
  texture.OnUploaded();
}

void TextureCache::DropDestroyed() {
  std::erase_if(copies_, [](const auto& entry) {
    if (!entry.second.lifetime.expired()) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

}  // namespace qv
