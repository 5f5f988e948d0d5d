#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace qv::drive {

/// Ends the script. The driver adds the line and what was on screen.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qv::drive
