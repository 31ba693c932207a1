#include "engine/LowQuarter.h"

#include <algorithm>
#include <limits>

#include "engine/Numbers.h"

namespace rz {

int LowQuarterCut(const DesignState& ds) {
  // The low part is the lowest quarter (DuThreshold) of the furrow length.
  const float lowLength = ToSingle(double{ds.TotalFurrowLength} * ds.DuThreshold);
  double runningLength = 0;
  for (int i = 1; i <= ds.PointCount; ++i) {
    if (ds.FurrowFlow[i] > 0) runningLength += ds.FurrowLengthShare[i];
    if (runningLength >= lowLength) return i;
  }
  return 0;
}

std::vector<bool> LowQuarterFurrows(const DesignState& ds) {
  const int points = std::clamp<int>(ds.PointCount, 0, kMaxPoints);
  std::vector<bool> low(static_cast<size_t>(points) + 1, false);
  const int cut = std::min<int>(LowQuarterCut(ds), ds.FurrowCount);
  if (cut <= 0) return low;

  struct Furrow {
    double flowPerFoot;
    int point;
  };
  std::vector<Furrow> furrows;
  furrows.reserve(static_cast<size_t>(points));
  for (int p = 1; p <= points; ++p) {
    if (!(ds.HoleFlow[p] > 0)) continue;
    // A watered furrow without a length (only an inconsistent file has one)
    // cannot be normalised; it ranks last.
    const double perFoot = ds.FurrowLength[p] > 0 ? double{ds.HoleFlow[p]} / ds.FurrowLength[p]
                                                  : std::numeric_limits<double>::infinity();
    furrows.push_back({perFoot, p});
  }
  const size_t marked = std::min(static_cast<size_t>(cut), furrows.size());
  std::partial_sort(furrows.begin(), furrows.begin() + static_cast<std::ptrdiff_t>(marked),
                    furrows.end(), [](const Furrow& a, const Furrow& b) {
                      return a.flowPerFoot != b.flowPerFoot ? a.flowPerFoot < b.flowPerFoot
                                                            : a.point < b.point;
                    });
  for (size_t i = 0; i < marked; ++i)
    low[static_cast<size_t>(furrows[i].point)] = true;
  return low;
}

}  // namespace rz
