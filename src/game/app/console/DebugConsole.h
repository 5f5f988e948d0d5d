#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DebugGui.h"
#include "game/app/console/CommandTable.h"
#include "game/framework/Singleton.h"

namespace qv {

/// The testers' console: a tab on the screen's edge that opens into the log and a command line.
class DebugConsole : public SingletonMono<DebugConsole, DebugPanel> {
 public:
  /// The console of the debug objects, open or closed; null unless this is a tester's device, which shows them.
  static DebugConsole* OfDebugObjects();

  /// Runs the line as if it were typed; returns what is wrong with it.
  std::optional<std::string> Submit(std::string_view line);

  void OnGui() override;

  CommandTable commands;
  bool isOpen = false;

 private:
  struct Line {
    Log::Level level;
    std::string text;
  };

  void Hear(Log::Level level, std::string_view text);
  void DrawTab();
  void DrawLog();
  void DrawCommands();
  void DrawPrompt();

  std::array<char, 128> typed_{};
  /// Any thread may log.
  std::mutex linesMutex_;
  std::deque<Line> lines_;
  Log::Listener listener_{[this](Log::Level level, std::string_view text) { Hear(level, text); }};
};

}  // namespace qv
