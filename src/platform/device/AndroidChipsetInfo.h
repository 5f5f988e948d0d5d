#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// Names the device's system on chip, from the build fields "SOC_MODEL", "HARDWARE" and "BOARD" or what stands for them
/// on this system.
struct AndroidChipsetInfo {
  static std::string GetChipsetName() { return MapChipset(GetRawChipset()); }
  static std::string GetRawChipset();
  /// The display name of a known model code; any other text as it is.
  static std::string MapChipset(std::string_view raw);

  /// From 0, the weakest, to 2.
  static int GetTier(std::string_view chipset);
  static int GetDeviceTier() { return GetTier(GetChipsetName()); }

  // Both in upper case.
  static std::optional<std::string> GetBuildField(std::string_view field);
  static std::optional<std::string> TryReadCpuInfo();
};

}  // namespace qv
