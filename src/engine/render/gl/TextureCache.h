#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace qv {

class Texture;

/// One GL context's copies of the textures.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Binds it to the active unit, uploading it first when it is new or was edited.
  void Bind(const Texture& texture);
  /// Call it before each frame: a new texture may have taken a destroyed one's address.
  void DropDestroyed();

 private:
  struct Copy {
    GLuint name = 0;
    int revision = -1;
    std::weak_ptr<const void> lifetime;
  };

  std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace qv
