#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace qv {

/// Typed commands by name. Arguments are whole numbers, "true" or "false", or single words.
class CommandTable {
 public:
  struct Command {
    std::string name;
    std::string description;
    /// Such as " <text> <int>".
    std::string arguments;
    /// False when the words do not fit.
    std::function<bool(std::span<const std::string>)> run;
  };

  template <class... Args>
  void Add(std::string name, std::string description, void (*command)(Args...)) {
    const auto run = [command](std::span<const std::string> words) {
      if (words.size() != sizeof...(Args)) return false;
      std::tuple<Args...> values;
      auto word = words.begin();
      const bool fits = std::apply([&](auto&... value) { return (Read(*word++, value) && ...); }, values);
      if (fits) std::apply(command, values);
      return fits;
    };
    commands_.push_back({std::move(name), std::move(description), (std::string() + ... + Describe(Args())), run});
  }

  /// What is wrong with the line; none when it ran. Names match in any case.
  std::optional<std::string> Execute(std::string_view line) const;
  const std::vector<Command>& Commands() const { return commands_; }

 private:
  static bool Read(const std::string& word, int& value);
  static bool Read(const std::string& word, bool& value);
  static bool Read(const std::string& word, std::string& value);
  static const char* Describe(int) { return " <int>"; }
  static const char* Describe(bool) { return " <true|false>"; }
  static const char* Describe(const std::string&) { return " <text>"; }

  std::vector<Command> commands_;
};

}  // namespace qv
