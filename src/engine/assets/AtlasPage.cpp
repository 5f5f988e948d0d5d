#include "engine/assets/AtlasPage.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace qv {
namespace {

/// GL's copy of a page, with its smaller levels and padding, against the page's own size.
constexpr double kUploadedShare = 1.4;

std::optional<Bitmap> Read(const std::string& file) {
  std::optional<Bitmap> bitmap = Bitmap::FromPng(ReadWholeFile(file).value_or(""));
  if (!bitmap) Log::Error("Cannot read the atlas page {}", file);
  return bitmap;
}

}  // namespace

AtlasPage::Decoded AtlasPage::Decode(const std::string& file, bool isStreamed) {
  std::optional<Bitmap> bitmap = Read(file);
  if (!bitmap) return {};
  Decoded page{std::make_unique<Texture>(std::move(*bitmap))};
  if (!isStreamed) return page;
  page.texture->SetSource([file] { return Read(file).value_or(Bitmap(0, 0)); });
  page.room.resize(static_cast<std::size_t>(static_cast<double>(page.texture->Pixels().size()) * kUploadedShare));
  return page;
}

AtlasPage::AtlasPage(std::string atlas, std::string file, std::size_t bytes)
    : atlas_(std::move(atlas)), file_(std::move(file)), bytes_(bytes) {}

AtlasPage::~AtlasPage() = default;

void AtlasPage::StartDecoding() {
  const std::scoped_lock lock(mutex_);
  if (ready_ || decoding_.valid()) return;
  decoding_ = std::async(isStreaming ? std::launch::async : std::launch::deferred, Decode, file_, isStreaming);
}

bool AtlasPage::IsDecoding() {
  StartDecoding();
  return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

const Texture* AtlasPage::AwaitTexture() {
  lastUsedFrame_.store(frame, std::memory_order_relaxed);
  if (ready_) return texture_.get();
  StartDecoding();
  const std::scoped_lock lock(mutex_);
  if (!ready_) texture_ = decoding_.get().texture;
  ready_ = true;
  return texture_.get();
}

const Texture* AtlasPage::GetTexture() {
  if (!ready_ && isStreaming) {
    static const Texture kInvisible(3, 3);  // Sides that are powers of two would need shaders of their own.
    static std::int64_t lastArrival = -1;
    if (IsDecoding() || std::exchange(lastArrival, frame) == frame) {
      lastIncompleteFrame = frame;
      return &kInvisible;
    }
    // Also when it is hidden for now, or all that a screen hides would be uploaded in the frame that it closes.
    if (const Texture* texture = AwaitTexture()) Renderer::Preload(*texture);
  }
  return AwaitTexture();
}

void AtlasPage::Unload() {
  ready_ = false;
  texture_.reset();
}

}  // namespace qv
