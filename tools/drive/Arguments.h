#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qv::drive {

/// The words of a script line, taken one by one. Whatever is missing or malformed fails the script.
class Arguments {
 public:
  /// A "#" that begins a word starts a comment.
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest_.empty(); }
  bool NextIsQuoted() const { return rest_.starts_with('"'); }

  /// A bare word, or a quoted text with \" \\ and \n undone.
  std::string Text();
  double Number();
  /// Takes the next word only if it is a number.
  std::optional<double> OptionalNumber();
  /// Not negative; `fallback` when the line has ended.
  double Seconds(std::optional<double> fallback = std::nullopt);
  /// One JSON value, which may hold spaces, as it is written.
  std::string Json();
  /// Takes the next words only if they are these.
  bool Take(std::string_view words);
  /// The next word, which must be among `choices`.
  std::string OneOf(std::initializer_list<std::string_view> choices);
  bool OnOrOff() { return OneOf({"on", "off"}) == "on"; }
  std::string Rest();
  void ExpectEnd() const;

 private:
  std::string Consume(std::size_t length);

  std::string rest_;
};

}  // namespace qv::drive
