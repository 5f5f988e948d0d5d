#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace qv {

/// A random source whose numbers depend only on its seed, on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  /// The game's one source, seeded anew for each run unless a seed is assigned. Main thread only.
  static Random& Shared();

  uint64_t Next();
  /// In [0, 1).
  float Value();
  /// In [min, max); `min` when that range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  bool Chance(float probability) { return Value() < probability; }

  /// The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
  }

 private:
  uint64_t state_;
};

}  // namespace qv
