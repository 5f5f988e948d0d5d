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
  /// How far from its area the smoothing reads the picture, in pixels.
  static constexpr float kSmoothingReach = 9;

  Shaders() = default;
  ~Shaders();
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;

  /// `isMipmapped` when the texture is shown small enough to need its smaller levels.
  void Use(const DrawState& state, const Mat4& viewProjection, bool isMipmapped);
  /// Draws the picture on `kPictureUnit`, of the size of the buffer drawn into, with its edges smoothed: where the
  /// colour steps, a pixel takes some of its neighbour's across the edge, the more the nearer it lies to the end of the
  /// step, as if it were partly covered.
  void UseSmoothing(const Mat4& viewProjection);

 private:
  struct Variant {
    Shading shading;
    bool textured;
    bool mipmapped;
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
  GLuint smoothing_ = 0;
};

}  // namespace qv
