#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

/// One value of an event: a text, a whole number or a fraction.
struct Parameter {
  Parameter(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}
  Parameter(std::string_view key, std::integral auto number) : name(key), value(static_cast<int64_t>(number)) {}
  Parameter(std::string_view key, std::floating_point auto number) : name(key), value(static_cast<double>(number)) {}

  std::string name;
  std::variant<std::string, int64_t, double> value;
};

using Parameters = std::vector<Parameter>;

}  // namespace qv
