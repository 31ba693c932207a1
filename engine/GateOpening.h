// Gate openings on rigid pipe: how far a circular gate opens to pass a given
// area.
#pragma once

namespace rz {

// Area of the circular segment of the given radius and central angle (radians).
double SegmentArea(double radius, double angle);

// Opening height (inches) of a circular gate of the given diameter (inches)
// whose open segment has the given area (square inches); 0 when either is 0.
double GateMove(double area, double diameter);

}  // namespace rz
