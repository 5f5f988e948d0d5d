#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace qv {

/// A buffer to draw into.
class RenderTarget {
 public:
  enum class Kind {
    /// Usable as a texture, its depth too.
    Picture,
    /// Several samples to a pixel; it is copied into a picture to be seen.
    Multisampled,
  };

  /// False for a picture too large for a machine that draws in software.
  static bool CanMultisample(glm::ivec2 size);

  RenderTarget(Kind kind, glm::ivec2 size);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  Kind GetKind() const { return kind_; }
  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint ColorTexture() const { return texture_; }
  GLuint DepthTexture() const { return depthTexture_; }

  /// `buffers` as `glBlitFramebuffer` takes them; depth only between buffers of the same size, at no offset.
  void CopyTo(GLuint framebuffer, const Rect& area, glm::ivec2 offset = {0, 0},
              GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;

 private:
  Kind kind_;
  glm::ivec2 size_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  GLuint depthTexture_ = 0;
  GLuint renderbuffers_[2] = {};
};

}  // namespace qv
