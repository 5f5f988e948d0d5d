/*
 * Reads JSON text over an existing value, guided by the value's type description. The text is
 * checked for depth, parsed into a tree, and then walked together with the target: scalars go
 * through the converters, which give nothing when a value does not fit, while records, lists and
 * maps recurse through ReadChild. That keeps the current path, so that each problem can name its
 * place. A misfit further in is recorded and the walk goes on; only a misfit at the top, or text
 * that does not parse, makes the result invalid.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace qv {
namespace {

using Json = nlohmann::json;
using Kind = ValueType::Kind;

std::optional<double> ToDouble(const Json& json) {
  if (json.is_number()) return json.get<double>();
  return json.is_string() ? ParseDouble(json.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<float> ToFloat(const Json& json) {
  // Narrowing first lets the largest float, whose shortest text is slightly larger, read back.
  const std::optional<double> number = ToDouble(json);
  // A number such as 1e39 narrows to infinity and so does not fit.
  return number && std::isfinite(static_cast<float>(*number)) ? std::optional<float>(*number) : std::nullopt;
}

// Whole numbers are taken exactly where JSON holds them as such; the way through double serves
// texts and reals, so that 3.0 fits and 3.5 does not.
template <class Whole>
std::optional<Whole> ToWhole(const Json& json) {
  // Unsigned values are checked first, since one above the int64_t range would wrap in the signed
  // reading below.
  if (json.is_number_unsigned() && !std::in_range<Whole>(json.get<uint64_t>())) return std::nullopt;
  if (json.is_number_integer() && std::in_range<Whole>(json.get<int64_t>())) return json.get<Whole>();
  const std::optional<double> number = ToDouble(json);
  // The negated minimum is a power of two, which a double holds exactly, unlike the maximum of
  // int64_t. Hence the upper bound is exclusive: for int, -2147483648 fits and 2147483648 does
  // not. Not-a-number fails the comparison with its own truncation.
  const double limit = -static_cast<double>(std::numeric_limits<Whole>::min());
  if (!number || *number != std::trunc(*number) || *number < -limit || *number >= limit) return std::nullopt;
  return static_cast<Whole>(*number);
}

std::optional<bool> ToBool(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>() != 0;
  return json.is_string() ? ParseBool(json.get_ref<const std::string&>()) : std::nullopt;
}

// Null becomes an empty text, and numbers and flags become their JSON spelling, such as "true";
// arrays and objects do not fit.
std::optional<std::string> ToText(const Json& json) {
  if (json.is_structured()) return std::nullopt;
  return json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
}

// The number is tried first, so the names are searched only for a text that does not read as a
// whole number.
std::optional<int> ToEnumerator(const Json& json, const ValueType& type) {
  if (const std::optional<int> number = ToWhole<int>(json)) return number;
  return json.is_string() ? detail::FindEnumerator(type.enumNames, json.get_ref<const std::string&>()) : std::nullopt;
}

// All or nothing: one element that does not convert refuses the whole list, unlike ReadElements,
// which keeps the others.
template <class T>
std::optional<std::vector<T>> ToList(const Json& json, std::optional<T> (*convert)(const Json&)) {
  if (!json.is_array()) return std::nullopt;
  std::vector<T> list;
  for (const Json& element : json) {
    const std::optional<T> value = convert(element);
    if (!value) return std::nullopt;
    list.push_back(*value);
  }
  return list;
}

template <class Vector>
std::optional<Vector> ToVector(const Json& json) {
  const auto list = ToList(json, ToFloat);
  if (!list || list->size() != Vector::length()) return std::nullopt;
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = (*list)[i];
  return vector;
}

// Writes only when there is a value, so a failed conversion leaves the target as it was.
template <class T>
bool Store(ValueRef target, std::optional<T> value) {
  if (value) *static_cast<T*>(target.address) = std::move(*value);
  return value.has_value();
}

class JsonReader {
 public:
  JsonReader(JsonResult& result, JsonReading reading) : result_(result), isStrict_(reading == JsonReading::Strict) {}

  // Adds the one problem line for a value that does not fit. Convert itself stays silent, so that
  // wrappers such as ReadOptional can call it without reporting the same value twice.
  bool Read(const Json& json, ValueRef target) {
    const bool fits = Convert(json, target);
    if (!fits) result_.problems.push_back(fmt::format("{}: this {} does not fit", path_, json.type_name()));
    return fits;
  }

 private:
  /// Whether the value is written as the game writes one of its kind.
  static bool IsAsWritten(const Json& json, Kind kind) {
    switch (kind) {
      case Kind::Bool:
        return json.is_boolean();
      case Kind::Int:
      case Kind::Int64:
      case Kind::Float:
      case Kind::Double:
      case Kind::Enum:
        return json.is_number();
      case Kind::Text:
        return json.is_string();
      case Kind::Flags:
        return json.is_array() && std::ranges::all_of(json, &Json::is_boolean);
      // The remaining kinds check their shape in Convert, and what they hold comes back through it
      // with its own kind.
      default:
        return true;
    }
  }

  bool Convert(const Json& json, ValueRef target) {
    if (isStrict_ && !IsAsWritten(json, target.type->kind)) return false;
    switch (target.type->kind) {
      case Kind::Bool:
        return Store(target, ToBool(json));
      case Kind::Int:
        return Store(target, ToWhole<int>(json));
      case Kind::Int64:
        return Store(target, ToWhole<int64_t>(json));
      case Kind::Float:
        return Store(target, ToFloat(json));
      case Kind::Double:
        return Store(target, ToDouble(json));
      case Kind::Text:
        return Store(target, ToText(json));
      case Kind::Enum:
        return Store(target, ToEnumerator(json, *target.type));
      case Kind::Vec2:
        return Store(target, ToVector<Vec2>(json));
      case Kind::Vec3:
        return Store(target, ToVector<Vec3>(json));
      case Kind::Flags:
        return Store(target, ToList(json, ToBool));
      case Kind::Color:
        return ReadColor(json, target);
      case Kind::Record:
        return ReadRecord(json, target);
      case Kind::Optional:
        return ReadOptional(json, target);
      case Kind::List:
        return json.is_array() && ReadElements(json, target);
      case Kind::Map:
        return json.is_object() && ReadElements(json, target);
    }
    return false;
  }

  // An object is read as a record of four channels that stand for the colour's own members, so a
  // channel that is absent keeps its value.
  bool ReadColor(const Json& json, ValueRef target) {
    if (json.is_string()) return Store(target, ParseColor(json.get_ref<const std::string&>()));
    Color& color = *static_cast<Color*>(target.address);
    FieldList channels;
    channels.Add("r, g, b, a", color.r, color.g, color.b, color.a);
    return ReadRecord(json, ValueRef::Of(channels));
  }

  bool ReadRecord(const Json& json, ValueRef record) {
    if (!json.is_object()) return false;
    FieldList fields;
    record.type->listFields(record.address, fields);
    for (const auto& [name, member] : json.items()) {
      auto field = std::ranges::find(fields, name, &Field::name);
      // An exact name wins over one that differs in case, so that fields "id" and "ID" would each
      // get their own member.
      if (field == fields.end()) {
        field = std::ranges::find_if(fields, [&](const Field& f) { return EqualsIgnoreCase(f.name, name); });
      }
      if (field == fields.end()) {
        result_.ignored.push_back(PathTo(name));
      } else {
        ReadChild(name, member, field->value);
      }
    }
    // Fields that did not fit have already been reported, and they do not make the record itself a
    // misfit.
    return true;
  }

  bool ReadOptional(const Json& json, ValueRef optional) {
    // The optional has to hold a value before there is anything to read into. If the reading then
    // fails, it is cleared again and does not keep a half-read value.
    const bool fits = json.is_null() || Convert(json, optional.type->add(optional.address, {}));
    if (json.is_null() || !fits) optional.type->clear(optional.address);
    return fits;
  }

  // An element that does not fit keeps its place, with its default value.
  bool ReadElements(const Json& json, ValueRef container) {
    // The elements replace what the container held; they are not merged into it.
    container.type->clear(container.address);
    for (const auto& [key, element] : json.items()) {
      const ValueRef target = container.type->add(container.address, key);
      if (target.address) {
        // A null is noted here and then still read like any other element, so it may also be
        // reported as a misfit.
        if (element.is_null()) result_.nulls.push_back(PathTo(key));
        ReadChild(key, element, target);
      } else {
        result_.problems.push_back(PathTo(key) + ": this key does not fit");
      }
    }
    return true;
  }

  void ReadChild(const std::string& name, const Json& json, ValueRef target) {
    // The path is extended for the child and put back afterwards. For array elements the name is
    // the index, which gives paths such as "songs.3.title".
    std::string parent = std::exchange(path_, PathTo(name));
    Read(json, target);
    path_ = std::move(parent);
  }

  std::string PathTo(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }

  JsonResult& result_;
  const bool isStrict_;
  std::string path_;
};

}  // namespace

bool IsWithinJsonDepth(std::string_view text, int limit) {
  int depth = 0;
  bool isInString = false;
  bool isEscaped = false;
  for (const char letter : text) {
    if (isInString) {
      isInString = isEscaped || letter != '"';
      isEscaped = !isEscaped && letter == '\\';
    } else if (letter == '"') {
      isInString = true;
    } else if (letter == '[' || letter == '{') {
      if (++depth > limit) return false;
    } else if (letter == ']' || letter == '}') {
      // Brackets are not matched here; text that closes more than it opens is left for the parser
      // to refuse.
      --depth;
    }
  }
  return true;
}

JsonResult ReadJson(std::string_view text, ValueRef value, JsonReading reading) {
  JsonResult result;
  if (!IsWithinJsonDepth(text)) {
    result.problems.push_back(fmt::format("nested deeper than {}", kJsonDepthLimit));
    return result;
  }
  try {
    // Parsing finishes before the reader starts, so text that is not JSON leaves the value
    // untouched.
    result.isValid = JsonReader(result, reading).Read(Json::parse(text), value);
  } catch (const Json::exception& error) {
    result.problems.emplace_back(error.what());
  }
  return result;
}

}  // namespace qv
