#include "engine/render/gl/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <ranges>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/render/SmoothedAreas.h"
#include "engine/render/Texture.h"

namespace qv {
namespace {

constexpr GLuint kWindow = 0;
/// How many buffers that the last frame did not use are kept: a new one can cost as much as a frame.
constexpr std::size_t kExtraTargets = 3;
/// How far an outline is pushed behind its mesh, in steps of depth and of the slope over a pixel.
constexpr float kYieldingOffset = 1;
/// How often a camera that changes from frame to frame is recorded, to tell when it stops.
constexpr int kRecordingPeriod = 8;
/// Up to this many texels to a pixel, the shader's bias keeps a texture's full size (to 2 to the power 1.1), so that
/// only that level need be sampled: a step that costs less than choosing one for every few pixels. The interface is
/// drawn at half the size of its pictures on a window of half the canvas.
constexpr float kMostTexelsAtFullSize = 2.05f;
/// A triangle narrower than this share of its longest side does not tell how a picture is stretched over it.
constexpr float kLeastWidthOfTriangle = 0.05f;
/// In software, a core smooths the edges of about this many pixels of a scene at 60 frames a second, beside its share
/// of the rest.
constexpr unsigned kSmoothedPixelsPerCore = 140'000;

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& data) {
  glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

Vec2 ToPixels(const Pass& pass, Vec2 point) {
  const Vec2 unit = Vec2{pass.viewProjection * Vec4{point, 0, 1}} / 2.0f + 0.5f;
  return pass.viewport.min + unit * pass.viewport.Size();
}

/// Whether the pass's first draw call paints every pixel of `area` and lets nothing through, so that clearing the
/// area before it would change nothing: one opaque rectangle over it, as a backdrop is.
bool PaintsOver(const Geometry& geometry, const Pass& pass, const Rect& area) {
  constexpr std::uint32_t kQuadIndices = 6;
  constexpr float kSlack = 0.01f;
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
  };
  if (pass.batches.empty() || !holds(pass.viewport, area)) return false;
  const Batch& first = pass.batches.front();
  if (first.state.blends || first.state.cullBack || first.indexCount != kQuadIndices) return false;
  std::array<Vec2, kQuadIndices> corners;
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (std::uint32_t i = 0; i < kQuadIndices; ++i) {
    const Vec4 clip = pass.viewProjection * Vec4{geometry.vertices[geometry.indices[first.firstIndex + i]].position, 1};
    // Cut by the near or the far plane, it may leave a gap.
    if (clip.w <= 0 || std::abs(clip.z) > clip.w) return false;
    corners[i] = pass.viewport.min + (Vec2{clip} / clip.w / 2.0f + 0.5f) * pass.viewport.Size();
    bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
  }
  // Two triangles that fill their bounds between them, with every corner on a corner of it.
  const auto isOnCorner = [&](Vec2 point) {
    const Vec2 off = glm::min(glm::abs(point - bounds.min), glm::abs(point - bounds.max));
    return off.x < kSlack && off.y < kSlack;
  };
  const auto area2 = [&](int i) {
    const Vec2 a = corners[i + 1] - corners[i], b = corners[i + 2] - corners[i];
    return std::abs(a.x * b.y - a.y * b.x);
  };
  const Vec2 size = bounds.Size();
  return std::ranges::all_of(corners, isOnCorner) && std::abs(area2(0) + area2(3) - 2 * size.x * size.y) < kSlack &&
         holds(bounds, area);
}

/// A camera that shows no view draws the same pixels and depth over the same ones whenever its calls are the same, so
/// that it can be kept.
bool CanBeKept(const Pass& pass) {
  return std::ranges::none_of(pass.batches, [](const Batch& batch) { return batch.state.view != DrawState::kNoView; });
}

void DescribeVertices() {
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, shading));
}

/// False for a picture too large for a machine that draws in software.
bool CanSmooth(glm::ivec2 size) {
  static const unsigned affordable = kSmoothedPixelsPerCore * std::thread::hardware_concurrency();
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool isSoftware = name && std::string_view(name).starts_with("llvmpipe");
  return !isSoftware || static_cast<unsigned>(size.x * size.y) <= affordable;
}

/// The areas of the passes to smooth within `picture`, none when the picture is too large for it.
SmoothedAreas AreasToSmooth(const Geometry& geometry, std::span<const Pass> passes, const Rect& picture) {
  return CanSmooth(glm::ivec2{picture.max}) ? FindSmoothedAreas(geometry, passes, picture.max) : SmoothedAreas{};
}

