#include "engine/GateOpening.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rz {
namespace {

TEST(GateOpening, SegmentAreaOfAHalfAndAFullCircle) {
  const double pi = 4.0 * std::atan(1.0);
  EXPECT_NEAR(SegmentArea(1.0, pi), pi / 2.0, 1e-12);
  EXPECT_NEAR(SegmentArea(0.6, 2.0 * pi), pi * 0.36, 1e-12);
  EXPECT_EQ(SegmentArea(1.0, 0.0), 0.0);
}

TEST(GateOpening, NoAreaOrNoGateOpensNothing) {
  EXPECT_EQ(GateMove(0.0, 1.2), 0.0);
  EXPECT_EQ(GateMove(0.19625, 0.0), 0.0);
}

TEST(GateOpening, AHalfInchHoleInAOnePointTwoInchGate) {
  EXPECT_NEAR(GateMove(0.19625, 1.2), 0.276, 0.0005);
}

TEST(GateOpening, OpeningsPassTheAreaWithinHalfAPercent) {
  // The opening h of a circle of radius r passes the segment of angle
  // 2 acos(1 - h / r); its area must be the one asked for, within tolerance.
  const double diameter = 1.2, radius = diameter / 2.0;
  for (double share = 0.01; share < 1.0; share += 0.01) {
    double area = share * 4.0 * std::atan(1.0) * radius * radius;
    double opening = GateMove(area, diameter);
    ASSERT_GT(opening, 0.0) << share;
    ASSERT_LT(opening, diameter) << share;
    double angle = 2.0 * std::acos(1.0 - opening / radius);
    EXPECT_NEAR(SegmentArea(radius, angle) / area, 1.0, 0.0051) << share;
  }
}

TEST(GateOpening, AHoleAsLargeAsTheGateOpensItAlmostFully) {
  const double diameter = 1.2;
  double opening = GateMove(0.785 * diameter * diameter, diameter);
  EXPECT_LT(opening, diameter);
  EXPECT_GT(opening, 0.99 * diameter);
}

TEST(GateOpening, AnAreaBeyondTheGateOpensItFully) {
  EXPECT_EQ(GateMove(1.5, 1.2), 1.2);
  EXPECT_EQ(GateMove(4.0 * std::atan(1.0) * 0.36, 1.2), 1.2);
  EXPECT_EQ(GateMove(500.0, 1.2), 1.2);
}

TEST(GateOpening, AStartAngleWithinToleranceIsKept) {
  // Find a share whose start angle (360 f (1.5 - f), taken as radians) already
  // gives the area within tolerance (a tiny opening, near f = 0.0005): the
  // opening then comes from that angle.
  const double diameter = 2.0, radius = 1.0, pi = 4.0 * std::atan(1.0);
  for (double share = 1e-5; share < 1.0; share *= 1.0001) {
    double start = 360.0 * share * (1.5 - share);
    double area = share * pi;
    if (std::fabs(SegmentArea(radius, start) - area) / area > 0.005) continue;
    double c = std::cos(start / 4.0);
    EXPECT_DOUBLE_EQ(GateMove(area, diameter), diameter - diameter * c * c);
    return;
  }
  FAIL() << "no start angle within tolerance";
}

}  // namespace
}  // namespace rz
