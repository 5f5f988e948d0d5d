/*
 * Collects what the cameras and the interface show into one Frame, then has a rasterizer, made at
 * its first use, draw it. BuildFrame must come before DrawToWindow or DrawOffscreen, which draw
 * whatever `frame_` holds. All passes of a frame share its geometry and refer to it through their
 * batches. `drawn_` follows what the buffer holds for the window, so drawing anything else there
 * is followed by Forget.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/Heap.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugGui.h"
#include "engine/render/WarmUp.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/gl/Rasterizer.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

RenderStats lastStats;
// The weak pointer tells at upload whether the texture behind the key still lives.
std::map<const Texture*, std::weak_ptr<const void>> preloads;

// A static inside the function exists from the first call on, so the hook can be set even while
// other globals are being built.
Renderer::InterfaceDrawer& InterfaceHook() {
  static Renderer::InterfaceDrawer draw;
  return draw;
}

RenderStats Count(const Frame& frame) {
  std::size_t batches = frame.interface.batches.size();
  for (const Pass& pass : frame.cameras) batches += pass.batches.size();
  for (const Pass& pass : frame.views) batches += pass.batches.size();
  return {static_cast<int>(batches), static_cast<int>(frame.geometry.indices.size() / 3)};
}

Bitmap Letterboxed(const Bitmap& canvas) {
  Bitmap window(Screen::WindowSize().x, Screen::WindowSize().y);
  // Sets the last channel of each pixel, which leaves the bars around the picture opaque.
  for (std::size_t i = Bitmap::kChannels - 1; i < window.pixels.size(); i += Bitmap::kChannels) window.pixels[i] = 255;
  const int left = static_cast<int>(Screen::Viewport().min.x);
  // The viewport's y counts from the window's bottom, but bitmap rows from the top: in a window
  // 600 high, a max.y of 550 gives row 50.
  const int top = window.height - static_cast<int>(Screen::Viewport().max.y);
  for (int y = 0; y < canvas.height; ++y) {
    std::copy_n(canvas.At(0, y), canvas.width * Bitmap::kChannels, window.At(left, top + y));
  }
  return window;
}

// A missing or translucent clear colour, or a partial viewport, would let earlier cameras show
// through.
bool HidesAllBefore(const Camera& camera) {
  return camera.clearColor && camera.clearColor->a == 1 && camera.viewport == Rect{{0, 0}, {1, 1}};
}

// Later cameras draw over earlier ones. Of A, B and C, where only B hides all before it, B and C
// remain.
std::vector<Camera*> UncoveredCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::OnScreen()) {
    if (HidesAllBefore(*camera)) cameras.clear();
    cameras.push_back(camera);
  }
  return cameras;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer::InterfaceDrawer Renderer::SetInterface(InterfaceDrawer draw) {
  return std::exchange(InterfaceHook(), std::move(draw));
}

RenderStats Renderer::Stats() { return lastStats; }

void Renderer::Preload(const Texture& texture) { preloads[&texture] = texture.Lifetime(); }

void Renderer::WarmUp() {
  for (const Frame& frame : WarmUpFrames(Screen::Viewport().Size())) GetRasterizer().Draw(frame);
  drawn_.Forget();
}

void Renderer::BuildFrame() {
  Sprite::BeginFrame();
  const Vec2 size = Screen::Viewport().Size();
  frame_.Reset(size, kBlack);
  const std::vector<Camera*> cameras = UncoveredCameras();
  for (const Camera* camera : cameras) {
    const Rect viewport{camera->viewport.min * size, camera->viewport.max * size};
    // Skipping empty viewports also keeps BuildPass from dividing by a height of 0.
    if (!viewport.IsEmpty()) frame_.cameras.push_back(BuildPass(*camera, viewport));
  }
  // A camera that hides all before it has the full viewport, so if any pass was built, the first
  // one is its own. Its clear colour moves to the background, and the pass need not clear again.
  if (!frame_.cameras.empty() && HidesAllBefore(*cameras.front())) {
    frame_.background = *std::exchange(frame_.cameras.front().clearColor, std::nullopt);
  }
  BuildInterface();
  // They were built all the same, so that their pictures are ready when they come into view.
  if (interface_.CoversWorld()) frame_.cameras.clear();
  lastStats = Count(frame_);
}

Pass Renderer::BuildPass(const Camera& camera, const Rect& viewport) {
  const Mat4 view = camera.View();
  const Mat4 projection = camera.Projection(viewport.Width() / viewport.Height());
  Pass pass{projection * view, viewport, camera.clearColor, camera.smoothsEdges, camera.clearsDepth};
  world_.Begin(frame_.geometry, view, projection);
  for (const WorldRenderer* renderer : WorldRenderer::OnStage()) {
    if (!(camera.layerMask & Camera::LayerBit(renderer->GetNode()->layer))) continue;
    // Set anew before each Draw, as the list is shared by all renderers of the pass.
    world_.SetSorting(renderer->sortingOrder, renderer->ignoresDepth);
    renderer->Draw(world_);
  }
  world_.End(pass.batches);
  return pass;
}

void Renderer::BuildInterface() {
  const Vec2 size = Screen::Size();
  interface_.Reset({{0, 0}, size}, Screen::PixelsPerUnit());
  if (InterfaceHook()) InterfaceHook()(interface_);
  DebugGui::Draw(interface_);

  frame_.interface.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y);
  frame_.interface.viewport = {{0, 0}, frame_.size};
  interface_.AppendTo(frame_.geometry, frame_.interface.batches);
  for (const CameraView& view : interface_.Views()) {
    // A view is a picture of its own, so its viewport starts at 0, 0 and has the view's size.
    frame_.views.push_back(BuildPass(*view.camera, {{0, 0}, {view.width, view.height}}));
  }
}

Rasterizer& Renderer::GetRasterizer() {
  if (!rasterizer_) rasterizer_ = std::make_unique<Rasterizer>();
  return *rasterizer_;
}

void Renderer::Upload() {
  // Empties the queue, so that a texture is uploaded once for each time it is queued between
  // draws.
  const auto uploads = std::exchange(preloads, {});
  for (const auto& [texture, lifetime] : uploads) {
    if (!lifetime.expired()) GetRasterizer().Upload(*texture);
  }
  // Pages stream in one by one, so several at once are a scene's load, which leaves much memory free.
  if (uploads.size() > 1) TrimHeap();
}

void Renderer::Rasterize() {
  Upload();
  GetRasterizer().Draw(frame_);
  drawn_.Forget();
}

void Renderer::DrawToWindow() {
  // The first call only prepares the warm-up frames. Each later call draws one of them, from the
  // back, before the real frame.
  if (!rasterizer_) {
    warmUps_ = WarmUpFrames(Screen::Viewport().Size());
  } else if (!warmUps_.empty()) {
    rasterizer_->Draw(warmUps_.back());
    warmUps_.pop_back();
    // The warm-up frame has overwritten the buffer, so the last frame shown can't be built upon.
    drawn_.Forget();
  }
  // The buffer still holds the last frame shown, so only what changed since is drawn, and nothing on a still screen.
  const std::vector<Rect> changed = drawn_.ChangedAreas(frame_);
  Upload();
  if (!changed.empty()) {
    // An empty span stands for the whole picture, as in a Draw without areas.
    const bool isWhole = changed.front() == Rect{{0, 0}, frame_.size};
    GetRasterizer().Draw(frame_, isWhole ? std::span<const Rect>{} : std::span(changed));
    // The next frame is built over the memory of the one shown before.
    drawn_.TakeOver(frame_);
  }
  rasterizer_->CopyToWindow(Screen::Viewport().min, Screen::WindowSize());
}

void Renderer::DrawOffscreen() {
  Rasterize();
  rasterizer_->WaitUntilDrawn();
}

// Needs an earlier draw, which makes the rasterizer.
Bitmap Renderer::ShownPicture() const { return Letterboxed(rasterizer_->ReadPixels(1)); }

Bitmap Renderer::Screenshot() {
  BuildFrame();
  Rasterize();
  return Letterboxed(rasterizer_->ReadPixels(1));
}

// Replaces the built frame, so BuildFrame must run again before the next DrawToWindow. A picture
// of 100 by 50 with a supersampling of 2 is drawn at 200 by 100.
Bitmap Renderer::Photograph(const Camera& camera, int width, int height, int supersampling) {
  frame_.Reset(glm::ivec2{width, height} * supersampling, kClear);
  frame_.cameras.push_back(BuildPass(camera, {{0, 0}, frame_.size}));
  Rasterize();
  return rasterizer_->ReadPixels(supersampling);
}

}  // namespace qv
