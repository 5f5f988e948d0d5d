#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Texture;

/// One picture file of an atlas, decoded when it is first needed. Any thread may use it while streaming is off.
class AtlasPage {
 public:
  static inline bool isStreaming = false;
  /// Counts the frames built while streaming.
  static inline std::int64_t frame = 0;
  static inline std::int64_t lastIncompleteFrame = -1;

  AtlasPage(std::string atlas, std::string file, std::size_t bytes);
  ~AtlasPage();

  const std::string& Atlas() const { return atlas_; }
  /// 0 until it is decoded.
  std::size_t LoadedBytes() const { return ready_ ? bytes_ : 0; }
  std::int64_t LastUsedFrame() const { return lastUsedFrame_; }

  void StartDecoding();
  /// Null when the file cannot be read.
  const Texture* AwaitTexture();
  /// While streaming, an invisible stand-in until the page is decoded. One page arrives in a frame, as each is
  /// uploaded.
  const Texture* GetTexture();
  /// Frees the texture; the next use decodes it again.
  void Unload();

 private:
  struct Decoded {
    std::unique_ptr<Texture> texture;
    /// Touched by the decoder and freed just before the upload, so that GL's copy finds memory that is ready for use.
    std::vector<std::uint8_t> room;
  };

  static Decoded Decode(const std::string& file, bool isStreamed);
  bool IsDecoding();

  std::string atlas_;
  std::string file_;
  std::size_t bytes_;
  std::mutex mutex_;
  std::future<Decoded> decoding_;
  std::unique_ptr<Texture> texture_;
  std::atomic<bool> ready_ = false;
  std::atomic<std::int64_t> lastUsedFrame_ = 0;
};

/// While streaming, starts decoding an atlas's pages without waiting for them, so that they show at their first use.
void PrefetchAtlas(std::string_view atlas);

}  // namespace qv
