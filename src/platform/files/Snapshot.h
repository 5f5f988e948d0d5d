#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// File name to text.
using FileTexts = std::map<std::string, std::string, std::less<>>;
using FileViews = std::map<std::string, std::string_view, std::less<>>;

/// Packs files into one text with a checksum.
std::string PackSnapshot(const FileViews& files);
/// None unless `packed` is whole and unharmed.
std::optional<FileTexts> UnpackSnapshot(std::string_view packed);

}  // namespace qv
