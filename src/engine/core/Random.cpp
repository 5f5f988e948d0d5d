/*
 * Steps a 64-bit state by a fixed amount and mixes the result into a number; the floats and ranges
 * are all cut from that one sequence, so the order of draws decides what each caller gets.
 */
#include "engine/core/Random.h"

#include <random>

namespace qv {

Random& Random::Shared() {
  static Random shared = [] {
    std::random_device device;
    return Random(uint64_t{device()} << 32 | device());
  }();
  return shared;
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int min, int max) {
  // An empty range draws nothing, so the sequence stays where it was.
  if (max <= min) return min;
  // Widened first, since the distance between two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace qv
