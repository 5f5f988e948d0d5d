#include "engine/render/gl/RenderTarget.h"

#include <string_view>
#include <thread>

namespace qv {
namespace {

constexpr int kSamples = 4;
/// In software, multisampling doubles the cost of a scene: a core manages about this many pixels at 60 frames a second.
constexpr unsigned kMultisampledPixelsPerCore = 140'000;

int SamplesFor(glm::ivec2 size) {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool isSoftware = name && std::string_view(name).starts_with("llvmpipe");
  const unsigned affordable = kMultisampledPixelsPerCore * std::thread::hardware_concurrency();
  return isSoftware && static_cast<unsigned>(size.x * size.y) > affordable ? 0 : kSamples;
}

void AttachMultisampled(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesFor(size), format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

RenderTarget::RenderTarget(Kind kind, glm::ivec2 size) : kind_(kind), size_(size) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (kind == Kind::Scene) {
    glGenRenderbuffers(2, renderbuffers_);
    AttachMultisampled(renderbuffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachMultisampled(renderbuffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    return;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  glDeleteRenderbuffers(2, renderbuffers_);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size_.x, corner.y + size_.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace qv
