/*
 * Splits a script line into words and turns them into texts, numbers and JSON. The comment is cut
 * off once, at construction; after that the taking methods go through Consume, which removes text
 * from the front and trims what is left. The remaining text therefore begins with the next word,
 * and is empty exactly when no word is left.
 */
#include "drive/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "drive/Failure.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv::drive {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

/// The length of the first word; spaces inside quotes and brackets do not end it.
std::size_t WordLength(std::string_view text) {
  bool isQuoted = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      isQuoted = !isQuoted;
    } else if (isQuoted) {
      // Skips the escaped character, so that \" does not end the quoted text.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      // A stray closing bracket takes the depth below zero, which is why the test for a space
      // accepts any depth up to 0.
      --depth;
    } else if (IsSpace(c) && depth <= 0) {
      return i;
    }
  }
  return text.size();
}

std::string_view WithoutComment(std::string_view line) {
  // Steps over whole words until one begins with "#", then cuts the line by the length of what
  // remains. In `tap "a # b" # note` the first "#" is inside a quoted word, so `tap "a # b"` is
  // kept.
  std::string_view rest = line = Trim(line);
  while (!rest.empty() && !rest.starts_with('#')) rest = Trim(rest.substr(WordLength(rest)));
  return Trim(line.substr(0, line.size() - rest.size()));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(WithoutComment(line)) {}

std::string Arguments::Consume(std::size_t length) {
  if (IsEmpty()) Fail("an argument is missing");
  std::string taken = rest_.substr(0, length);
  // The trimmed tail is a view into rest_, so it is copied into a new string before rest_ is
  // overwritten.
  rest_ = std::string(Trim(std::string_view(rest_).substr(length)));
  return taken;
}

std::string Arguments::Text() {
  if (!NextIsQuoted()) return Consume(WordLength(rest_));
  // Quoted texts follow JSON's escape rules. A word such as `"a"b` is taken whole and then refused
  // by Json.
  return nlohmann::json::parse(Json()).get<std::string>();
}

std::optional<double> Arguments::OptionalNumber() {
  const std::size_t length = WordLength(rest_);
  const std::optional<double> number = ParseDouble(rest_.substr(0, length));
  if (number) Consume(length);
  return number;
}

double Arguments::Number() {
  const std::optional<double> number = OptionalNumber();
  if (!number) Fail("expected a number, not {}", Consume(WordLength(rest_)));
  return *number;
}

double Arguments::Seconds(std::optional<double> fallback) {
  // The fallback stands in only for a missing word; one that is not a number still fails.
  if (IsEmpty() && fallback) return *fallback;
  const double seconds = Number();
  if (seconds < 0) Fail("a time cannot be negative");
  return seconds;
}

std::string Arguments::Json() {
  std::string json = Consume(WordLength(rest_));
  if (!nlohmann::json::accept(json)) Fail("{} is not a whole quoted text or JSON value", json);
  return json;
}

bool Arguments::Take(std::string_view words) {
  // Works on a copy, so a partial match takes nothing: "set online" tried on `set ads watch`
  // matches "set", fails at "ads" and leaves the line as it was.
  Arguments after = *this;
  for (const std::string& word : Split(words, ' ')) {
    if (after.IsEmpty() || after.Consume(WordLength(after.rest_)) != word) return false;
  }
  *this = after;
  return true;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
  std::string word = Text();
  if (std::ranges::count(choices, word) == 0) Fail("expected {}, not {}", fmt::join(choices, "|"), word);
  return word;
}

std::string Arguments::Rest() { return Consume(rest_.size()); }

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) Fail("unexpected {}", rest_);
}

}  // namespace qv::drive
