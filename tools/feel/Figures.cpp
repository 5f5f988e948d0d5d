/*
 * Computes percentiles by sorting its own copy of the values and interpolating linearly.
 */
#include "feel/Figures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv::feel {

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::ranges::sort(values);
  // For 1, 2, 4, 8 and share 0.5 the place is 1.5, which gives 3.
  const double place = share * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(place);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

}  // namespace qv::feel
