#include "engine/render/SoftwareWorkers.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace qv {
namespace {

constexpr unsigned kMostWorkers = 8;
/// Mesa's software renderer reads it as it starts.
constexpr const char* kWorkersVariable = "LP_NUM_THREADS";

}  // namespace

unsigned SoftwareWorkers() {
  if (const char* chosen = std::getenv(kWorkersVariable)) {
    // 0 draws on the thread that asks; the frame's work is then one core's.
    return static_cast<unsigned>(std::max(1L, std::strtol(chosen, nullptr, 10)));
  }
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

void ChooseSoftwareWorkers() { setenv(kWorkersVariable, std::to_string(SoftwareWorkers()).c_str(), /*overwrite=*/0); }

}  // namespace qv
