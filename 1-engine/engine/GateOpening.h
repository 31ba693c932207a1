// Gate openings on rigid pipe: how far a circular gate opens to pass a given
// area.
//
// What it computes: the opening height h (inches) of a circular gate of
// diameter D (inches) whose open part, a circular segment, has the area A
// (square inches). A segment of radius r = D / 2 and central angle t
// (radians) has the area
//   S(t) = r^2 / 2 * (t - sin t)
// and the opening is h = D - D * cos^2(t / 4).
// The angle is found by a secant search on S(t) = A: first guess
// t0 = 360 * s * (1.5 - s) with s = A / (pi r^2), then t1 = t0 * A / S(t0),
// then secant steps.
//
// Limits: the search stops when S is within 0.5 % of A, after at most 1000
// secant passes, or when two successive areas are equal (the secant has no
// direction; the last angle is kept). An area of 0 or a diameter of 0 opens
// nothing (0); an area at or beyond the full circle opens the gate fully (D).
//
// Deliberate quirks: the first guess is a number of degrees used as radians,
// as the program has always done; the proportional and secant steps bring it
// back into range.
//
// Callers: the results tables and the hole summary report, for each watered
// furrow of a rigid pipe with circular gates.
#pragma once

namespace rz {

// Area of the circular segment of the given radius and central angle (radians).
double SegmentArea(double radius, double angle);

// Opening height (inches) of a circular gate of the given diameter (inches)
// whose open segment has the given area (square inches); 0 when either is 0.
double GateMove(double area, double diameter);

}  // namespace rz