/// Whether some triangle of the call shows its texture at more than `kMostTexelsAtFullSize` to a pixel.
bool NeedsSmallerLevels(const Geometry& geometry, const Batch& batch, const Pass& pass, const Texture& texture) {
  const Vec2 texels{texture.Width(), texture.Height()};
  const Vec2 halfViewport = pass.viewport.Size() * 0.5f;
  for (std::uint32_t first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
    std::array<Vec2, 3> pixels;
    std::array<Vec2, 3> uvs;
    float nearest = INFINITY;
    float farthest = 0;
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = geometry.vertices[geometry.indices[first + corner]];
      const Vec4 clip = pass.viewProjection * Vec4{vertex.position, 1};
      if (clip.w <= 0) return true;
      pixels[corner] = Vec2{clip} / clip.w * halfViewport;
      uvs[corner] = vertex.uv * texels;
      nearest = std::min(nearest, clip.w);
      farthest = std::max(farthest, clip.w);
    }
    const Vec2 a = pixels[1] - pixels[0];
    const Vec2 b = pixels[2] - pixels[0];
    const float area = a.x * b.y - a.y * b.x;
    // Edge on, it covers no pixel; and across a sliver, as a picture's outline can leave, the slightest bend of the
    // perspective reads as a great stretch. Its wider neighbours tell the same picture better.
    const float longest = std::max({glm::dot(a, a), glm::dot(b, b), glm::dot(b - a, b - a)});
    if (std::abs(area) < std::max(1e-6f, kLeastWidthOfTriangle * longest)) continue;
    const Vec2 ta = uvs[1] - uvs[0];
    const Vec2 tb = uvs[2] - uvs[0];
    // The texels crossed in a step of a pixel along x and along y.
    const Vec2 perX = (ta * b.y - tb * a.y) / area;
    const Vec2 perY = (tb * a.x - ta * b.x) / area;
    // Its far end shows the texture smaller than its middle, by up to the square of how much farther it is.
    const float slant = farthest / nearest;
    if (std::max(glm::length(perX), glm::length(perY)) * slant * slant > kMostTexelsAtFullSize) return true;
  }
  return false;
}

/// The two triangles of each area.
std::vector<Vertex> CornersOf(std::span<const Rect> areas) {
  std::vector<Vertex> corners;
  for (const Rect& area : areas) {
    for (const Vec2& corner :
         {area.min, Vec2{area.max.x, area.min.y}, area.max, area.min, area.max, Vec2{area.min.x, area.max.y}}) {
      corners.push_back({.position = {corner, 0}});
    }
  }
  return corners;
}

}  // namespace

Rasterizer::Rasterizer() {
  glGenVertexArrays(1, &layerArray_);
  glGenBuffers(1, &layerBuffer_);
  glBindVertexArray(layerArray_);
  glBindBuffer(GL_ARRAY_BUFFER, layerBuffer_);
  DescribeVertices();

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeVertices();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(kYieldingOffset, kYieldingOffset);
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  glGenSamplers(1, &fullSizeSampler_);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glSamplerParameteri(fullSizeSampler_, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glSamplerParameteri(fullSizeSampler_, wrap, GL_CLAMP_TO_EDGE);
  }
}

Rasterizer::~Rasterizer() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &layerArray_);
  glDeleteBuffers(1, &layerBuffer_);
  glDeleteSamplers(1, &fullSizeSampler_);
}

void Rasterizer::Draw(const Frame& frame, std::span<const Rect> onlyWithin) {
  geometry_ = &frame.geometry;
  textures_.DropDestroyed();
  RetireTargets(frame.size);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Fill(GL_ARRAY_BUFFER, frame.geometry.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, frame.geometry.indices);

  // Taken first, so that no view takes the last picture.
  RenderTarget* lastPicture = onlyWithin.empty() ? nullptr : TakeLastPicture(frame.size);
  views_.clear();
  HoldRowsDown(false);
  for (const Pass& view : frame.views) {
    views_.push_back(&TakeTarget(view.viewport.Size()));
    limit_ = {{0, 0}, views_.back()->Size()};
    DrawScene(frame.geometry, {&view, 1}, kClear, *views_.back(), AreasToSmooth(frame.geometry, {&view, 1}, limit_));
  }
  picture_ = lastPicture ? lastPicture : &TakeTarget(frame.size);
  HoldRowsDown(true, frame.size.y);
  const std::size_t stillCount = KeepStillCameras(frame);
  const Rect whole{{0, 0}, frame.size};
  // Found once for all the areas drawn.
  const SmoothedAreas smoothed = AreasToSmooth(frame.geometry, std::span(frame.cameras).subspan(stillCount), whole);
  for (const Rect& area : lastPicture ? onlyWithin : std::span(&whole, 1)) {
    limit_ = area;
    DrawScene(frame.geometry, frame.cameras, frame.background, *picture_, smoothed, stillCount);
    DrawInterface(frame.interface);
  }
}

