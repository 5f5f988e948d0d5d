/*
 * Holds the list of benchmarks, the measuring helpers they share and the program that runs them.
 * Benchmark constants in other files add themselves by topic before main begins. With exactly one
 * topic named, its benchmarks run in this process; otherwise the program starts itself again once
 * for each chosen topic, one after another.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "bench/Bench.h"
#include "engine/core/Heap.h"
#include "engine/core/SteadyClock.h"

namespace qv::bench {
namespace {

// A static inside a function is made on first use, so it exists whichever file's constants are
// constructed first.
std::map<std::string, std::vector<std::function<void()>>>& Benchmarks() {
  static std::map<std::string, std::vector<std::function<void()>>> benchmarks;
  return benchmarks;
}

/// No topic inherits another's memory, caches or start-up.
void RunInNewProcess(const std::string& topic) {
  const pid_t child = fork();
  if (child == 0) {
    // The new program gets a single topic, so it takes the in-process branch of Run and does not
    // start further processes. execl returns only when it fails.
    execl("/proc/self/exe", "quavelo-bench", topic.c_str(), nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  // The status is also non-zero when a signal killed the child.
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(topic + " failed");
}

void Run(const std::vector<std::string>& topics) {
  for (const std::string& topic : topics) {
    // All names are checked before anything runs, so a typing error does not surface after minutes
    // of measuring.
    if (!Benchmarks().contains(topic)) throw std::runtime_error("no such topic: " + topic);
  }
  for (const auto& [topic, runs] : Benchmarks()) {
    if (!topics.empty() && std::ranges::count(topics, topic) == 0) continue;
    if (topics.size() == 1) {
      for (const auto& run : runs) run();
    } else {
      RunInNewProcess(topic);
    }
  }
}

double ClockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Benchmark::Benchmark(std::string topic, std::function<void()> run) {
  Benchmarks()[std::move(topic)].push_back(std::move(run));
}

void Report(std::string_view name, double value) {
  constexpr double kThreeDecimals = 1000;
  fmt::print("{} {}\n", name, std::round(value * kThreeDecimals) / kThreeDecimals);
  // Flushed at once, so a figure already measured survives a later crash.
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
  // The index is rounded down, with no interpolation: for 4 values and a share of 0.5, 0.5 * 3 =
  // 1.5 gives index 1, the lower middle one. A share of 1 gives the maximum. There must be at
  // least one value.
  return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

double ThreadMs() { return ClockMs(CLOCK_THREAD_CPUTIME_ID); }

// Covers all threads of this process, but not its child processes.
double ProcessMs() { return ClockMs(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

}  // namespace qv::bench

/// quavelo-bench [TOPIC...]
int main(int argc, char** argv) try {
  qv::TuneHeap();
  qv::bench::Run({argv + 1, argv + argc});
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "quavelo-bench: {}\n", error.what());
  return 1;
}
