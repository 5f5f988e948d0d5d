#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace qv {

/// A buffer to draw into, with depth, and its colour usable as a texture.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint ColorTexture() const { return texture_; }

  /// `buffers` as `glBlitFramebuffer` takes them; depth only between buffers of the same size, at no offset.
  void CopyTo(GLuint framebuffer, const Rect& area, glm::ivec2 offset = {0, 0},
              GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
  /// Its colour, upside down, with its bottom left at `corner`.
  void CopyTurnedOver(GLuint framebuffer, glm::ivec2 corner) const;

 private:
  glm::ivec2 size_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  GLuint depthTexture_ = 0;
};

}  // namespace qv
