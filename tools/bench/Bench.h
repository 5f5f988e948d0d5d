#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv::bench {

/// Prints one `name value` line.
void Report(std::string_view name, double value);

/// A figure's file defines one of these. `topic` is what its figures' names begin with, and selects it on the command
/// line: `const Benchmark kClock("clock", [] { Report("clock.error_max_ms", ...); });`
struct Benchmark {
  Benchmark(std::string topic, std::function<void()> run);
};

/// How long `work` takes, in milliseconds.
double MeasureMs(const std::function<void()>& work);

}  // namespace qv::bench
