#pragma once

#include <functional>
#include <span>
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
/// The time that this thread has worked, which other programs do not add to.
double ThreadMs();
/// The time that all threads have worked since the process began.
double ProcessMs();
double ResidentMegabytes();
/// The value that this share of them does not exceed.
double Percentile(std::span<const double> values, double share);

}  // namespace qv::bench
