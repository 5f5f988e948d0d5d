#pragma once

#include <string>

namespace qv::feel {

struct FeelOptions {
  /// An X display and a sound server's source that records what the display's programs play.
  std::string display;
  std::string source;
  std::string game;
  /// A fresh folder, which the run fills.
  std::string dataDir;
  int chart = 1002;
  /// 0 for the whole song.
  double seconds = 0;
  double hitLineMs = 0;
  /// Where to leave pictures and tables to look at; empty for none.
  std::string debugDir;
};

/// Plays the chart in the game's real window, pressing keys as the beat is heard, and prints the figures of what a
/// player hears and sees, one `feel.NAME VALUE` line each. Throws when the run cannot be made or measured.
void Measure(const FeelOptions& options);

}  // namespace qv::feel
