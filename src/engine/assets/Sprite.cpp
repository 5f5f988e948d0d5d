#include "engine/assets/Sprite.h"

#include <malloc.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/assets/AtlasIndex.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace qv {

class AtlasPage {
 public:
  static inline bool isStreaming = false;

  AtlasPage(std::string atlas, std::string file) : atlas_(std::move(atlas)), file_(std::move(file)) {}

  const std::string& Atlas() const { return atlas_; }

  void StartDecoding() {
    std::call_once(started_, [this] {
      const auto policy = isStreaming ? std::launch::async : std::launch::deferred;
      texture_ = std::async(policy, [this] { return Decode(); });
    });
  }

  const Texture* AwaitTexture() {
    StartDecoding();
    return texture_.get().get();
  }

  const Texture* GetTexture() {
    static const Texture kInvisible(1, 1);
    if (isDecoded_) return texture_.get().get();
    StartDecoding();
    if (texture_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return &kInvisible;
    isDecoded_ = true;
    return AwaitTexture();
  }

 private:
  std::unique_ptr<Texture> Decode() const {
    std::optional<Bitmap> bitmap = Bitmap::FromPng(ReadWholeFile(file_).value_or(""));
    if (!bitmap) Log::Error("Cannot read the atlas page {}", file_);
    auto texture = bitmap ? std::make_unique<Texture>(*bitmap) : nullptr;
    // Decoding takes several times a page's size, which the allocator would otherwise keep.
    bitmap.reset();
    malloc_trim(0);
    return texture;
  }

  std::string atlas_;
  std::string file_;
  std::once_flag started_;
  std::atomic<bool> isDecoded_ = false;
  std::shared_future<std::unique_ptr<Texture>> texture_;
};

namespace {

/// Locked, as the studio's jobs look sprites up from their own threads.
class SpriteLibrary {
 public:
  static SpriteLibrary& Get() {
    static SpriteLibrary library;
    return library;
  }

  const Sprite* Find(std::string_view name) {
    const std::scoped_lock lock(mutex_);
    if (!sprites_.contains(name)) ReadNewIndexes();
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
  }

  void Preload(std::string_view atlas) {
    const std::scoped_lock lock(mutex_);
    ReadNewIndexes();
    for (AtlasPage& page : pages_) {
      if (page.Atlas() == atlas) page.StartDecoding();
    }
    for (AtlasPage& page : pages_) {
      const Texture* texture = page.Atlas() == atlas ? page.AwaitTexture() : nullptr;
      if (texture) Renderer::Preload(*texture);
    }
  }

 private:
  void ReadNewIndexes() {
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf(kAtlasFolder), noFolder)) {
      if (entry.path().extension() == ".json" && indexFiles_.insert(entry.path()).second) ReadIndex(entry.path());
    }
  }

  void ReadIndex(const std::filesystem::path& file) {
    AtlasIndex index;
    if (!FromJson(ReadWholeFile(file).value_or(""), index)) Log::Error("Cannot read the atlas {}", file.string());
    for (const AtlasPageEntry& entry : index.pages) {
      AtlasPage& page = pages_.emplace_back(file.stem(), file.parent_path() / entry.file);
      const Vec2 pageSize(entry.width, entry.height);
      for (const AtlasSpriteEntry& sprite : entry.sprites) {
        const Vec2 corner(sprite.x, sprite.y);
        sprites_.emplace(sprite.name, Sprite{.name = sprite.name,
                                             .uvMin = corner / pageSize,
                                             .uvMax = (corner + Vec2(sprite.pixelWidth, sprite.pixelHeight)) / pageSize,
                                             .size = {sprite.width, sprite.height},
                                             .borders = {sprite.left, sprite.top, sprite.right, sprite.bottom},
                                             .page = &page});
      }
    }
  }

  std::mutex mutex_;
  std::set<std::filesystem::path> indexFiles_;
  std::deque<AtlasPage> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace

const Texture* Sprite::GetTexture() const { return page ? page->GetTexture() : nullptr; }

void Sprite::PreloadPage() const {
  if (const Texture* texture = page ? page->AwaitTexture() : nullptr) Renderer::Preload(*texture);
}

const Sprite* Sprite::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  const Sprite* sprite = SpriteLibrary::Get().Find(name);
  if (!sprite) Log::Error("There is no sprite named \"{}\"", name);
  return sprite;
}

bool Sprite::Exists(std::string_view name) { return !name.empty() && SpriteLibrary::Get().Find(name); }

void Sprite::SetStreaming(bool isOn) { AtlasPage::isStreaming = isOn; }

void Sprite::Preload(std::string_view atlas) { SpriteLibrary::Get().Preload(atlas); }

}  // namespace qv
