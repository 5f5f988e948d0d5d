#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace qv {

/// A buffer to draw into.
class RenderTarget {
 public:
  enum class Kind {
    /// Colour only, and usable as a texture.
    Picture,
    /// With depth and, where that is affordable, several samples to a pixel; it is copied into a picture to be seen.
    Scene,
  };

  RenderTarget(Kind kind, glm::ivec2 size);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  Kind GetKind() const { return kind_; }
  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint ColorTexture() const { return texture_; }

  void CopyTo(GLuint framebuffer, glm::ivec2 corner = {0, 0}) const;

 private:
  Kind kind_;
  glm::ivec2 size_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  GLuint renderbuffers_[2] = {};
};

}  // namespace qv
