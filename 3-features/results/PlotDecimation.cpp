/*
 * Thins a polyline column by column. Consecutive points that fall into the same column form a
 * group; the loop tracks the indices of the group's largest and smallest y and emits its first
 * point, both extremes in index order, and its last point. Groups follow one another along the
 * line, so the output keeps the input's order.
 */
#include "results/PlotDecimation.h"

#include <algorithm>
#include <cmath>

namespace rz {

std::vector<CanvasPoint> DecimateColumns(const std::vector<CanvasPoint>& points, double originX,
                                         double columnWidth) {
  // Four or fewer points, or a column width that is zero, negative or NaN, come back unchanged.
  if (!(columnWidth > 0) || points.size() <= 4) return points;
  auto columnOf = [&](const CanvasPoint& p) { return std::floor((p.x - originX) / columnWidth); };

  std::vector<CanvasPoint> thinned;
  thinned.reserve(std::min(points.size(), size_t{4} * 4096));
  size_t begin = 0;
  while (begin < points.size()) {
    const double column = columnOf(points[begin]);
    size_t end = begin + 1;
    size_t lowest = begin, highest = begin;
    while (end < points.size() && columnOf(points[end]) == column) {
      // Canvas y grows downwards: the lowest value is the largest y.
      if (points[end].y > points[lowest].y) lowest = end;
      if (points[end].y < points[highest].y) highest = end;
      ++end;
    }
    // First, the two extremes in their order, last; each point once.
    size_t kept[4] = {begin, std::min(lowest, highest), std::max(lowest, highest), end - 1};
    // begin <= min <= max <= end - 1, so equal indices sit side by side. Starting from size(),
    // which is no index, and skipping a repeat of the previous one keeps each point once.
    size_t previous = points.size();
    for (size_t index : kept) {
      if (index == previous) continue;
      thinned.push_back(points[index]);
      previous = index;
    }
    begin = end;
  }
  return thinned;
}

}  // namespace rz
