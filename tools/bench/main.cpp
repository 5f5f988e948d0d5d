#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <stdexcept>
#include <vector>

#include "bench/Bench.h"
#include "engine/core/SteadyClock.h"

namespace qv::bench {
namespace {

std::multimap<std::string, std::function<void()>>& Benchmarks() {
  static std::multimap<std::string, std::function<void()>> benchmarks;
  return benchmarks;
}

void Run(const std::vector<std::string>& topics) {
  for (const std::string& topic : topics) {
    if (!Benchmarks().contains(topic)) throw std::runtime_error("no such topic: " + topic);
  }
  for (const auto& [topic, run] : Benchmarks()) {
    if (topics.empty() || std::ranges::count(topics, topic) > 0) run();
  }
}

}  // namespace

Benchmark::Benchmark(std::string topic, std::function<void()> run) {
  Benchmarks().emplace(std::move(topic), std::move(run));
}

void Report(std::string_view name, double value) {
  constexpr double kThreeDecimals = 1000;
  fmt::print("{} {}\n", name, std::round(value * kThreeDecimals) / kThreeDecimals);
  std::fflush(stdout);
}

double MeasureMs(const std::function<void()>& work) {
  const double start = SteadySeconds();
  work();
  return (SteadySeconds() - start) * 1000;
}

double Percentile(std::span<const double> values, double share) {
  std::vector<double> sorted(values.begin(), values.end());
  std::ranges::sort(sorted);
  return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace qv::bench

/// quavelo-bench [TOPIC...]
int main(int argc, char** argv) try {
  qv::bench::Run({argv + 1, argv + argc});
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "quavelo-bench: {}\n", error.what());
  return 1;
}
