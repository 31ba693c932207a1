/*
 * Tests how BuildPoints turns a survey into computation points. They check which stations get a
 * point and what each point takes from the survey rows: hole size, furrow length and spacing,
 * holes per furrow, pipe diameter and area, mil, and an elevation interpolated foot by foot.
 * Further cases cover spacings that do not divide a survey interval, a zero spacing that fills the
 * point capacity, an incomplete first row being cleared, a hole label outside the series, and a
 * station that is not a number. Point arrays are indexed from 1, with a zero entry after the last
 * point.
 */
#include "engine/ComputationPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Numbers.h"
#include "fixtures/LayoutBuilding.h"

namespace rz {
namespace {

using test::BuildPoints;
using test::EngineDesign;

// Stations of points 1 to PointCount; index 0 is skipped because points start at 1.
std::vector<float> Stations(const DesignState& ds) {
  return {ds.PointStation.begin() + 1, ds.PointStation.begin() + 1 + ds.PointCount};
}

// Dry at 0, watered 100..200 every 5 ft, dry again to 300; each row its own
// pipe diameter and elevation.
void WateredMiddle(EngineDesign& w) {
  // Cells per row: station, elevation, furrow length, hole spacing, pipe diameter, hole label,
  // holes per furrow and mil; dry rows leave the hole columns empty.
  w.Survey({{"0", "10.00", "", "", "6", "", "", "10"},
            {"100", "10.50", "600", "5", "8", "1", "1", "10"},
            {"200", "11.00", "600", "5", "10", "1", "2", "12"},
            {"300", "11.50", "", "", "12", "", "", "15"}});
}

TEST(ComputationPoints, WateredStretchGetsAPointAtEveryHole) {
  EngineDesign w;
  WateredMiddle(w);
  BuildPoints(w);
  const DesignState& ds = w.ds;

  // Point 1 at station 0, then 41 points every 5 ft from 100 to 300, 42 in all, which is why point
  // 42 sits at 300 below.
  std::vector<float> expected = {0};
  for (int s = 100; s <= 300; s += 5)
    expected.push_back(static_cast<float>(s));
  EXPECT_EQ(Stations(ds), expected);
  // The entry after the last point stays zero, marking the end.
  EXPECT_EQ(ds.PointStation[ds.PointCount + 1], 0.0f);

  // Holes at 100..200 only: 100 is governed by row 2, 105..200 by row 3.
  EXPECT_EQ(ds.FurrowCount, 21);
  for (int p = 1; p <= ds.PointCount; ++p) {
    const float station = ds.PointStation[p];
    const bool watered = station >= 100 && station <= 200;
    EXPECT_EQ(ds.HoleDiaInches[p], watered ? 1.0f : 0.0f) << station;
    // Label "1" gives 1 in., and HoleDia holds the same size in feet, 1/12, rounded to single
    // precision.
    EXPECT_EQ(ds.HoleDia[p], watered ? ToSingle(1.0 / 12) : 0.0f) << station;
    EXPECT_EQ(ds.FurrowLength[p], watered ? 600 : 0) << station;
    EXPECT_EQ(ds.PointFurrowSpacing[p], watered ? 5.0f : 0.0f) << station;
    // Row 2 gives one hole per furrow and row 3 two; station 100 falls to row 2 because a point
    // exactly at a row's station belongs to the stretch ending there.
    EXPECT_EQ(ds.HolesPerFurrow[p], !watered ? 0 : station == 100 ? 1 : 2) << station;
  }
}

TEST(ComputationPoints, EachPointTakesThePipeOfTheStretchEndingAtOrAfterIt) {
  EngineDesign w;
  WateredMiddle(w);
  BuildPoints(w);
  const DesignState& ds = w.ds;
  struct Case {
    int point;
    float station, pipeDia;
    const char* mil;
  } cases[] = {
      {1, 0, 8, "10"},     // point 1 takes row 2's pipe
      {2, 100, 8, "10"},   // exactly at row 2: the stretch ending there
      {3, 105, 10, "12"},  // beyond row 2: row 3's stretch
      {22, 200, 10, "12"}, {23, 205, 12, "15"}, {42, 300, 12, "15"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(ds.PointStation[c.point], c.station);
    EXPECT_EQ(ds.PipeDia[c.point], c.pipeDia) << c.station;
    // Area is the diameter squared times 0.785; for 8 in. that is 50.24.
    EXPECT_EQ(ds.PipeArea[c.point], ToSingle(c.pipeDia * double{c.pipeDia} * 0.785)) << c.station;
    EXPECT_EQ(ds.PointMil[c.point], c.mil) << c.station;
  }
}

TEST(ComputationPoints, ElevationsAreInterpolatedFootByFoot) {
  EngineDesign w;
  WateredMiddle(w);
  BuildPoints(w);
  const DesignState& ds = w.ds;
  // Every survey row's own foot holds its exact value; the feet between are
  // built one from the other.
  EXPECT_EQ(ds.StationElev[0], 10.0f);
  EXPECT_EQ(ds.StationElev[100], 10.5f);
  EXPECT_EQ(ds.StationElev[200], 11.0f);
  EXPECT_EQ(ds.StationElev[300], 11.5f);
  // Midway between 10.5 at 100 and 11.0 at 200.
  EXPECT_NEAR(ds.StationElev[150], 10.75, 1e-4);
  // One foot short of 300: 11.5 less the 0.005 ft per foot between 200 and 300.
  EXPECT_NEAR(ds.StationElev[299], 11.495, 1e-4);
  EXPECT_EQ(ds.StationElev[301], 0.0f);  // beyond the last station
  EXPECT_EQ(ds.PointElev[2], 10.5f);
  // Point 12 is at 100 + 10 × 5 = 150.
  EXPECT_EQ(ds.PointElev[12], ds.StationElev[150]);
}

TEST(ComputationPoints, PointStationIsRoundedHalfToEvenForStationFeet) {
  EngineDesign w;
  w.Survey({{"0", "0", "", "", "10", "", "", "10"},
            {"100", "100", "400", "0.5", "10", "1", "1", "10"},
            {"200", "200", "600", "0.5", "10", "1", "1", "10"}});
  BuildPoints(w);
  const DesignState& ds = w.ds;
  // Spacing 0.5 puts points 3 and 5 on half feet.
  ASSERT_EQ(ds.PointStation[3], 100.5f);
  ASSERT_EQ(ds.PointStation[5], 101.5f);
  // 100.5 rounds to the even foot 100 and 101.5 to 102, so with one foot of rise per foot the
  // elevations read 100 and 102.
  EXPECT_EQ(ds.PointElev[3], 100.0f);
  EXPECT_EQ(ds.PointElev[5], 102.0f);
  EXPECT_EQ(ds.FurrowLength[3], 400);  // the foot of row 2's station
  EXPECT_EQ(ds.FurrowLength[5], 404);  // 400 + 2 ft at 2 ft per foot
}

TEST(ComputationPoints, ThePipeNeverRunsBeyondItsLastStation) {
  EngineDesign w;
  w.Survey({{"0", "10", "", "", "10", "", "", "10"},
            {"100", "10", "500", "30", "10", "1", "1", "10"},
            {"200", "10", "500", "30", "10", "1", "1", "10"},
            {"260", "10", "", "", "10", "", "", "10"}});
  BuildPoints(w);
  // 30 ft does not divide 100 ft: 190 falls short of 200 and 220 steps past
  // it; 280 would pass the last station and is dropped.
  EXPECT_EQ(Stations(w.ds), (std::vector<float>{0, 100, 130, 160, 190, 220, 250}));
  // Points 1 to 7 fill the stations above; point 8 stays zero.
  EXPECT_EQ(w.ds.PointStation[8], 0.0f);
}

TEST(ComputationPoints, ZeroHoleSpacingFillsUpToThePointLimit) {
  EngineDesign w;
  w.Survey({{"0", "10", "", "", "10", "", "", "10"},
            {"100", "10", "500", "0", "10", "1", "1", "10"},
            {"200", "10", "500", "0", "10", "1", "1", "10"}});
  BuildPoints(w);
  const DesignState& ds = w.ds;
  // With zero spacing the station never moves past 100, so points repeat there until kMaxPoints,
  // and every point but the first has a furrow.
  EXPECT_EQ(ds.PointCount, kMaxPoints);
  EXPECT_EQ(ds.PointStation[kMaxPoints], 100.0f);
  EXPECT_EQ(ds.PointStation[kMaxPoints + 1], 0.0f);
  EXPECT_EQ(ds.FurrowCount, kMaxPoints - 1);
}

TEST(ComputationPoints, FirstRowIsAWholeWateredFurrowOrNone) {
  struct Case {
    int emptyCol;  // -1: row 1 complete
    std::vector<int> cleared;
  } cases[] = {{2, {3, 5, 6}}, {3, {2, 5, 6}}, {5, {2, 3, 6}}, {6, {2, 3, 5}}, {-1, {}}};
  for (const auto& c : cases) {
    EngineDesign w;
    w.Survey({{"0", "10", "500", "30", "10", "1", "2", "10"},
              {"100", "10", "500", "30", "10", "1", "1", "10"}});
    if (c.emptyCol >= 0) w.in.SetCell(1, c.emptyCol, c.emptyCol == 3 ? "0" : "");
    BuildPoints(w);
    const DesignState& ds = w.ds;
    for (int col : {2, 3, 5, 6}) {
      const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), col) != c.cleared.end();
      if (cleared) {
        EXPECT_EQ(w.in.Cell(1, col), "") << c.emptyCol << " col " << col;
      } else if (col != c.emptyCol) {
        EXPECT_NE(w.in.Cell(1, col), "") << c.emptyCol << " col " << col;
      }
    }
    // The emptied cells are recorded for the window's survey grid.
    EXPECT_EQ(w.in.emptiedCells.size(), c.cleared.size()) << c.emptyCol;
    const bool complete = c.emptyCol < 0;
    EXPECT_EQ(ds.HoleDiaInches[1], complete ? 1.0f : 0.0f) << c.emptyCol;
    EXPECT_EQ(ds.FurrowLength[1], complete ? 500 : 0) << c.emptyCol;
    EXPECT_EQ(ds.HolesPerFurrow[1], complete ? 2 : 0) << c.emptyCol;
    // Every point after the first has a watered furrow; the first counts only when row 1 is
    // complete.
    EXPECT_EQ(ds.FurrowCount, ds.PointCount - 1 + (complete ? 1 : 0)) << c.emptyCol;
  }
}

TEST(ComputationPoints, UnknownHoleLabelCountsAFurrowWithoutHole) {
  EngineDesign w;
  w.Survey({{"0", "10", "", "", "10", "", "", "10"},
            {"60", "10", "500", "30", "10", "2-1/8", "1", "10"},
            {"120", "10", "500", "30", "10", "2-/8", "1", "10"}});
  BuildPoints(w);
  const DesignState& ds = w.ds;
  ASSERT_EQ(Stations(ds), (std::vector<float>{0, 60, 90, 120}));
  EXPECT_EQ(ds.FurrowCount, 3);
  EXPECT_EQ(ds.HoleDiaInches[2], 0.0f);  // "2-1/8" is not in the series
  EXPECT_EQ(ds.HoleDia[2], 0.0f);
  // The furrow still counts, with its holes per furrow, though its hole diameter is zero.
  EXPECT_EQ(ds.HolesPerFurrow[2], 1);
  EXPECT_EQ(ds.FurrowLength[2], 0);  // furrow lengths only where there is a hole
  EXPECT_EQ(ds.HoleDiaInches[3], 2.125f);
  EXPECT_EQ(ds.FurrowLength[3], 500);
}

TEST(ComputationPoints, StationTextThatIsNotANumberIsATypeMismatch) {
  EngineDesign w;
  w.Survey({{"0", "10", "", "", "10", "", "", "10"}, {"100 ft", "10", "", "", "10", "", "", "10"}});
  // The build steps run one by one, outside the try, so the test fails unless the earlier steps
  // accept "100 ft" and CalCrownElev is the one that throws.
  CalCrownDist(w.in, w.ds);
  CalStations(w.ds);
  CalHoleStation(w.in, w.ds);
  try {
    CalCrownElev(w.in, w.ds);
    FAIL() << "no failure";
  } catch (const ArithmeticFailure& failure) {
    EXPECT_EQ(failure.kind(), ArithmeticFailure::Kind::TypeMismatch);
  }
}

}  // namespace
}  // namespace rz
