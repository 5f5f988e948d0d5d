/*
 * Looks sprites up by name and manages the atlas pages that they are drawn from. One library,
 * shared by the whole program, reads the atlas index files on demand and turns their entries into
 * pages and sprites that point to them. Pictures are decoded later, by the pages themselves. While
 * streaming, `BeginFrame` counts the frames, by which the pages note their last use, and lets go
 * of a stale page when too much is loaded.
 */
#include "engine/assets/Sprite.h"

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/assets/AtlasIndex.h"
#include "engine/assets/AtlasPage.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace qv {
namespace {

// 140 MiB, measured against the `LoadedBytes` of the pages, which is width times height times four
// for one that is decoded.
constexpr std::size_t kStreamingBudgetBytes = 140 << 20;
/// A page that was used this lately stays even over the budget, as it would only be loaded again.
constexpr int kFramesInUse = 120;

/// Locked, as the studio's jobs look sprites up from their own threads.
class SpriteLibrary {
 public:
  static SpriteLibrary& Get() {
    static SpriteLibrary library;
    return library;
  }

  const Sprite* Find(std::string_view name) {
    const std::scoped_lock lock(mutex_);
    // A name that is not known yet makes the library look for new index files, so an atlas added
    // while the program runs is found. Each lookup of a missing name walks the folder again.
    if (!sprites_.contains(name)) ReadNewIndexes();
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
  }

  void Prefetch(std::string_view atlas) {
    const std::scoped_lock lock(mutex_);
    ReadNewIndexes();
    if (!AtlasPage::isStreaming) return;
    for (AtlasPage& page : pages_) {
      if (page.Atlas() == atlas) page.StartDecoding();
    }
  }

  void Preload(std::string_view atlas) {
    // `Prefetch` locks the mutex itself and must return before it is locked here, as it is not
    // recursive. While streaming, it has set all the atlas's pages decoding side by side before
    // the loop waits for them in turn.
    Prefetch(atlas);
    const std::scoped_lock lock(mutex_);
    for (AtlasPage& page : pages_) {
      const Texture* texture = page.Atlas() == atlas ? page.AwaitTexture() : nullptr;
      if (texture) Renderer::Preload(*texture);
    }
  }

  void UnloadOverBudget() {
    const std::scoped_lock lock(mutex_);
    std::size_t bytes = 0;
    AtlasPage* stalest = nullptr;
    for (AtlasPage& page : pages_) {
      bytes += page.LoadedBytes();
      if (page.LoadedBytes() > 0 && (!stalest || page.LastUsedFrame() < stalest->LastUsedFrame())) stalest = &page;
    }
    // At most one page goes in a call. At frame 500 a page last used in frame 380 stays and one
    // from 379 may go. `stalest` is not null here, as only a loaded page adds to `bytes`.
    if (bytes > kStreamingBudgetBytes && stalest->LastUsedFrame() < AtlasPage::frame - kFramesInUse) stalest->Unload();
  }

 private:
  void ReadNewIndexes() {
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Content::PathOf(kAtlasFolder), noFolder)) {
      // `insert` reports true only for a path that is new, so each index is read once, even one
      // that fails. A missing folder gives an empty loop.
      if (entry.path().extension() == ".json" && indexFiles_.insert(entry.path()).second) ReadIndex(entry.path());
    }
  }

  void ReadIndex(const std::filesystem::path& file) {
    AtlasIndex index;
    if (!FromJson(ReadWholeFile(file).value_or(""), index)) Log::Error("Cannot read the atlas {}", file.string());
    for (const AtlasPageEntry& entry : index.pages) {
      const std::size_t bytes = static_cast<std::size_t>(entry.width) * entry.height * Bitmap::kChannels;
      // The sprites keep pointers to their page, and a deque leaves its elements in place when it
      // grows at the end.
      AtlasPage& page = pages_.emplace_back(file.stem(), file.parent_path() / entry.file, bytes);
      const Vec2 pageSize(entry.width, entry.height);
      for (const AtlasSpriteEntry& sprite : entry.sprites) {
        const Vec2 corner(sprite.x, sprite.y);
        std::vector<Vec2> outline;
        // Takes the numbers in pairs; an odd one at the end is ignored.
        for (std::size_t i = 0; i + 1 < sprite.outline.size(); i += 2) {
          outline.emplace_back(sprite.outline[i], sprite.outline[i + 1]);
        }
        // `emplace` keeps the sprite that is there already, so the first one read wins a duplicate
        // name. A sprite 128 pixels wide at x 256 of a page 1024 wide gets u from 0.25 to 0.375.
        sprites_.emplace(sprite.name, Sprite{.name = sprite.name,
                                             .uvMin = corner / pageSize,
                                             .uvMax = (corner + Vec2(sprite.pixelWidth, sprite.pixelHeight)) / pageSize,
                                             .size = {sprite.width, sprite.height},
                                             .borders = {sprite.left, sprite.top, sprite.right, sprite.bottom},
                                             .isOpaque = sprite.opaque,
                                             .outline = std::move(outline),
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

// Waits for the page to be decoded, where `GetTexture` would give the invisible texture while
// streaming.
void Sprite::PreloadPage() const {
  if (!AtlasPage::isStreaming) return;
  if (const Texture* texture = page ? page->AwaitTexture() : nullptr) Renderer::Preload(*texture);
}

const Sprite* Sprite::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  const Sprite* sprite = SpriteLibrary::Get().Find(name);
  if (!sprite) Log::Error("There is no sprite named \"{}\"", name);
  return sprite;
}

// Unlike `Find`, logs nothing for a missing name.
bool Sprite::Exists(std::string_view name) { return !name.empty() && SpriteLibrary::Get().Find(name); }

void Sprite::SetStreaming(bool isOn) { AtlasPage::isStreaming = isOn; }

bool Sprite::IsWaitingForPages() { return AtlasPage::lastIncompleteFrame == AtlasPage::frame; }

void Sprite::BeginFrame() {
  if (!AtlasPage::isStreaming) return;
  ++AtlasPage::frame;
  SpriteLibrary::Get().UnloadOverBudget();
}

void Sprite::Preload(std::string_view atlas) { SpriteLibrary::Get().Preload(atlas); }

void PrefetchAtlas(std::string_view atlas) { SpriteLibrary::Get().Prefetch(atlas); }

}  // namespace qv
