/*
 * Demangles a type's name through the C++ ABI and shortens it to a dotted form.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Strings.h"

namespace qv {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  // Demangling gives null when it fails; the raw name serves instead.
  if (!name) return type.name();
  // The dots come last, since both removed prefixes are matched by their "::".
  return Replace(Replace(Replace(name.get(), "(anonymous namespace)::", ""), "qv::", ""), "::", ".");
}

}  // namespace qv
