#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace qv {

enum class HapticPreset { LightImpact };

/// What the game asks of the system around its window: the clipboard, the browser and the vibration motor.
/// This base, used when there is no window, only remembers what it was asked.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void CopyText(const std::string& text) { copiedText = text; }
  /// Opens an http or https address in the browser, or a file:// address of a file in the game's content, which is
  /// read-only and its own; anything else is refused. Tells whether a browser took it: at once for an address refused,
  /// otherwise once the system has answered, within a few seconds.
  std::future<bool> OpenLink(const std::string& url);
  virtual void PlayHaptic(HapticPreset) { ++hapticsPlayed; }

  std::string copiedText;
  std::vector<std::string> openedLinks;
  int hapticsPlayed = 0;
  /// As on a machine where no browser opens.
  bool hasNoBrowser = false;

 protected:
  virtual std::future<bool> Browse(const std::string& url);
  static std::future<bool> Answered(bool isOpened);
};

/// The file:// address of an absolute path.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace qv
