#include "feel/SoundClock.h"

#include <cmath>
#include <vector>

namespace qv::feel {
namespace {

/// Each second gives the one arrival that waited least.
constexpr double kBinSeconds = 1;
/// Below this many seconds the rate is too uncertain to fit, and the nominal one is taken.
constexpr int kFewestBinsForRate = 8;
/// Bins whose earliest arrival lies this far above the line waited for the whole second, and are left out.
constexpr double kOutlierSeconds = 0.5e-3;

struct Point {
  double sample;
  double seconds;
};

struct Line {
  double start;
  double slope;
};

Line FitLine(const std::vector<Point>& points, double nominalSlope, bool fitsSlope) {
  double sampleMean = 0, secondsMean = 0;
  for (const Point& point : points) {
    sampleMean += point.sample;
    secondsMean += point.seconds;
  }
  sampleMean /= static_cast<double>(points.size());
  secondsMean /= static_cast<double>(points.size());
  double slope = nominalSlope;
  if (fitsSlope) {
    double cross = 0, spread = 0;
    for (const Point& point : points) {
      cross += (point.sample - sampleMean) * (point.seconds - secondsMean);
      spread += (point.sample - sampleMean) * (point.sample - sampleMean);
    }
    slope = cross / spread;
  }
  return {secondsMean - slope * sampleMean, slope};
}

}  // namespace

SoundClock::SoundClock(std::span<const Arrival> arrivals, int sampleRate) {
  if (arrivals.empty()) return;
  const double nominal = 1.0 / sampleRate;
  const double firstSeconds = arrivals.front().seconds;
  std::vector<Point> earliest;
  for (const Arrival& arrival : arrivals) {
    const auto bin = static_cast<std::size_t>((arrival.seconds - firstSeconds) / kBinSeconds);
    const Point point{static_cast<double>(arrival.samplesSoFar), arrival.seconds};
    if (bin >= earliest.size()) earliest.resize(bin + 1, {-1, 0});
    Point& kept = earliest[bin];
    if (kept.sample < 0 || point.seconds - point.sample * nominal < kept.seconds - kept.sample * nominal) kept = point;
  }
  std::erase_if(earliest, [](const Point& point) { return point.sample < 0; });

  // The last second is cut short, and the first may have waited for the stream to start.
  if (earliest.size() > 3) earliest = {earliest.begin() + 1, earliest.end() - 1};
  const bool fitsSlope = static_cast<int>(earliest.size()) >= kFewestBinsForRate;
  Line line = FitLine(earliest, nominal, fitsSlope);
  for (int round = 0; round < 2; ++round) {
    std::vector<Point> kept;
    for (const Point& point : earliest) {
      if (point.seconds - (line.start + line.slope * point.sample) < kOutlierSeconds) kept.push_back(point);
    }
    if (kept.size() < 2) break;
    line = FitLine(kept, nominal, fitsSlope);
  }
  // The line goes under the earliest arrivals, not through their middle.
  double lowest = 0;
  for (const Point& point : earliest)
    lowest = std::min(lowest, point.seconds - (line.start + line.slope * point.sample));
  line.start += lowest;
  for (const Point& point : earliest)
    residuals_.push_back((point.seconds - (line.start + line.slope * point.sample)) * 1e3);

  start_ = line.start;
  secondsPerSample_ = line.slope;
  ppm_ = (nominal / line.slope - 1) * 1e6;
  isKnown_ = true;
}

}  // namespace qv::feel
