#include "engine/render/gl/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/render/SmoothedAreas.h"

namespace qv {
namespace {

constexpr GLuint kWindow = 0;
/// How many buffers that the last frame did not use are kept: a new one can cost as much as a frame.
constexpr std::size_t kExtraTargets = 3;
/// How far an outline is pushed behind its mesh, in steps of depth and of the slope over a pixel.
constexpr float kYieldingOffset = 1;
/// How often a camera that changes from frame to frame is recorded, to tell when it stops.
constexpr int kRecordingPeriod = 8;

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& data) {
  glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

/// Calls `glViewport` or `glScissor`.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
  const glm::ivec2 min{glm::round(pixels.min)};
  const glm::ivec2 size = glm::max(glm::ivec2{glm::round(pixels.max)} - min, 0);
  set(min.x, min.y, size.x, size.y);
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

/// The areas of the passes to multisample within `picture`, none when the picture is too large for it.
SmoothedAreas AreasToSmooth(const Geometry& geometry, std::span<const Pass> passes, const Rect& picture) {
  const glm::ivec2 size{picture.max};
  return RenderTarget::CanMultisample(size) ? FindSmoothedAreas(geometry, passes, picture.max) : SmoothedAreas{};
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
}

Rasterizer::~Rasterizer() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &layerArray_);
  glDeleteBuffers(1, &layerBuffer_);
}

void Rasterizer::Draw(const Frame& frame, std::span<const Rect> onlyWithin) {
  textures_.DropDestroyed();
  RetireTargets(frame.size);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Fill(GL_ARRAY_BUFFER, frame.geometry.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, frame.geometry.indices);

  // Taken first, so that no view takes the last picture.
  RenderTarget* lastPicture = onlyWithin.empty() ? nullptr : TakeLastPicture(frame.size);
  views_.clear();
  for (const Pass& view : frame.views) {
    views_.push_back(&TakeTarget(RenderTarget::Kind::Picture, view.viewport.Size()));
    limit_ = {{0, 0}, views_.back()->Size()};
    DrawScene(frame.geometry, {&view, 1}, kClear, *views_.back(), AreasToSmooth(frame.geometry, {&view, 1}, limit_));
  }
  picture_ = lastPicture ? lastPicture : &TakeTarget(RenderTarget::Kind::Picture, frame.size);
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
    if (isResized) stillLayer_ = std::make_unique<RenderTarget>(RenderTarget::Kind::Picture, frame.size);
    limit_ = {{0, 0}, frame.size};
    // Its depth is copied where its cameras drew nothing too.
    Begin(stillLayer_->Framebuffer());
    ClearDepth();
    const std::span<const Pass> kept = cameras.first(alike);
    DrawScene(frame.geometry, kept, frame.background, *stillLayer_, AreasToSmooth(frame.geometry, kept, limit_));
  }
  return alike;
}

RenderTarget& Rasterizer::TakeSamples(glm::ivec2 size) {
  // One serves all the areas of a frame that are drawn in turn.
  const auto taken = std::ranges::find_if(targets_, [&](const auto& target) {
    return target->GetKind() == RenderTarget::Kind::Multisampled && target->Size() == size;
  });
  return taken != targets_.end() ? **taken : TakeTarget(RenderTarget::Kind::Multisampled, size);
}

