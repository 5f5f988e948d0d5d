#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"
#include "game/app/CommandLine.h"

namespace qv::drive {

struct DriveOptions {
  /// With no data folder, a fresh temporary one is used.
  LaunchOptions game;
  std::int64_t seed = 1;
  int fps = 60;
  /// UTC, which is also the device's time zone.
  std::string clock = "2026-03-04T12:00:00";
  bool verbose = false;
  QV_FIELDS(game, seed, fps, clock, verbose)

  void AddTo(CLI::App& parser);
};

}  // namespace qv::drive
