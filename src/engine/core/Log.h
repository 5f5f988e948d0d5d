#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qv {

/// The log. Any thread may write to it.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  /// Hears every line for as long as it lives, also while the output is switched off.
  class Listener {
   public:
    explicit Listener(Sink sink);
    Listener(const Listener&) = delete;
    ~Listener();

   private:
    friend Log;
    Sink sink_;
  };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Write(Level level, std::string_view line);

  /// Whether lines go to the standard error stream.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};

}  // namespace qv