RenderTarget* Rasterizer::TakeLastPicture(glm::ivec2 size) {
  const auto last = std::ranges::find_if(spareTargets_, [&](const auto& target) { return target.get() == picture_; });
  if (last == spareTargets_.end() || (*last)->Size() != size) return nullptr;
  return targets_.emplace_back(std::move(*last)).get();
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

RenderTarget& Rasterizer::TakeTarget(RenderTarget::Kind kind, glm::ivec2 size) {
  size = glm::max(size, 1);
  const auto spare = std::ranges::find_if(
      spareTargets_, [&](const auto& target) { return target && target->GetKind() == kind && target->Size() == size; });
  return *targets_.emplace_back(spare != spareTargets_.end() ? std::move(*spare)
                                                             : std::make_unique<RenderTarget>(kind, size));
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
  const std::span<const Pass> sampled = moving.first(areas.empty() ? 0 : smoothed.passCount);

  // What the cameras before see is there already, their depth too where a later camera hides behind it.
  Rect hidingArea{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Pass& pass : moving | std::views::filter(keepsDepth)) {
    hidingArea = hidingArea.Including(pass.viewport);
  }
  hidingArea = Rect{glm::floor(hidingArea.min), glm::ceil(hidingArea.max)}.Intersection(drawn);
  const bool needsDepth = !hidingArea.IsEmpty();
  if (stillCount > 0) {
    stillLayer_->CopyTo(picture.Framebuffer(), drawn);
    if (needsDepth) stillLayer_->CopyTo(picture.Framebuffer(), hidingArea, {0, 0}, GL_DEPTH_BUFFER_BIT);
  }
  Begin(picture.Framebuffer());
  const bool isCovered = std::ranges::any_of(areas, [&](const Rect& area) { return area == drawn; });
  const bool isPaintedOver = !moving.empty() && PaintsOver(geometry, moving.front(), drawn);
  if (stillCount == 0 && !isCovered && !isPaintedOver) ClearColor(background);
  if (stillCount == 0 && needsDepth) ClearDepth();
  if (sampled.empty()) {
    for (const Pass& pass : moving) DrawPass(pass, whole);
    return;
  }

  // The last smoothed pass's see-through parts bring their own soft edges: drawn after the copy, they cost a quarter.
  const Pass& last = sampled.back();
  const auto isSampled = [](const Batch& batch) { return batch.state.writesDepth || batch.state.yields; };
  const auto lastSampled = std::ranges::find_if(last.batches.rbegin(), last.batches.rend(), isSampled);
  const std::span<const Batch> seeThrough(lastSampled.base(), last.batches.end());
  const std::size_t sampledCount = last.batches.size() - seeThrough.size();
  // All that the smoothed passes draw besides, over everything: in the areas the copies put it drawn again in samples.
  for (const Pass& pass : sampled) {
    DrawPass(pass, whole, /*skipsOpaque=*/pass.smoothsEdges, &pass == &last ? sampledCount : SIZE_MAX);
  }
  // The copies bring the last pass's depth into the areas; outside them it saw nothing of its own.
  if (!seeThrough.empty() && !keepsDepth(last)) ClearDepth();

  const RenderTarget& samples = TakeSamples(picture.Size());
  const Rect bounds = smoothed.bounds.Intersection(drawn);
  Begin(samples.Framebuffer());
  const bool needsSampledDepth = std::ranges::any_of(sampled, keepsDepth);
  if (stillCount > 0) {
    // Its pixels are what its cameras would draw into every sample of them.
    DrawStillLayer(areas, bounds, needsSampledDepth);
  } else {
    const bool isFirstSampled = sampled.size() > 1 || sampledCount > 0;
    if (!isFirstSampled || !PaintsOver(geometry, sampled.front(), bounds)) {
      for (const Rect& area : areas) {
        Confine(area);
        ClearColor(background);
      }
    }
    if (needsSampledDepth) {
      Confine(bounds);
      ClearDepth();
    }
  }
  // At once over all the areas, as each call costs its vertices: there is nothing of the passes between them.
  for (const Pass& pass : sampled.first(sampled.size() - 1)) DrawPass(pass, bounds);
  DrawPass(last, bounds, /*skipsOpaque=*/false, sampledCount);
  for (const Rect& area : areas) {
    samples.CopyTo(picture.Framebuffer(), area, {0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  Begin(picture.Framebuffer());
  DrawBatches(last, whole, seeThrough);
  for (const Pass& pass : moving.subspan(sampled.size())) DrawPass(pass, whole);
}

void Rasterizer::DrawPass(const Pass& pass, const Rect& area, bool skipsOpaque, std::size_t batchCount) {
  if (!pass.viewport.Overlaps(area)) return;
  SetArea(glViewport, pass.viewport);
  Confine(pass.viewport.Intersection(area));
  if (pass.clearColor) ClearColor(*pass.clearColor);

  const auto writesDepth = [](const Batch& batch) { return batch.state.writesDepth; };
  const bool drawsOpaque = !skipsOpaque && std::ranges::any_of(pass.batches, writesDepth);
  if (drawsOpaque && pass.clearsDepth) ClearDepth();
  const bool usesDepth = drawsOpaque || !pass.clearsDepth;
  for (const Batch& batch : std::span(pass.batches).first(std::min(batchCount, pass.batches.size()))) {
    if (skipsOpaque && writesDepth(batch)) continue;
    Enable(GL_DEPTH_TEST, usesDepth && batch.state.testsDepth);
    DrawBatch(batch, pass);
  }
}

void Rasterizer::DrawBatches(const Pass& pass, const Rect& area, std::span<const Batch> batches) {
  if (batches.empty() || !pass.viewport.Overlaps(area)) return;
  SetArea(glViewport, pass.viewport);
  Confine(pass.viewport.Intersection(area));
  // The copied depth is that of one sample, off the pixel's centre: pulled nearer by that much, a shadow lying just
  // over the floor is not lost under it.
  glPolygonOffset(-kYieldingOffset, -kYieldingOffset);
  for (const Batch& batch : batches) {
    Enable(GL_DEPTH_TEST, batch.state.testsDepth);
    DrawBatch(batch, pass, /*isPulled=*/true);
  }
  glPolygonOffset(kYieldingOffset, kYieldingOffset);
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

void Rasterizer::DrawStillLayer(std::span<const Rect> areas, const Rect& bounds, bool withDepth) {
  std::vector<Vertex> corners;
  for (const Rect& area : areas) {
    for (const Vec2& corner :
         {area.min, Vec2{area.max.x, area.min.y}, area.max, area.min, area.max, Vec2{area.min.x, area.max.y}}) {
      corners.push_back({.position = {corner, 0}});
    }
  }
  glBindVertexArray(layerArray_);
  glBindBuffer(GL_ARRAY_BUFFER, layerBuffer_);
  Fill(GL_ARRAY_BUFFER, corners);

  const Vec2 size = stillLayer_->Size();
  SetArea(glViewport, {{0, 0}, size});
  Confine(bounds);
  // Depth is written only where it is tested.
  Enable(GL_DEPTH_TEST, withDepth);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(withDepth);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Pixels to the buffer's corners.
  const Mat4 toClip = glm::translate(Mat4{1}, {-1, -1, 0}) * glm::scale(Mat4{1}, {2 / size.x, 2 / size.y, 1});
  shaders_.UseCopy(toClip, withDepth);
  glActiveTexture(Shaders::kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, stillLayer_->DepthTexture());
  glActiveTexture(Shaders::kPictureUnit);
  glBindTexture(GL_TEXTURE_2D, stillLayer_->ColorTexture());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glDepthFunc(GL_LEQUAL);

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

void Rasterizer::DrawBatch(const Batch& batch, const Pass& pass, bool isPulled) {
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
  Enable(GL_POLYGON_OFFSET_FILL, state.yields || isPulled);
  glDepthMask(state.writesDepth);
  shaders_.Use(state, pass.viewProjection);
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
  picture_->CopyTo(kWindow, {{0, 0}, picture_->Size()}, corner);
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
      std::uint8_t* pixel = bitmap.At(x, bitmap.height - 1 - y);
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((sum[c] * 255 + alpha / 2) / alpha);
      pixel[3] = static_cast<std::uint8_t>((alpha + area / 2) / area);
    }
  }
  return bitmap;
}

}  // namespace qv
