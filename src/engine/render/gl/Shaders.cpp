/*
 * Builds GL programs on demand and sets their uniforms before a draw. Use turns a draw state into
 * a Variant, looks it up in a map and has Build compile it on a miss, so that each combination of
 * switches is compiled once and then only bound. The switches reach the fragment shader as macros.
 * Smoothing has a program of its own, built at its first use, which shares the vertex shader. GL
 * calls run throughout, the destructor included, so the context must be current for all of them.
 */
#include "engine/render/gl/Shaders.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Log.h"

namespace qv {
namespace {

// Positions are passed on as they were before projection, since the soft rectangle and the mask
// are given in that same space. The two mask rows are an affine map into the mask's own space,
// with its centre at 0: a row X of (1, 0, -100) puts x = 130 at 30. Smoothing leaves the rows at
// GL's initial 0 and reads none of these outputs.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 shading;
uniform mat4 viewProjection;
uniform vec3 maskRowX;
uniform vec3 maskRowY;
out vec2 vUv;
out vec4 vColor;
out vec2 vShading;
out vec2 vCanvas;
out vec2 vMask;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vUv = uv;
  vColor = color;
  vShading = shading;
  vCanvas = position.xy;
  vMask = vec2(dot(maskRowX, vec3(position.xy, 1.0)), dot(maskRowY, vec3(position.xy, 1.0)));
}
)";

// DISTANCE_FIELD wins over MIPMAPPED, and that over TEXTURED. The shading pair is threshold and
// slope for a distance field: with 0.5 and 8, a sample of 0.5 covers half and 0.5625 all. Under
// TOON it is light and shadow strength. Fades scale all four channels, as premultiplied colour
// needs. The mask is a rounded box with an edge one unit wide: at half size 10 and radius 4, the
// point (10, 0) gets 0.5, and the corner (10, 10) gets 4.5 - 5.66, clamped to 0.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D maskPicture;
uniform vec4 softRect;
uniform vec2 softSlope;
uniform vec4 maskShape;  // Half the size, the corner radius, and 1 when inverted.
uniform vec4 maskUv;
in vec2 vUv;
in vec4 vColor;
in vec2 vShading;
in vec2 vCanvas;
in vec2 vMask;
out vec4 result;

// Keeps the larger mip level until it is shown at less than half its size.
const float kMipBias = -0.6;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
// Greyed things are also dimmed and cooled, so that they sink into a dark scene.
const vec3 kGreyTint = vec3(0.68, 0.65, 0.82);
const vec3 kShadowTint = vec3(0.8, 0.72, 0.88);
const float kShadowStart = 0.08;
const float kShadowSharpness = 9.0;

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

void main() {
  vec4 color = vColor;
#if DISTANCE_FIELD
  color *= Saturate((texture(picture, vUv).r - vShading.x) * vShading.y + 0.5);
#elif MIPMAPPED
  color *= texture(picture, vUv, kMipBias);
#elif TEXTURED
  color *= texture(picture, vUv);
#endif
#if GREY
  color.rgb = dot(color.rgb, kLuminance) * kGreyTint;
#elif TOON
  color.rgb *= mix(vec3(1.0), kShadowTint, Saturate((kShadowStart - vShading.x) * kShadowSharpness) * vShading.y);
#endif
#if SOFT
  vec2 inside = clamp(min(vCanvas - softRect.xy, softRect.zw - vCanvas) * softSlope, 0.0, 1.0);
  color *= inside.x * inside.y;
#endif
#if MASKED
  vec2 beyond = abs(vMask) - maskShape.xy + maskShape.z;
  float cover = Saturate(0.5 + maskShape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0));
#if PICTURE_MASK
  cover *= texture(maskPicture, mix(maskUv.xy, maskUv.zw, vMask / maskShape.xy * 0.5 + 0.5), kMipBias).a;
#endif
  color *= abs(maskShape.w - cover);
#endif
  result = color;
}
)";

// The strides add up to distances of 1, 3 and 7 pixels. With ends at 1 and 7, the shift is 0.5 -
// 1/8 = 0.375; with none found either way it is 0.5 - 7/14 = 0, so a long straight edge stays
// sharp. The contrast needed is 0.04 until the brightest neighbour passes 0.32, then an eighth of
// it. A bright line one pixel thin on black has a lone value of 0.5 and so a shift of at least
// 0.125. More strides need a larger Shaders::kSmoothingReach.
constexpr const char* kSmoothingShader = R"(
precision highp float;
uniform sampler2D picture;
out vec4 result;

// A pixel is left as it is below this contrast with its neighbours, relative to the brightest of them, or at all.
const float kRelativeContrast = 0.125;
const float kLeastContrast = 0.04;
// The steps along an edge, in pixels, as far as Shaders::kSmoothingReach.
const int kSteps = 3;
const int kStrides[kSteps] = int[kSteps](1, 2, 4);

float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

