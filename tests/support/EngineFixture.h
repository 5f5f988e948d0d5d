#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"

namespace qv {

/// A test with a running engine and an empty scene.
class EngineFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  void Pass(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  Engine engine;
};

}  // namespace qv
