#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/chart/SongItem.h"

namespace qv {

/// A downloaded song: a zip of "<bundle name>.json", which is the chart, and the audio that the chart names.
/// It is unpacked in memory only, so the names inside it never reach the file system.
class SongBundle {
 public:
  /// The most that a bundle may unpack to.
  static constexpr size_t kMaxBytes = 32 << 20;

  /// None for what is not a whole, undamaged bundle.
  static std::optional<SongBundle> Open(std::string_view bytes);

  /// The chart with its clip, which outlives the bundle; null when there is no chart of that name.
  Tessaline::SongItemPtr LoadChart(std::string_view name) const;

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace qv