std::size_t Rasterizer::KeepStillCameras(const Frame& frame) {
  // Something is drawn over a kept layer, or it would be the whole frame, which is not drawn again when still.
  std::size_t count = 0;
  while (count + 1 < frame.cameras.size() && CanBeKept(frame.cameras[count])) ++count;
  // A frame without such cameras, as a menu over everything is, leaves the layer for the next one that has them.
  if (count == 0) return 0;
  const std::span<const Pass> cameras = std::span(frame.cameras).first(count);
  const std::size_t alike = frame.background == stillBackground_ ? still_.CountAlike(frame.geometry, cameras) : 0;
  // A camera is kept from the second frame that draws it alike. One that keeps changing, as a stage of dancers does, is
  // recorded again only every few frames, as the copy costs, and those after it cannot be kept while it stands before.
  const std::size_t changed = alike < count ? alike : SIZE_MAX;
  if (alike < count) {
    const bool isRestless = changed == lastChanged_ && ++unrecordedFrames_ < kRecordingPeriod;
    still_.Record(frame.geometry, isRestless ? cameras.first(alike) : cameras, alike);
    if (!isRestless) unrecordedFrames_ = 0;
  }
  lastChanged_ = changed;
  stillBackground_ = frame.background;
  const bool isResized = !stillLayer_ || stillLayer_->Size() != frame.size;
  if (alike != stillCount_ || isResized) {
    stillCount_ = alike;
    if (alike == 0) return 0;
    if (isResized) stillLayer_ = std::make_unique<RenderTarget>(frame.size);
    limit_ = {{0, 0}, frame.size};
    // Its depth is copied where its cameras drew nothing too.
    Begin(stillLayer_->Framebuffer());
    ClearDepth();
    const std::span<const Pass> kept = cameras.first(alike);
    DrawScene(frame.geometry, kept, frame.background, *stillLayer_, AreasToSmooth(frame.geometry, kept, limit_));
  }
  return alike;
}

RenderTarget* Rasterizer::TakeLastPicture(glm::ivec2 size) {
  const auto last = std::ranges::find_if(spareTargets_, [&](const auto& target) { return target.get() == picture_; });
  if (last == spareTargets_.end() || (*last)->Size() != size) return nullptr;
  return targets_.emplace_back(std::move(*last)).get();
}

void Rasterizer::HoldRowsDown(bool rowsDown, int height) {
  rowsDownHeight_ = rowsDown ? height : 0;
  // Upside down, a triangle turns the other way round.
  glFrontFace(rowsDown ? GL_CCW : GL_CW);
}

Rect Rasterizer::InBuffer(const Rect& pixels) const {
  if (rowsDownHeight_ == 0) return pixels;
  const auto height = static_cast<float>(rowsDownHeight_);
  return {{pixels.min.x, height - pixels.max.y}, {pixels.max.x, height - pixels.min.y}};
}

Mat4 Rasterizer::InBuffer(const Mat4& viewProjection) const {
  return rowsDownHeight_ == 0 ? viewProjection : glm::scale(Mat4{1}, {1, -1, 1}) * viewProjection;
}

void Rasterizer::SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) const {
  const Rect area = InBuffer(pixels);
  const glm::ivec2 min{glm::round(area.min)};
  const glm::ivec2 size = glm::max(glm::ivec2{glm::round(area.max)} - min, 0);
  set(min.x, min.y, size.x, size.y);
}

void Rasterizer::Begin(GLuint framebuffer) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Confine(limit_);
}

void Rasterizer::Confine(const Rect& pixels) const {
  glEnable(GL_SCISSOR_TEST);
  SetArea(glScissor, pixels.Intersection(limit_));
}

void Rasterizer::RetireTargets(glm::ivec2 frameSize) {
  const bool isResized = picture_ && picture_->Size() != frameSize;
  std::erase(spareTargets_, nullptr);
  spareTargets_.insert(spareTargets_.begin(), std::move_iterator(targets_.begin()), std::move_iterator(targets_.end()));
  spareTargets_.resize(isResized ? 0 : std::min(spareTargets_.size(), targets_.size() + kExtraTargets));
  targets_.clear();
}