// Every read is of whole texels: in software a filtered read costs several of them, and each one here lies halfway
// between two rows or exactly on one, where filtering gives their mean or the texel itself.
vec4 At(ivec2 pixel, ivec2 offset, ivec2 last) { return texelFetch(picture, clamp(pixel + offset, ivec2(0), last), 0); }
float LumaAt(ivec2 pixel, ivec2 offset, ivec2 last) { return Luma(At(pixel, offset, last)); }

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(picture, 0) - 1;
  vec4 centre = texelFetch(picture, pixel, 0);
  vec4 northColor = At(pixel, ivec2(0, 1), last);
  vec4 southColor = At(pixel, ivec2(0, -1), last);
  vec4 eastColor = At(pixel, ivec2(1, 0), last);
  vec4 westColor = At(pixel, ivec2(-1, 0), last);
  float middle = Luma(centre);
  float north = Luma(northColor);
  float south = Luma(southColor);
  float east = Luma(eastColor);
  float west = Luma(westColor);
  float brightest = max(max(max(north, south), max(east, west)), middle);
  float contrast = brightest - min(min(min(north, south), min(east, west)), middle);
  result = centre;
  if (contrast < max(kLeastContrast, brightest * kRelativeContrast)) return;

  // An edge that runs along x changes most across it, along y, in this column and beside it: the corner of a step
  // is told from a turn of the edge so.
  float northEast = LumaAt(pixel, ivec2(1, 1), last);
  float northWest = LumaAt(pixel, ivec2(-1, 1), last);
  float southEast = LumaAt(pixel, ivec2(1, -1), last);
  float southWest = LumaAt(pixel, ivec2(-1, -1), last);
  float changeAcrossY = abs(northWest + southWest - 2.0 * west) + 2.0 * abs(north + south - 2.0 * middle) +
                        abs(northEast + southEast - 2.0 * east);
  float changeAcrossX = abs(northWest + northEast - 2.0 * north) + 2.0 * abs(west + east - 2.0 * middle) +
                        abs(southWest + southEast - 2.0 * south);
  bool runsAlongX = changeAcrossY >= changeAcrossX;
  // The pixel is pulled towards the side of the larger step.
  float before = runsAlongX ? south : west;
  float after = runsAlongX ? north : east;
  bool isAfter = abs(after - middle) >= abs(before - middle);
  float across = isAfter ? after : before;
  vec4 acrossColor = runsAlongX ? (isAfter ? northColor : southColor) : (isAfter ? eastColor : westColor);
  ivec2 normal = (runsAlongX ? ivec2(0, 1) : ivec2(1, 0)) * (isAfter ? 1 : -1);
  ivec2 along = runsAlongX ? ivec2(1, 0) : ivec2(0, 1);

  // Halfway between the rows on either side of the edge, the picture is their mean, until the edge steps away:
  // there its run ends.
  float edgeLuma = 0.5 * (middle + across);
  float tolerance = 0.25 * abs(across - middle);
  int ahead = 0, behind = 0;
  float aheadLuma = edgeLuma, behindLuma = edgeLuma;
  bool isAheadDone = false, isBehindDone = false;
  for (int i = 0; i < kSteps; ++i) {
    // Every step is read, as software shades all pixels of a block alike; a finished side only stops counting.
    int stride = kStrides[i];
    ivec2 aheadAt = along * (ahead + stride);
    ivec2 behindAt = along * -(behind + stride);
    float aheadRead = 0.5 * (LumaAt(pixel, aheadAt, last) + LumaAt(pixel, aheadAt + normal, last));
    float behindRead = 0.5 * (LumaAt(pixel, behindAt, last) + LumaAt(pixel, behindAt + normal, last));
    if (!isAheadDone) {
      ahead += stride;
      aheadLuma = aheadRead;
      isAheadDone = abs(aheadLuma - edgeLuma) >= tolerance;
    }
    if (!isBehindDone) {
      behind += stride;
      behindLuma = behindRead;
      isBehindDone = abs(behindLuma - edgeLuma) >= tolerance;
    }
  }
  // Only a pixel on the side towards which the nearer end steps is pulled across, the more the nearer it is.
  float endLuma = ahead < behind ? aheadLuma : behindLuma;
  bool isStepHere = (endLuma < edgeLuma) != (middle < edgeLuma);
  float shift = isStepHere ? 0.5 - float(min(ahead, behind)) / float(ahead + behind) : 0.0;
  // A line a pixel thin, unlike all around it, is softened whatever its run.
  float lone = clamp(abs((north + south + east + west) * 0.25 - middle) / contrast, 0.0, 1.0);
  shift = max(shift, lone * lone * 0.5);
  result = mix(centre, acrossColor, shift);
})";

/// Stands in for no softness on one axis.
constexpr float kHardEdge = 0.01f;

