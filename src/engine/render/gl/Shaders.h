#pragma once

#include <GLES3/gl3.h>

#include <map>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace qv {

/// One shader in many variants, each doing only what its draw state needs: in software every instruction counts.
class Shaders {
 public:
  static constexpr GLenum kPictureUnit = GL_TEXTURE0;
  static constexpr GLenum kMaskUnit = GL_TEXTURE1;
  static constexpr GLenum kDepthUnit = GL_TEXTURE2;

  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  void Use(const DrawState& state, const Mat4& viewProjection);
  /// Copies the pixels of the picture on `kPictureUnit`, of the size of the buffer drawn into, and with `copiesDepth`
  /// the depth on `kDepthUnit` too.
  void UseCopy(const Mat4& viewProjection, bool copiesDepth);

 private:
  struct Variant {
    Shading shading;
    bool textured;
    bool soft;
    Clip::Mask mask;

    auto operator<=>(const Variant&) const = default;
  };
  struct Program {
    GLuint name;
    GLint viewProjection, softRect, softSlope, maskRowX, maskRowY, maskShape, maskUv;
  };

  static Program Build(const Variant& variant);

  std::map<Variant, Program> programs_;
  std::map<bool, GLuint> copies_;
};

}  // namespace qv
