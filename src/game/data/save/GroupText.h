#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

namespace qv {

/// A record's values as raw bytes: equal exactly when the values are, and far cheaper to make than its JSON.
class RecordImage {
 public:
  void Add(std::string_view, auto&... values) { (Put(values), ...); }
  void Clear() { bytes_.clear(); }
  bool operator==(const RecordImage&) const = default;

 private:
  template <class T>
  void Put(T& value) {
    if constexpr (std::is_scalar_v<T>) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (std::is_same_v<std::remove_const_t<T>, std::string>) {
      PutSize(value.size());
      bytes_ += value;
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      PutSize(value.size());
      for (bool flag : value) Put(flag);
    } else if constexpr (requires { value.begin(); }) {
      PutSize(value.size());
      for (auto& element : value) Put(element);
    } else if constexpr (requires { value.second; }) {
      Add({}, value.first, value.second);
    } else if constexpr (requires { *value; }) {
      PutSize(value ? 1 : 0);
      if (value) Put(*value);
    } else {
      value.ListFields(*this);
    }
  }
  void PutSize(size_t size) { Put(size); }

  std::string bytes_;
};

/// The JSON of a field group, made anew only when the group has changed: saving happens in the middle of songs.
class GroupText {
 public:
  const std::string& Of(auto& group) {
    latest_.Clear();
    group.ListFields(latest_);
    if (latest_ != written_) {
      written_ = latest_;
      text_ = ToJson(group, JsonStyle::Indented);
    }
    return text_;
  }

 private:
  RecordImage written_;
  /// A member only so that its memory is reused.
  RecordImage latest_;
  std::string text_;
};

}  // namespace qv
