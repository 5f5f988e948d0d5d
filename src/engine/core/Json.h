#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

enum class JsonStyle { Compact, Indented };

/// How reading went. It is true when the text was JSON of the value's shape, whatever went wrong further in.
struct JsonResult {
  bool isValid = false;
  /// Values that did not fit and so were left as they were, each as "path: reason"; or why the text is not valid.
  std::vector<std::string> problems;
  /// The paths of members that the record lacks.
  std::vector<std::string> ignored;
  /// The paths of list and map elements that were null, and so hold nothing.
  std::vector<std::string> nulls;

  explicit operator bool() const { return isValid; }
};

/// Deeper than this, a text read from outside is taken as no JSON at all: writing such a value back would recurse as
/// deep, and nothing that the game writes comes near it.
constexpr int kJsonDepthLimit = 64;
/// Whether the text's arrays and objects, strings aside, nest no deeper than `limit`.
bool IsWithinJsonDepth(std::string_view text, int limit = kJsonDepthLimit);

/// Leniently, as `FromJson` reads; or strictly, as what the game itself wrote: each value of its own kind, so that a
/// number or a flag where a text belongs, or a text where a number does, does not fit.
enum class JsonReading { Lenient, Strict };

std::string WriteJson(ValueRef value, JsonStyle style);
/// Text that nests deeper than `kJsonDepthLimit` is not valid.
JsonResult ReadJson(std::string_view text, ValueRef value, JsonReading reading = JsonReading::Lenient);

/// Enumerations are written as numbers, empty optionals as null, vectors as [x, y, z] and colours as {r, g, b, a}.
template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
  return WriteJson(ValueRef::Of(const_cast<T&>(value)), style);
}

/// Reads over `value`, leniently: names match in any case, numbers may be written as text and text as numbers, an
/// enumeration may be its member's name and a colour "#rrggbb[aa]". Absent members keep their values, and a bad value
/// costs only its field.
template <class T>
JsonResult FromJson(std::string_view text, T& value) {
  return ReadJson(text, ValueRef::Of(value));
}

}  // namespace qv
