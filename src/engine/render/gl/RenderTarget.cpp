#include "engine/render/gl/RenderTarget.h"

#include <string_view>
#include <thread>

namespace qv {
namespace {

constexpr int kSamples = 4;
/// In software, multisampling doubles the cost of a scene: a core manages about this many pixels at 60 frames a second.
constexpr unsigned kMultisampledPixelsPerCore = 140'000;

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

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

bool RenderTarget::CanMultisample(glm::ivec2 size) {
  static const unsigned affordable = kMultisampledPixelsPerCore * std::thread::hardware_concurrency();
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool isSoftware = name && std::string_view(name).starts_with("llvmpipe");
  return !isSoftware || static_cast<unsigned>(size.x * size.y) <= affordable;
}

RenderTarget::RenderTarget(Kind kind, glm::ivec2 size) : kind_(kind), size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (kind == Kind::Multisampled) {
    glGenRenderbuffers(2, renderbuffers_);
    Attach(renderbuffers_[0], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
    Attach(renderbuffers_[1], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    return;
  }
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
  glDeleteRenderbuffers(2, renderbuffers_);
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
