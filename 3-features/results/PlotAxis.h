// Round tick values for a plot's axes: steps of 1, 2 or 5 times a power of
// ten, the first tick at or below the data and the last at or above it.
#pragma once

#include <string>
#include <vector>

namespace rz {

struct AxisTicks {
  double step = 1;
  std::vector<double> values;       // ascending, first <= data low, last >= data high
  std::vector<std::string> labels;  // one per value, as many decimals as the step needs
  double Low() const { return values.front(); }
  double High() const { return values.back(); }
};

// Ticks covering [low, high] with at most maxIntervals steps between the first
// and the last (at least one). Data without a spread (a single value) gets a
// range around it, so every axis has a length.
AxisTicks RoundTicks(double low, double high, int maxIntervals);

}  // namespace rz
