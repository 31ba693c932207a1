// The low quarter of the distribution uniformity: the lowest length-normalised
// furrow flows that together make up DuThreshold of the furrow length. The
// uniformity figure averages them, and the profile plot marks the furrows
// they belong to, so both take the cut from here.
#pragma once

#include <vector>

#include "engine/DesignState.h"

namespace rz {

// The cut of the sorted furrow flows: the number of furrows, counted from the
// lowest of the ascending FurrowFlow, whose length (FurrowLengthShare, where
// the flow is above 0) first reaches TotalFurrowLength * DuThreshold. 0 when
// no cut is reached.
int LowQuarterCut(const DesignState& ds);

// Per point (index 1..PointCount; slot 0 unused): true for the watered furrows
// (HoleFlow > 0) that form the low quarter, the LowQuarterCut lowest by their
// flow per foot of furrow (HoleFlow over FurrowLength, the order of the
// length-normalised flows); ties go to the point nearer the inlet. Works
// equally on a design just run and on one read from its file.
std::vector<bool> LowQuarterFurrows(const DesignState& ds);

}  // namespace rz
