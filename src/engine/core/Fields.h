#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

/// Lists the fields of a record that are read and written, under their names in the code:
///
///     struct Reward {
///       std::string id;
///       int amount = 1;
///       QV_FIELDS(id, amount)
///     };
///
/// A field is a bool, int, int64_t, float, double, string, enumeration, Vec2, Vec3, Color or record, or a vector, an
/// optional, a shared pointer or a map (by string, int or enumeration) of those. A record that needs other names, or
/// its base's fields, writes `void ListFields(auto& fields)` itself.
#define QV_FIELDS(...) \
  void ListFields(auto& fields) { fields.Add(#__VA_ARGS__, __VA_ARGS__); }

namespace qv {

class FieldList;
struct ValueType;

/// A value of any field type, with what is needed to read and write it.
struct ValueRef {
  template <class T>
  static ValueRef Of(T& value);

  void* address;
  const ValueType* type;
};

struct Field {
  std::string_view name;
  ValueRef value;
};

class FieldList : public std::vector<Field> {
 public:
  /// `names` holds one name for each value, separated by commas, and must outlive the list.
  template <class... Values>
  void Add(std::string_view names, Values&... values) {
    const ValueRef refs[] = {ValueRef::Of(values)...};
    AddAll(names, refs);
  }

  void ListFields(FieldList& fields) const { fields.insert(fields.end(), begin(), end()); }

 private:
  void AddAll(std::string_view names, std::span<const ValueRef> values);
};

struct ValueType {
  enum class Kind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    Text,
    Enum,
    Vec2,
    Vec3,
    Color,
    Flags,
    Record,
    List,
    Optional,
    Map
  };
  /// Called with each element, and in a map with its key.
  using Visit = std::function<void(std::string_view key, ValueRef element)>;

  Kind kind;
  std::span<const std::string_view> enumNames;
  void (*listFields)(void* record, FieldList& fields) = nullptr;
  void (*clear)(void* container) = nullptr;
  /// Adds a new element. Its address is null when the key is not one of the map's.
  ValueRef (*add)(void* container, std::string_view key) = nullptr;
  void (*forEach)(void* container, const Visit& visit) = nullptr;
};

namespace detail {

template <class T>
struct TypeOfValue {
  static constexpr ValueType Describe() {
    using Kind = ValueType::Kind;
    if constexpr (std::is_enum_v<T>) {
      static_assert(sizeof(T) == sizeof(int));
      return {.kind = Kind::Enum, .enumNames = kEnumNames<T>};
    } else {
      return {.kind = Kind::Record,
              .listFields = [](void* record, FieldList& fields) { static_cast<T*>(record)->ListFields(fields); }};
    }
  }
};

template <ValueType::Kind kind>
struct PlainType {
  static constexpr ValueType Describe() { return {.kind = kind}; }
};
// clang-format off
template <> struct TypeOfValue<bool> : PlainType<ValueType::Kind::Bool> {};
template <> struct TypeOfValue<int> : PlainType<ValueType::Kind::Int> {};
template <> struct TypeOfValue<int64_t> : PlainType<ValueType::Kind::Int64> {};
template <> struct TypeOfValue<float> : PlainType<ValueType::Kind::Float> {};
template <> struct TypeOfValue<double> : PlainType<ValueType::Kind::Double> {};
template <> struct TypeOfValue<std::string> : PlainType<ValueType::Kind::Text> {};
template <> struct TypeOfValue<Vec2> : PlainType<ValueType::Kind::Vec2> {};
template <> struct TypeOfValue<Vec3> : PlainType<ValueType::Kind::Vec3> {};
template <> struct TypeOfValue<Color> : PlainType<ValueType::Kind::Color> {};
// clang-format on

template <class Container, class Access>
struct ContainerType {
  static constexpr ValueType Describe() {
    return {.kind = Access::kKind,
            .clear = [](void* self) { *static_cast<Container*>(self) = Container(); },
            .add = [](void* self, std::string_view key) { return Access::Add(*static_cast<Container*>(self), key); },
            .forEach = [](void* self, const auto& visit) { Access::ForEach(*static_cast<Container*>(self), visit); }};
  }
};

template <class T>
struct TypeOfValue<std::vector<T>> : ContainerType<std::vector<T>, TypeOfValue<std::vector<T>>> {
  static constexpr auto kKind = ValueType::Kind::List;
  static ValueRef Add(std::vector<T>& list, std::string_view) { return ValueRef::Of(list.emplace_back()); }
  static void ForEach(std::vector<T>& list, const ValueType::Visit& visit) {
    for (T& element : list) visit({}, ValueRef::Of(element));
  }
};

/// The elements of a vector of flags have no address, so they are read and written by a kind of their own.
template <>
struct TypeOfValue<std::vector<bool>> : PlainType<ValueType::Kind::Flags> {};

template <class T>
struct TypeOfValue<std::optional<T>> : ContainerType<std::optional<T>, TypeOfValue<std::optional<T>>> {
  static constexpr auto kKind = ValueType::Kind::Optional;
  static ValueRef Add(std::optional<T>& value, std::string_view) { return ValueRef::Of(*(value = T())); }
  static void ForEach(std::optional<T>& value, const ValueType::Visit& visit) {
    if (value) visit({}, ValueRef::Of(*value));
  }
};

/// Read and written like an optional.
template <class T>
struct TypeOfValue<std::shared_ptr<T>> : ContainerType<std::shared_ptr<T>, TypeOfValue<std::shared_ptr<T>>> {
  static constexpr auto kKind = ValueType::Kind::Optional;
  static ValueRef Add(std::shared_ptr<T>& value, std::string_view) {
    return ValueRef::Of(*(value = std::make_shared<T>()));
  }
  static void ForEach(std::shared_ptr<T>& value, const ValueType::Visit& visit) {
    if (value) visit({}, ValueRef::Of(*value));
  }
};

std::optional<int> ParseKey(std::string_view key);

template <class Key, class T, class Less>
struct TypeOfValue<std::map<Key, T, Less>>
    : ContainerType<std::map<Key, T, Less>, TypeOfValue<std::map<Key, T, Less>>> {
  static constexpr auto kKind = ValueType::Kind::Map;

  static ValueRef Add(std::map<Key, T, Less>& map, std::string_view text) {
    std::optional<Key> key;
    if constexpr (std::is_enum_v<Key>) {
      key = ParseEnum<Key>(text);
    } else if constexpr (std::is_same_v<Key, int>) {
      key = ParseKey(text);
    } else {
      key = Key(text);
    }
    return key ? ValueRef::Of(map[*key]) : ValueRef{};
  }

  static void ForEach(std::map<Key, T, Less>& map, const ValueType::Visit& visit) {
    for (auto& [key, element] : map) {
      if constexpr (std::is_enum_v<Key>) {
        visit(EnumName(key), ValueRef::Of(element));
      } else if constexpr (std::is_same_v<Key, int>) {
        visit(std::to_string(key), ValueRef::Of(element));
      } else {
        visit(key, ValueRef::Of(element));
      }
    }
  }
};

}  // namespace detail

template <class T>
ValueRef ValueRef::Of(T& value) {
  static constexpr ValueType kType = detail::TypeOfValue<T>::Describe();
  return {&value, &kType};
}

}  // namespace qv
