#pragma once

#include <string>
#include <string_view>

namespace qv {

class SettingsStore;

/// What the game knows about the machine it runs on.
struct DeviceInfo {
  /// Reads this machine. The id is random, made once and kept in the settings.
  static DeviceInfo Detect(SettingsStore& settings);

  /// The id that the settings held may have been lost, and the one in use made anew since.
  bool MayHaveLostId(const SettingsStore& settings) const;
  /// Takes back an earlier id, kept elsewhere, that has the form of those this class makes, and keeps it in the
  /// settings again. False when it has another form.
  bool TakeBackId(std::string_view earlierId, SettingsStore& settings);
  /// Makes a new id, as for a new installation, and keeps it in the settings.
  void RenewId(SettingsStore& settings);

  std::string id;
  /// Made in this run, as the settings held none.
  bool isIdNew = false;
  std::string model;
  int systemMemoryMb = 0;
  int processorCount = 1;
  /// 0 when the graphics have no memory of their own.
  int graphicsMemoryMb = 0;
};

}  // namespace qv
