#pragma once

#include <cstdint>

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/render/Frame.h"
#include "engine/render/PassRecord.h"
#include "engine/render/SmoothedAreas.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

namespace qv {

/// Turns frames into pixels, in the GL context that is current for all its life.
class Rasterizer {
 public:
  Rasterizer();
  ~Rasterizer();

  void Upload(const Texture& texture);

  /// Draws into a buffer of its own, on which the next three calls act. Given `onlyWithin`, rectangles of pixels, the
  /// last frame drawn stays outside them, as it is the same there.
  void Draw(const Frame& frame, std::span<const Rect> onlyWithin = {});
  /// With its bottom left at `corner`, on black where it leaves the window's `windowSize` pixels uncovered.
  void CopyToWindow(glm::ivec2 corner, glm::ivec2 windowSize) const;
  void WaitUntilDrawn() const;
  /// Each square of `shrink` by `shrink` pixels is averaged into one.
  Bitmap ReadPixels(int shrink) const;

 private:
  void RetireTargets(glm::ivec2 frameSize);
  RenderTarget& TakeTarget(glm::ivec2 size);
  /// The picture of the last frame, if it is still there to be drawn over.
  RenderTarget* TakeLastPicture(glm::ivec2 size);
  /// Whether the buffers drawn next hold their rows from the top down, as a window's memory does, so that showing the
  /// picture is a copy of memory and not a pass that turns it over. Everything is given in rows from the bottom up,
  /// as GL counts them, and turned over where it reaches GL. The frame's own buffers do; those of views, which are
  /// shown as textures, do not.
  void HoldRowsDown(bool rowsDown, int height = 0);
  Rect InBuffer(const Rect& pixels) const;
  Mat4 InBuffer(const Mat4& viewProjection) const;
  /// Calls `glViewport` or `glScissor`.
  void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) const;
  /// Binds the buffer, and limits drawing to what is to be drawn of it.
  void Begin(GLuint framebuffer) const;
  void Confine(const Rect& pixels) const;
  /// How many of the frame's first cameras the still layer holds for it, colour and depth, drawing them there if they
  /// are the same as in the frame before.
  std::size_t KeepStillCameras(const Frame& frame);
  /// The first `stillCount` passes are copied from the still layer, and `smoothed` are the areas of the others.
  void DrawScene(const Geometry& geometry, std::span<const Pass> passes, Color background, const RenderTarget& picture,
                 const SmoothedAreas& smoothed, std::size_t stillCount = 0);
  /// Draws only the first `batchCount` of its batches.
  void DrawPass(const Pass& pass, const Rect& area, std::size_t batchCount = SIZE_MAX);
  /// Draws `batches`, a part of the pass's, over what the pass has already drawn and its depth.
  void DrawBatches(const Pass& pass, const Rect& area, std::span<const Batch> batches);
  void DrawInterface(const Pass& pass);
  /// Smooths the edges of what is drawn in `areas` of the picture, which is bound after.
  void SmoothEdges(const RenderTarget& picture, std::span<const Rect> areas);
  void DrawBatch(const Batch& batch, const Pass& pass);

  Shaders shaders_;
  TextureCache textures_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  /// Samples only the full size of a texture, where it is not shown smaller.
  GLuint fullSizeSampler_ = 0;
  /// The frame being drawn.
  const Geometry* geometry_ = nullptr;
  /// The rectangles whose edges are smoothed.
  GLuint layerArray_ = 0;
  GLuint layerBuffer_ = 0;
  /// This frame's targets, and those of earlier frames that have not been taken again, the latest first.
  std::vector<std::unique_ptr<RenderTarget>> targets_;
  std::vector<std::unique_ptr<RenderTarget>> spareTargets_;
  std::vector<const RenderTarget*> views_;
  const RenderTarget* picture_ = nullptr;
  /// Cameras that draw the same frame after frame, such as a backdrop, are drawn once into a layer of their own and
  /// copied from there. The record is of the cameras last seen, and the layer holds the first `stillCount_` of them.
  PassRecord still_;
  /// What the layer's cameras are drawn over.
  Color stillBackground_ = kBlack;
  std::unique_ptr<RenderTarget> stillLayer_;
  std::size_t stillCount_ = 0;
  /// The first camera that was not alike in the frame before, if one was not, and for how many frames since it was
  /// recorded.
  std::size_t lastChanged_ = SIZE_MAX;
  int unrecordedFrames_ = 0;
  /// What is drawn of the current buffer, in pixels.
  Rect limit_;
  /// The height of the current buffer when it holds its rows from the top down, or else 0.
  int rowsDownHeight_ = 0;
};

}  // namespace qv