RenderTarget& Rasterizer::TakeTarget(glm::ivec2 size) {
  size = glm::max(size, 1);
  const auto spare =
      std::ranges::find_if(spareTargets_, [&](const auto& target) { return target && target->Size() == size; });
  return *targets_.emplace_back(spare != spareTargets_.end() ? std::move(*spare)
                                                             : std::make_unique<RenderTarget>(size));
}

void Rasterizer::DrawScene(const Geometry& geometry, std::span<const Pass> passes, Color background,
                           const RenderTarget& picture, const SmoothedAreas& smoothed, std::size_t stillCount) {
  const Rect whole{{0, 0}, picture.Size()};
  const Rect drawn = whole.Intersection(limit_);
  const std::span<const Pass> moving = passes.subspan(stillCount);
  const auto keepsDepth = [](const Pass& pass) { return !pass.clearsDepth; };
  std::vector<Rect> areas;
  for (const Rect& area : smoothed.areas) {
    if (area.Overlaps(drawn)) areas.push_back(area.Intersection(drawn));
  }
  const std::span<const Pass> smoothedPasses = moving.first(areas.empty() ? 0 : smoothed.passCount);

  // What the cameras before see is there already, their depth too where a later camera hides behind it.
  Rect hidingArea{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Pass& pass : moving | std::views::filter(keepsDepth)) {
    hidingArea = hidingArea.Including(pass.viewport);
  }
  hidingArea = Rect{glm::floor(hidingArea.min), glm::ceil(hidingArea.max)}.Intersection(drawn);
  const bool needsDepth = !hidingArea.IsEmpty();
  if (stillCount > 0) {
    stillLayer_->CopyTo(picture.Framebuffer(), InBuffer(drawn));
    if (needsDepth) stillLayer_->CopyTo(picture.Framebuffer(), InBuffer(hidingArea), {0, 0}, GL_DEPTH_BUFFER_BIT);
  }
  Begin(picture.Framebuffer());
  const bool isPaintedOver = !moving.empty() && PaintsOver(geometry, moving.front(), drawn);
  if (stillCount == 0 && !isPaintedOver) ClearColor(background);
  if (stillCount == 0 && needsDepth) ClearDepth();
  if (smoothedPasses.empty()) {
    for (const Pass& pass : moving) DrawPass(pass, whole);
    return;
  }

  // The last smoothed pass's see-through parts bring their own soft edges: drawn after the smoothing, they stay as
  // sharp as they are.
  const Pass& last = smoothedPasses.back();
  const auto isSmoothed = [](const Batch& batch) { return batch.state.writesDepth || batch.state.yields; };
  const auto lastSmoothed = std::ranges::find_if(last.batches.rbegin(), last.batches.rend(), isSmoothed);
  const std::span<const Batch> seeThrough(lastSmoothed.base(), last.batches.end());
  for (const Pass& pass : smoothedPasses) {
    DrawPass(pass, whole, &pass == &last ? last.batches.size() - seeThrough.size() : SIZE_MAX);
  }
  SmoothEdges(picture, areas);
  DrawBatches(last, whole, seeThrough);
  for (const Pass& pass : moving.subspan(smoothedPasses.size())) DrawPass(pass, whole);
}

void Rasterizer::DrawPass(const Pass& pass, const Rect& area, std::size_t batchCount) {
  if (!pass.viewport.Overlaps(area)) return;
  SetArea(glViewport, pass.viewport);
  Confine(pass.viewport.Intersection(area));
  if (pass.clearColor) ClearColor(*pass.clearColor);

  const auto writesDepth = [](const Batch& batch) { return batch.state.writesDepth; };
  const bool drawsOpaque = std::ranges::any_of(pass.batches, writesDepth);
  if (drawsOpaque && pass.clearsDepth) ClearDepth();
  const bool usesDepth = drawsOpaque || !pass.clearsDepth;
  for (const Batch& batch : std::span(pass.batches).first(std::min(batchCount, pass.batches.size()))) {
    Enable(GL_DEPTH_TEST, usesDepth && batch.state.testsDepth);
    DrawBatch(batch, pass);
  }
}

void Rasterizer::DrawBatches(const Pass& pass, const Rect& area, std::span<const Batch> batches) {
  if (batches.empty() || !pass.viewport.Overlaps(area)) return;
  SetArea(glViewport, pass.viewport);
  Confine(pass.viewport.Intersection(area));
  for (const Batch& batch : batches) {
    Enable(GL_DEPTH_TEST, batch.state.testsDepth);
    DrawBatch(batch, pass);
  }
}

