#pragma once

#include <string>
#include <typeinfo>

namespace qv {

/// The type's name with its namespaces below `qv`, joined by dots: "Core.UIManager".
std::string TypeName(const std::type_info& type);

}  // namespace qv
