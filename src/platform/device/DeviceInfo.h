#pragma once

#include <string>

namespace qv {

class SettingsStore;

/// What the game knows about the machine it runs on.
struct DeviceInfo {
  /// Reads this machine. The id is random, made once and kept in the settings.
  static DeviceInfo Detect(SettingsStore& settings);

  std::string id;
  std::string model;
  int systemMemoryMb = 0;
  int processorCount = 1;
  /// 0 when the graphics have no memory of their own.
  int graphicsMemoryMb = 0;
};

}  // namespace qv