void Rasterizer::DrawInterface(const Pass& pass) {
  Begin(picture_->Framebuffer());
  glDisable(GL_DEPTH_TEST);
  SetArea(glViewport, pass.viewport);
  for (const Batch& batch : pass.batches) {
    Confine({ToPixels(pass, batch.state.clip.rect.min), ToPixels(pass, batch.state.clip.rect.max)});
    DrawBatch(batch, pass);
  }
}

void Rasterizer::SmoothEdges(const RenderTarget& picture, std::span<const Rect> areas) {
  // Smoothed from a copy, as a buffer cannot be read while it is drawn into.
  const Rect whole{{0, 0}, picture.Size()};
  const RenderTarget& copy = TakeTarget(picture.Size());
  // One copy around them all: the areas are many small ones, and a copy costs less than a call.
  Rect around{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Rect& area : areas) around = around.Including(area);
  picture.CopyTo(
      copy.Framebuffer(),
      InBuffer(Rect{around.min - Shaders::kSmoothingReach, around.max + Shaders::kSmoothingReach}.Intersection(whole)));
  glBindVertexArray(layerArray_);
  glBindBuffer(GL_ARRAY_BUFFER, layerBuffer_);
  const std::vector<Vertex> corners = CornersOf(areas);
  Fill(GL_ARRAY_BUFFER, corners);

  Begin(picture.Framebuffer());
  SetArea(glViewport, whole);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Pixels to the buffer's corners.
  const Vec2 size = whole.Size();
  shaders_.UseSmoothing(
      InBuffer(glm::translate(Mat4{1}, {-1, -1, 0}) * glm::scale(Mat4{1}, {2 / size.x, 2 / size.y, 1})));
  glBindTexture(GL_TEXTURE_2D, copy.ColorTexture());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

void Rasterizer::DrawBatch(const Batch& batch, const Pass& pass) {
  const DrawState& state = batch.state;
  if (state.clip.maskTexture) {
    glActiveTexture(Shaders::kMaskUnit);
    textures_.Bind(*state.clip.maskTexture);
    glActiveTexture(Shaders::kPictureUnit);
  }
  if (state.texture) textures_.Bind(*state.texture);
  if (state.view != DrawState::kNoView) glBindTexture(GL_TEXTURE_2D, views_[state.view]->ColorTexture());
  Enable(GL_BLEND, state.blends);
  Enable(GL_CULL_FACE, state.cullBack);
  Enable(GL_POLYGON_OFFSET_FILL, state.yields);
  glDepthMask(state.writesDepth);
  const bool isMipmapped = state.texture && state.texture->GetFormat() == Texture::Format::PremultipliedRgba &&
                           NeedsSmallerLevels(*geometry_, batch, pass, *state.texture);
  glBindSampler(Shaders::kPictureUnit - GL_TEXTURE0, isMipmapped ? 0 : fullSizeSampler_);
  shaders_.Use(state, InBuffer(pass.viewProjection), isMipmapped);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

void Rasterizer::Upload(const Texture& texture) {
  textures_.DropDestroyed();
  textures_.Bind(texture);
}

void Rasterizer::CopyToWindow(glm::ivec2 corner, glm::ivec2 windowSize) const {
  glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  glDisable(GL_SCISSOR_TEST);
  if (corner != glm::ivec2{0, 0} || picture_->Size() != windowSize) ClearColor(kBlack);
  picture_->CopyTurnedOver(kWindow, corner);
}

void Rasterizer::WaitUntilDrawn() const { glFinish(); }

Bitmap Rasterizer::ReadPixels(int shrink) const {
  const glm::ivec2 size = picture_->Size();
  std::vector<PackedColor> drawn(static_cast<std::size_t>(size.x) * size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, picture_->Framebuffer());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

  Bitmap bitmap(size.x / shrink, size.y / shrink);
  const int area = shrink * shrink;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      glm::ivec4 sum{0};
      for (int i = 0; i < area; ++i) {
        const auto [r, g, b, a] = drawn[(y * shrink + i / shrink) * size.x + x * shrink + i % shrink];
        sum += glm::ivec4{r, g, b, a};
      }
      // Light added over nothing has colour but no alpha, which a bitmap's straight alpha cannot hold.
      const int alpha = std::max({sum.r, sum.g, sum.b, sum.a});
      if (alpha == 0) continue;
      std::uint8_t* pixel = bitmap.At(x, y);
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((sum[c] * 255 + alpha / 2) / alpha);
      pixel[3] = static_cast<std::uint8_t>((alpha + area / 2) / area);
    }
  }
  return bitmap;
}

}  // namespace qv
