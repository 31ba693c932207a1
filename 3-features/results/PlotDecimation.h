// Thinning a long polyline to what a surface can show: per column of the
// surface's finest detail, the first, lowest, highest and last point, in
// their order along the line. Every extreme of every column survives, and
// the thinned line joins the columns as the full one does.
#pragma once

#include <vector>

#include "results/PlotCanvas.h"

namespace rz {

// points: a polyline in canvas units with x not decreasing. Columns are
// columnWidth wide from originX.
std::vector<CanvasPoint> DecimateColumns(const std::vector<CanvasPoint>& points, double originX,
                                         double columnWidth);

}  // namespace rz
