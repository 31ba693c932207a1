#include "engine/LowQuarter.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/DesignRun.h"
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

std::vector<float> FurrowShares(const DesignState& ds) {
  const int points = std::clamp<int>(ds.PointCount, 0, kMaxPoints);
  std::vector<float> shares(static_cast<size_t>(points) + 1, 0.0f);
  bool run = false;
  for (int p = 1; p <= points; ++p)
    run = run || ds.FurrowShare[p] > 0;
  if (run) {
    for (int p = 1; p <= points; ++p)
      shares[static_cast<size_t>(p)] = ds.FurrowShare[p];
    return shares;
  }
  // A file keeps no shares: the run took each furrow's length over the mean
  // length of the furrows.
  double totalLength = 0;
  int furrows = 0;
  for (int p = 1; p <= points; ++p) {
    totalLength += ds.FurrowLength[p];
    if (ds.FurrowLength[p] > 0) ++furrows;
  }
  if (furrows == 0) return shares;
  const double meanLength = totalLength / furrows;
  for (int p = 1; p <= points; ++p) {
    if (ds.FurrowLength[p] > 0)
      shares[static_cast<size_t>(p)] = ToSingle(Divide(ds.FurrowLength[p], meanLength));
  }
  return shares;
}

std::vector<bool> LowQuarterFurrows(const DesignState& ds) {
  const int points = std::clamp<int>(ds.PointCount, 0, kMaxPoints);
  std::vector<bool> low(static_cast<size_t>(points) + 1, false);
  const int cut = std::min<int>(LowQuarterCut(ds), ds.FurrowCount);
  if (cut <= 0) return low;

  // The normalised flows in point order, as the run lists them before its
  // sort, each with its point number; the run's quicksort moves the point
  // numbers exactly as it moved the flows.
  const std::vector<float> shares = FurrowShares(ds);
  auto flows = std::make_unique<PointArray<float>>();
  auto owners = std::make_unique<PointArray<int16_t>>();
  int n = 0;
  for (int p = 1; p <= points; ++p) {
    if (!(ds.HoleFlow[p] > 0)) continue;
    ++n;
    const float share = shares[static_cast<size_t>(p)];
    // A watered furrow without a length (only an inconsistent file has one)
    // cannot be normalised; it ranks last.
    (*flows)[static_cast<size_t>(n)] =
        share > 0 ? ToSingle(RoundDecimals(Divide(ds.HoleFlow[p], share), 3))
                  : std::numeric_limits<float>::max();
    (*owners)[static_cast<size_t>(n)] = static_cast<int16_t>(p);
  }
  if (n == 0) return low;
  QSort(1, static_cast<int16_t>(n), *flows, *owners);
  for (int i = 1; i <= std::min(cut, n); ++i)
    low[static_cast<size_t>((*owners)[static_cast<size_t>(i)])] = true;
  return low;
}

}  // namespace rz
