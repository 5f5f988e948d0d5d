#pragma once

#include <vector>

namespace qv::feel {

/// Between the nearest values, `share` 0 to 1 of the way up the sorted values; NaN for none.
double Percentile(std::vector<double> values, double share);
double Median(std::vector<double> values);

}  // namespace qv::feel
