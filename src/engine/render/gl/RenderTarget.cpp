#include "engine/render/gl/RenderTarget.h"

#include <cstring>

namespace qv {
namespace {

/// Blue, green, red and alpha, as the ES extension names them.
constexpr GLenum kBgra = 0x80E1;

/// Whether colour is kept in the order of blue, green, red and alpha, as a window's memory holds it, so that a copy to
/// the window is one of memory: in software, one that changes the order costs a pass over every pixel.
bool& KeepsBgra() {
  static bool keeps = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
  }();
  return keeps;
}

/// `format` is a sized one, or `kBgra`, which the extension gives only unsized.
GLuint MakeTexture(GLenum format, GLint filter, glm::ivec2 size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (format == kBgra) {
    glTexImage2D(GL_TEXTURE_2D, 0, kBgra, size.x, size.y, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  }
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
  texture_ = MakeTexture(KeepsBgra() ? kBgra : GL_RGBA8, GL_LINEAR, size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // A driver may name the order and not draw into it.
  if (KeepsBgra() && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    KeepsBgra() = false;
    glDeleteTextures(1, &texture_);
    texture_ = MakeTexture(GL_RGBA8, GL_LINEAR, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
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

void RenderTarget::CopyTurnedOver(GLuint framebuffer, glm::ivec2 corner) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, size_.y, size_.x, 0, corner.x, corner.y, corner.x + size_.x, corner.y + size_.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace qv
