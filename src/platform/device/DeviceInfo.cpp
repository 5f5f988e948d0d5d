#include "platform/device/DeviceInfo.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <thread>

#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";
constexpr size_t kIdLength = 32;
constexpr int64_t kBytesPerMb = int64_t{1} << 20;

/// Not drawn from the game's random source, which a seed makes the same on every machine.
std::string NewDeviceId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string Model() {
  std::string model;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
  return model.empty() ? "PC" : model;
}

int GraphicsMemoryMb() {
  int64_t bytes = 0;
  std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
  return static_cast<int>(bytes / kBytesPerMb);
}

bool IsMadeId(std::string_view id) {
  const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return id.size() == kIdLength && std::ranges::all_of(id, isDigit);
}

}  // namespace

DeviceInfo DeviceInfo::Detect(SettingsStore& settings) {
  const bool isIdNew = settings.GetString(kDeviceIdKey).empty();
  if (isIdNew) settings.SetString(kDeviceIdKey, NewDeviceId());
  return {
      .id = settings.GetString(kDeviceIdKey),
      .isIdNew = isIdNew,
      .model = Model(),
      .systemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMb),
      .processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency())),
      .graphicsMemoryMb = GraphicsMemoryMb(),
  };
}

// Lost settings begin anew with a new id, which a launch cut short may have kept before the old one was taken back.
bool DeviceInfo::MayHaveLostId(const SettingsStore& settings) const { return isIdNew || settings.WereLost(); }

void DeviceInfo::RenewId(SettingsStore& settings) {
  id = NewDeviceId();
  isIdNew = true;
  settings.SetString(kDeviceIdKey, id);
}

bool DeviceInfo::TakeBackId(std::string_view earlierId, SettingsStore& settings) {
  if (!IsMadeId(earlierId)) return false;
  id = earlierId;
  settings.SetString(kDeviceIdKey, id);
  return true;
}

}  // namespace qv
