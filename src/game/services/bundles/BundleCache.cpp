/*
 * Decides which names may become file names, and turns bundle bytes into a chart. A cached file
 * goes through the same `OpenBundle` as a download, so both are held to the same conditions.
 */
#include "game/services/bundles/BundleCache.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "game/data/chart/SongBundle.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"

namespace qv {
namespace {

/// How the names of the game's own files and folders begin, in lower case. Their drafts and copies begin the same.
constexpr std::array kOwnNames{".",      "settings.json",  "savedata",     "game-save.json",    "remote-config.json",
                               "events", "noterecordings", "performance_", "notifications.json"};

}  // namespace

// The name is lowered and compared by its beginning: "Events_song" is refused, "my-events" passes,
// and ".." falls to the leading dot.
bool IsValidBundleName(std::string_view bundleName) {
  const std::string name = ToLower(bundleName);
  // The character is unsigned so that bytes of non-ASCII letters, negative where char is signed,
  // are not taken for control codes.
  return !name.empty() &&
         std::ranges::none_of(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }) &&
         std::ranges::none_of(kOwnNames, [&](const char* own) { return name.starts_with(own); });
}

Tessaline::SongItemPtr OpenBundle(std::string_view bundleName, std::string_view bytes) {
  const std::optional<SongBundle> bundle = SongBundle::Open(bytes);
  const Tessaline::SongItemPtr chart = bundle ? bundle->LoadChart(bundleName) : nullptr;
  return chart && chart->clip ? chart : nullptr;
}

Tessaline::SongItemPtr OpenCachedBundle(std::string_view bundleName) {
  if (!IsValidBundleName(bundleName)) return nullptr;
  const std::optional<std::string> bytes = Platform::Get().Files().Read(bundleName, file_limit::kBundle);
  return bytes ? OpenBundle(bundleName, *bytes) : nullptr;
}

}  // namespace qv
