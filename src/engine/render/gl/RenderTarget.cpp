#include "engine/render/gl/RenderTarget.h"

namespace qv {
namespace {

GLuint MakeTexture(GLenum format, GLint filter, glm::ivec2 size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  texture_ = MakeTexture(GL_RGBA8, GL_LINEAR, size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // Depth is not to be blended between pixels.
  depthTexture_ = MakeTexture(GL_DEPTH_COMPONENT24, GL_NEAREST, size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteTextures(1, &depthTexture_);
}

void RenderTarget::CopyTo(GLuint framebuffer, const Rect& area, glm::ivec2 offset, GLbitfield buffers) const {
  const glm::ivec2 min{area.min};
  const glm::ivec2 max{area.max};
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x + offset.x, min.y + offset.y, max.x + offset.x, max.y + offset.y,
                    buffers, GL_NEAREST);
}

}  // namespace qv
