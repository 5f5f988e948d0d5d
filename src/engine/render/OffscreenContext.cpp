/*
 * Makes an OpenGL ES 3 context without a window or surface, through EGL's surfaceless platform,
 * and binds it to the calling thread.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"

namespace qv {

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // The display is the whole process's, and other threads may have contexts on it: it is never terminated.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLContext context = EGL_NO_CONTEXT;
  if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    return std::unique_ptr<OffscreenContext>(new OffscreenContext(display, context));
  }
  // The error is read before the context is destroyed, since a further EGL call would replace it.
  Log::Error("OpenGL ES 3 is not available (EGL error {:#x})", eglGetError());
  if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
  return nullptr;
}

OffscreenContext::~OffscreenContext() {
  // Unbinds first, because EGL puts off destroying a context while it is current. The check covers
  // the calling thread alone.
  if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace qv