// The header goes in as the first of two strings, because GLSL ES accepts the version line only at
// the very start and each body begins with a line break. A failed compile is logged, not returned.
void Attach(GLuint program, GLenum stage, const std::string& header, const char* body) {
  const GLuint shader = glCreateShader(stage);
  const char* sources[] = {header.c_str(), body};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char reason[512] = {};
    glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
    Log::Error("A shader does not compile: {}", reason);
  }
  glAttachShader(program, shader);
  // This only marks the shader for deletion: being attached, it lives as long as the program.
  glDeleteShader(shader);
}

}  // namespace

// If smoothing was never used its name is 0, which GL ignores here.
Shaders::~Shaders() {
  for (const auto& [variant, program] : programs_) glDeleteProgram(program.name);
  glDeleteProgram(smoothing_);
}

void Shaders::UseSmoothing(const Mat4& viewProjection) {
  if (!smoothing_) {
    // No macros are needed, as neither of these two bodies tests one.
    const std::string header = "#version 300 es\n";
    smoothing_ = glCreateProgram();
    Attach(smoothing_, GL_VERTEX_SHADER, header, kVertexShader);
    Attach(smoothing_, GL_FRAGMENT_SHADER, header, kSmoothingShader);
    glLinkProgram(smoothing_);
  }
  glUseProgram(smoothing_);
  // The sampler is never set: it starts at 0, which is the index of kPictureUnit.
  glUniformMatrix4fv(glGetUniformLocation(smoothing_, "viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
}

// Uniforms belong to the program and keep their last values, so whatever the variant reads is set
// again on every call. A new switch has to be added to Variant as well as to the header in Build,
// or two different states would share one program.
void Shaders::Use(const DrawState& state, const Mat4& viewProjection, bool isMipmapped) {
  const Clip& clip = state.clip;
  // A view is sampled like a texture, so it counts as one.
  const Variant variant{state.shading, state.texture || state.view != DrawState::kNoView, isMipmapped, clip.IsSoft(),
                        clip.mask};
  auto found = programs_.find(variant);
  if (found == programs_.end()) found = programs_.emplace(variant, Build(variant)).first;
  const Program& program = found->second;

  glUseProgram(program.name);
  // glm stores matrices by columns, as GL reads them, hence no transposing.
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  if (variant.soft) {
    glUniform4f(program.softRect, clip.softRect.min.x, clip.softRect.min.y, clip.softRect.max.x, clip.softRect.max.y);
    // The slope is the inverse of the softness: at 20, a point 5 units inside the edge keeps 0.25
    // of its colour. A softness of 0 becomes 0.01, which avoids dividing by zero and leaves a ramp
    // too narrow to see.
    glUniform2fv(program.softSlope, 1, glm::value_ptr(1.0f / glm::max(clip.softness, kHardEdge)));
  }
  if (variant.mask != Clip::Mask::None) {
    glUniform3fv(program.maskRowX, 1, glm::value_ptr(clip.maskRowX));
    glUniform3fv(program.maskRowY, 1, glm::value_ptr(clip.maskRowY));
    glUniform4f(program.maskShape, clip.maskHalfSize.x, clip.maskHalfSize.y, clip.maskRadius, clip.inverted ? 1 : 0);
    // Only a picture mask reads this; elsewhere its location is -1, which GL ignores.
    glUniform4fv(program.maskUv, 1, glm::value_ptr(clip.maskUv));
  }
}

Shaders::Program Shaders::Build(const Variant& variant) {
  std::string header = "#version 300 es\n";
  // Switches that are off are defined too, as 0, because GLSL ES rejects an undefined name in #if.
  // The d format writes a bool as 0 or 1 instead of a word.
  const auto define = [&](const char* name, bool on) { header += fmt::format("#define {} {:d}\n", name, on); };
  define("TEXTURED", variant.textured);
  define("MIPMAPPED", variant.mipmapped);
  define("DISTANCE_FIELD", variant.shading == Shading::DistanceField);
  define("GREY", variant.shading == Shading::Grey);
  define("TOON", variant.shading == Shading::Toon);
  define("SOFT", variant.soft);
  define("MASKED", variant.mask != Clip::Mask::None);
  define("PICTURE_MASK", variant.mask == Clip::Mask::Picture);

  const GLuint name = glCreateProgram();
  Attach(name, GL_VERTEX_SHADER, header, kVertexShader);
  Attach(name, GL_FRAGMENT_SHADER, header, kFragmentShader);
  glLinkProgram(name);
  // glUniform1i acts on the program in use, so it must be bound first.
  glUseProgram(name);
  const auto uniform = [&](const char* uniformName) { return glGetUniformLocation(name, uniformName); };
  // A sampler takes the index of a unit, here 1, not its GL_TEXTURE name.
  glUniform1i(uniform("maskPicture"), kMaskUnit - GL_TEXTURE0);
  // The order must follow Program's members: the locations share one type, so a swap would still
  // compile.
  return {name,
          uniform("viewProjection"),
          uniform("softRect"),
          uniform("softSlope"),
          uniform("maskRowX"),
          uniform("maskRowY"),
          uniform("maskShape"),
          uniform("maskUv")};
}

}  // namespace qv
