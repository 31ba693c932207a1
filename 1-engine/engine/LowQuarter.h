// The low quarter of the distribution uniformity: the lowest length-normalised
// furrow flows that together make up DuThreshold of the furrow length. The
// uniformity figure averages them, and the profile plot marks the furrows
// they belong to, so both take the cut and the sorted order from here.
#pragma once

#include <vector>

#include "engine/DesignState.h"

namespace rz {

// The cut of the sorted furrow flows: the number of furrows, counted from the
// lowest of the ascending FurrowFlow, whose length (FurrowLengthShare, where
// the flow is above 0) first reaches TotalFurrowLength * DuThreshold. 0 when
// no cut is reached.
int LowQuarterCut(const DesignState& ds);

// The share of the mean furrow length that point p's furrow has (its target
// flow over the mean target flow): FurrowShare of a design just run, worked
// out again from the furrow lengths for a design read from its file.
std::vector<float> FurrowShares(const DesignState& ds);

// Per point (index 1..PointCount; slot 0 unused): true for the watered furrows
// (HoleFlow > 0) that form the low quarter. They are the LowQuarterCut first
// of the furrows in the uniformity's own order: the length-normalised flows
// (HoleFlow over FurrowShare, rounded to 3 decimals) sorted by the run's
// quicksort, so that furrows of equal flow fall on the same side of the cut
// as in the uniformity figure. Works equally on a design just run and on one
// read from its file.
std::vector<bool> LowQuarterFurrows(const DesignState& ds);

}  // namespace rz
