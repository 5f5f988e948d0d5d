#pragma once

#include <memory>

namespace qv {

/// An OpenGL ES 3 context that needs no display, current on the thread that made it while it lives.
class OffscreenContext {
 public:
  /// Null, with the reason logged, when the machine has no usable GL.
  static std::unique_ptr<OffscreenContext> Create();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  OffscreenContext(void* display, void* context) : display_(display), context_(context) {}

  void* display_;
  void* context_;
};

}  // namespace qv
