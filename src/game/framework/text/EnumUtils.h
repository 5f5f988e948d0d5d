#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Enum.h"

namespace qv::Core {

struct EnumUtils {
  /// The member that `value` names, in any case or by its number.
  template <class T>
  static T ToEnum(std::string_view value, T defaultValue) {
    return ParseEnum<T>(value).value_or(defaultValue);
  }

  template <class T>
  static T ToEnum(std::string_view value) {
    if (const std::optional<T> member = ParseEnum<T>(value)) return *member;
    throw std::invalid_argument("\"" + std::string(value) + "\" names no member");
  }
};

}  // namespace qv::Core
