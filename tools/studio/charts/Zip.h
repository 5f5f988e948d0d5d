#pragma once

#include <map>
#include <string>

namespace qv::studio {

/// A zip of the files, by name; the same bytes every time. Nothing is compressed, as audio would not get smaller.
std::string Zip(const std::map<std::string, std::string>& files);

}  // namespace qv::studio
