#include "engine/GateOpening.h"

#include <cmath>

namespace rz {

namespace {

// The search stops once the segment's area is within half a percent of the
// area asked for.
constexpr double kAreaTolerance = 0.005;
// Bound on the secant passes, so that no area can keep the search going.
constexpr int kMaxSecantPasses = 1000;

const double kPi = 4.0 * std::atan(1.0);

double RelativeError(double segment, double area) {
  return std::fabs(segment - area) / area;
}

}  // namespace

double SegmentArea(double radius, double angle) {
  return radius * radius / 2.0 * (angle - std::sin(angle));
}

double GateMove(double area, double diameter) {
  if (area == 0 || diameter == 0) return 0;
  double radius = diameter / 2.0;
  double share = area / (kPi * radius * radius);
  // An area at or beyond the gate's full circle needs the gate fully open.
  if (share >= 1.0) return diameter;

  // The first guess is a number of degrees, used as radians as it stands; the
  // proportional and secant steps that follow bring it back into range.
  double angleA = 360.0 * share * (1.5 - share);
  double segmentA = SegmentArea(radius, angleA);
  double angle = angleA;
  if (RelativeError(segmentA, area) > kAreaTolerance) {
    double angleB = angleA * area / segmentA;
    double segmentB = SegmentArea(radius, angleB);
    for (int pass = 1; pass < kMaxSecantPasses && RelativeError(segmentB, area) > kAreaTolerance;
         ++pass) {
      // Two equal areas give the secant no direction: keep the last angle.
      if (segmentB == segmentA) break;
      double next = angleA + (angleB - angleA) * (area - segmentA) / (segmentB - segmentA);
      angleA = angleB;
      segmentA = segmentB;
      angleB = next;
      segmentB = SegmentArea(radius, angleB);
    }
    angle = angleB;
  }
  double c = std::cos(angle / 4.0);
  return diameter - diameter * c * c;
}

}  // namespace rz
