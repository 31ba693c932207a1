#include "results/PlotAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rz {

namespace {

// The mantissas of a round step, in increasing order.
constexpr double kRoundMantissas[] = {1, 2, 5};
// Values within this share of a step of a tick count as on it, so that
// rounding noise in the data adds no tick.
constexpr double kOnTickShare = 1e-9;
// The half-width of the range given to data without a spread: a tenth of the
// value, or 1 around 0.
constexpr double kFlatShare = 0.1;
constexpr double kFlatAroundZero = 1;

struct Covering {
  double first, last;  // in steps
};

Covering Cover(double low, double high, double step) {
  return {std::floor(low / step + kOnTickShare), std::ceil(high / step - kOnTickShare)};
}

std::string Label(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string label = text;
  // No "-0" for a tick at zero.
  if (label[0] == '-' && label.find_first_of("123456789") == std::string::npos) label.erase(0, 1);
  return label;
}

}  // namespace

AxisTicks RoundTicks(double low, double high, int maxIntervals) {
  if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
  if (low > high) std::swap(low, high);
  if (high - low <= std::fabs(high) * kOnTickShare) {
    const double half = low == 0 ? kFlatAroundZero : std::fabs(low) * kFlatShare;
    low -= half;
    high += half;
  }
  maxIntervals = std::max(maxIntervals, 1);

  // Start one decade below the rough step and take the first round step
  // whose ticks fit.
  const double rough = (high - low) / maxIntervals;
  int exponent = static_cast<int>(std::floor(std::log10(rough))) - 1;
  AxisTicks ticks;
  for (;; ++exponent) {
    const double decade = std::pow(10.0, exponent);
    bool found = false;
    for (double mantissa : kRoundMantissas) {
      const double step = mantissa * decade;
      const Covering c = Cover(low, high, step);
      if (c.last - c.first <= maxIntervals) {
        ticks.step = step;
        for (double k = c.first; k <= c.last; ++k)
          ticks.values.push_back(k * step);
        found = true;
        break;
      }
    }
    if (found) break;
  }
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(ticks.step) + 1e-9)));
  for (double value : ticks.values)
    ticks.labels.push_back(Label(value, decimals));
  return ticks;
}

}  // namespace rz
