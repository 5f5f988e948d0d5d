/*
 * Finds the chipset's name in the system's files, turns it into a display name and sorts that into
 * a tier from 0 to 2. `GetRawChipset` does the reading, while `MapChipset` and `GetTier` work on
 * text alone. The tier is judged by parts of display names, so the raw name should be mapped
 * first: "MT6769Z" becomes "MEDIATEK MT6769Z HELIO G85", whose "G85" gives tier 1, while the raw
 * name alone would give 2.
 */
#include "platform/device/AndroidChipsetInfo.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/Strings.h"

namespace qv {
namespace {

using Texts = std::initializer_list<std::string_view>;

constexpr auto kCpuInfoFile = "/proc/cpuinfo";

/// In order of preference, each with the file that holds it here.
constexpr std::pair<std::string_view, const char*> kBuildFields[] = {
    {"SOC_MODEL", "/sys/devices/soc0/machine"},
    {"HARDWARE", "/sys/devices/soc0/family"},
    {"BOARD", "/sys/class/dmi/id/board_name"},
};

// Keys must be in upper case, because `MapChipset` raises the raw name before it looks it up.
const std::map<std::string_view, std::string_view> kDisplayNames{
    {"EXYNOS850", "EXYNOS 850"},
    {"S5E3830", "EXYNOS 850"},
    {"MT6765", "MEDIATEK MT6765 HELIO P35"},
    {"MT6762", "MEDIATEK MT6762 HELIO P22"},
    {"MT6761", "MEDIATEK MT6761 HELIO A22"},
    {"MT6765G", "MEDIATEK MT6765G HELIO G35"},
    {"MT6769V", "MEDIATEK MT6769V/CU HELIO G80"},
    {"MT6769V/CU", "MEDIATEK MT6769V/CU HELIO G80"},
    {"MT6769V/CZ", "MEDIATEK MT6769V/CU HELIO G80"},
    {"MT6769Z", "MEDIATEK MT6769Z HELIO G85"},
    {"MT6769H", "MEDIATEK MT6769H HELIO G88"},
    {"MT6789", "MEDIATEK HELIO G99"},
    {"MT6833", "MEDIATEK DIMENSITY 700"},
    {"MT6835", "MEDIATEK DIMENSITY 6300"},
    {"SDM439", "QUALCOMM SDM439"},
    {"SDM665", "QUALCOMM SDM665"},
    {"SM4350", "QUALCOMM SM4350"},
    {"SM6115", "QUALCOMM SM6115"},
    {"SM6225", "QUALCOMM SM6225"},
    {"SC9832E", "UNISOC SC9832E"},
    {"SC9863A", "UNISOC SC9863A"},
    {"T606", "UNISOC T606"},
    {"T612", "UNISOC T612"},
};

/// Empty when it cannot be read. The system's files report no size, so it is read as a stream.
std::string ReadSystemFile(const char* path) {
  std::string text;
  // With a null character as the delimiter, the read runs over line ends and takes in the whole
  // text. A file that does not open leaves it empty.
  std::getline(std::ifstream(path), text, '\0');
  return std::string(Trim(text));
}

}  // namespace

std::string AndroidChipsetInfo::GetRawChipset() {
  for (const auto& [field, path] : kBuildFields) {
    // A missing or blank file reads as empty and gives way to the next field.
    if (std::string value = ReadSystemFile(path); !value.empty()) return value;
  }
  const std::string cpuInfo = ReadSystemFile(kCpuInfoFile);
  // This fallback is the file's entire text; `TryReadCpuInfo` is the one that picks out a single
  // value.
  return cpuInfo.empty() ? "UNKNOWN" : cpuInfo;
}

std::string AndroidChipsetInfo::MapChipset(std::string_view raw) {
  if (raw.empty()) return "UNKNOWN CHIP";
  const auto known = kDisplayNames.find(ToUpper(Trim(raw)));
  // The whole name must match a key, apart from case and outer spaces. An unknown name comes back
  // just as it was given, neither trimmed nor raised.
  return std::string(known == kDisplayNames.end() ? raw : known->second);
}

int AndroidChipsetInfo::GetTier(std::string_view chipset) {
  // The lambda keeps its own upper-case copy of the name, so both tests below ignore case.
  const auto namesAny = [name = ToUpper(chipset)](Texts models) {
    return std::ranges::any_of(models, [&](std::string_view model) { return Contains(name, model); });
  };
  // Tier 0 is tested first and wins if a name matches both lists. A name in neither list, such as
  // "EXYNOS 850", gets 2.
  if (namesAny({"SC9832E", "A22", "P22", "G35"})) return 0;
  return namesAny({"G80", "G85", "SNAPDRAGON 665", "SNAPDRAGON 680"}) ? 1 : 2;
}

std::optional<std::string> AndroidChipsetInfo::GetBuildField(std::string_view field) {
  for (const auto& [name, path] : kBuildFields) {
    // Only the file of the requested field is read. An unknown field and a blank file both end in
    // no value.
    const std::string value = name == field ? ReadSystemFile(path) : "";
    if (!value.empty()) return ToUpper(value);
  }
  return std::nullopt;
}

std::optional<std::string> AndroidChipsetInfo::TryReadCpuInfo() {
  for (const std::string& line : Split(ReadSystemFile(kCpuInfoFile), '\n')) {
    // Case matters here: on many machines "processor" in lower case heads the lines that number
    // the cores, and those must not be taken for a chip's name.
    const bool namesChip =
        line.starts_with("Hardware") || line.starts_with("model name") || line.starts_with("Processor");
    const std::size_t colon = line.find(':');
    if (!namesChip || colon == std::string::npos) continue;
    // The first line with a value wins: "Hardware : sm6115" gives "SM6115". A line with nothing
    // after its colon is passed over.
    if (std::string value = ToUpper(Trim(line.substr(colon + 1))); !value.empty()) return value;
  }
  return std::nullopt;
}

}  // namespace qv
