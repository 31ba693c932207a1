/*
 * Tests GridSet, which titles the survey grid (Grid1) and the results grid (Grid2) from the pipe
 * type, the hole-type box and the reading-mode field, and which also fixes the grids' shape,
 * widths, alignment and cursor. The cases read the header row through TextMatrix(0, col) after
 * each call. GridSet is called again on grids that already hold data, to show it keeps every data
 * cell and only touches row 1's station and hole cells.
 */
#include "survey/GridLayout.h"

#include <gtest/gtest.h>

#include "fixtures/TestWindow.h"

namespace rz {
namespace {

using test::TestWindow;

// The title of the results hole column follows the pipe type: pipe "L" always gives "Hole Dia.",
// and pipe "R" gives a circular or rectangular gate by hole type. The last case shows unknown
// letters: hole type "X" under pipe "R" gives the rectangle title, and mode "X" titles Grid1 with
// elevations but Grid2 with rod readings, so the two grids fall back differently.
TEST(GridSet, TitlesFollowPipeTypeHoleTypeAndReadingMode) {
  struct Case {
    const char* pipe;
    const char* holeType;
    const char* mode;
    const char* surveyCol1;
    const char* resultsCol1;
    const char* resultsCol7;
  } cases[] = {
      {"L", "C", "E", "Elevations (feet)", "Hole Dia. (Inches)", "Elevation (feet)"},
      {"L", "R", "R", "Rod Reading (feet)", "Hole Dia. (Inches)", "Rod Reading (feet)"},
      {"R", "C", "E", "Elevations (feet)", "Circular Gate Opening (Inches)", "Elevation (feet)"},
      {"R", "R", "R", "Rod Reading (feet)", "Rectangle Gate Opening (Inches)",
       "Rod Reading (feet)"},
      {"R", "X", "X", "Elevations (feet)", "Rectangle Gate Opening (Inches)", "Rod Reading (feet)"},
  };
  // Each case gets a fresh window so titles from an earlier case cannot leak into the next.
  for (const auto& c : cases) {
    TestWindow w;
    w.ds.PipeType = c.pipe;
    w.f.txtDefault[kHoleTypeBox].SetText(c.holeType);
    w.f.txtInfo[kReadingModeField].SetText(c.mode);
    GridSet(w.f);
    EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), c.surveyCol1)
        << c.pipe << c.holeType << c.mode;
    EXPECT_EQ(w.f.Grid2.TextMatrix(0, kResultsHoleSizeCol), c.resultsCol1)
        << c.pipe << c.holeType << c.mode;
    EXPECT_EQ(w.f.Grid2.TextMatrix(0, kResultsElevationCol), c.resultsCol7)
        << c.pipe << c.holeType << c.mode;
  }
}

// Grid1 has 320 rows by 8 columns and Grid2 has 5284 by 12. Grid2's column 2 has width 0, so it is
// hidden, while column 11 has no title but is 1750 wide. Both cursors start at row 1, column 0,
// off the title row.
TEST(GridSet, ShapeWidthsAndFixedTitles) {
  TestWindow w;
  const Grid& g1 = w.f.Grid1;
  const Grid& g2 = w.f.Grid2;
  EXPECT_EQ(g1.Rows(), 320);
  EXPECT_EQ(g1.Cols(), 8);
  EXPECT_EQ(g2.Rows(), 5284);
  EXPECT_EQ(g2.Cols(), 12);
  EXPECT_EQ(g1.TextMatrix(0, 6), "No. of Holes at Each Watered Furrow");
  EXPECT_EQ(g2.TextMatrix(0, 5), "Flow Ratio");
  EXPECT_EQ(g2.TextMatrix(0, 11), "");
  EXPECT_EQ(g2.ColWidth(2), 0);
  EXPECT_EQ(g2.ColWidth(11), 1750);
  EXPECT_EQ(g1.ColWidth(6), 1050);
  EXPECT_EQ(g1.RowHeight(0), 1060);
  EXPECT_EQ(g2.ColAlignment(10), kAlignCenter);
  EXPECT_FALSE(g2.Visible);
  EXPECT_EQ(g1.Row(), 1);
  EXPECT_EQ(g1.Col(), 0);
  EXPECT_EQ(g2.Row(), 1);
  EXPECT_EQ(g2.Col(), 0);
  EXPECT_EQ(w.f.cmdReCalc.Placement.get(), (Place{8190, 1775, 1100, 315}));
}

// Under a planned design, row 1's station is still forced to "0" but its empty hole cell stays
// empty. The "1/2" from the hole-size box is written there only once DesignType is kNoDesign.
TEST(GridSet, StationZeroAndTheDefaultHoleOnlyWithoutADesign) {
  TestWindow w;
  w.f.txtDefault[kHoleSizeBox].SetText("1/2");
  w.f.Grid1.SetTextMatrix(1, kStationCol, "55");
  w.f.Grid1.SetTextMatrix(1, kHoleSizeCol, "");
  w.ds.DesignType = kPlannedDesign;
  GridSet(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(1, kStationCol), "0");
  EXPECT_EQ(w.f.Grid1.TextMatrix(1, kHoleSizeCol), "");
  w.ds.DesignType = kNoDesign;
  GridSet(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(1, kHoleSizeCol), "1/2");
}

// Calling GridSet twice in a row must not clear data, including Grid2's last row (5283) and its
// spare column.
TEST(GridSet, KeepsEveryDataCellAndReformatsTheCellItLeaves) {
  TestWindow w;
  w.Row(2, {"100", "10.5", "1200", "5", "8", "1/2", "1", "10"});
  w.f.Grid2.SetTextMatrix(5283, kResultsSpareCol, "kept");
  w.f.Grid2.SetTextMatrix(17, kResultsFurrowFlowCol, "4.21");
  GridSet(w.f);
  GridSet(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kElevationCol), "10.5");
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kHoleSizeCol), "1/2");
  EXPECT_EQ(w.f.Grid2.TextMatrix(5283, kResultsSpareCol), "kept");
  EXPECT_EQ(w.f.Grid2.TextMatrix(17, kResultsFurrowFlowCol), "4.21");
  // The cursor passes through row 1, column 5 and leaves it reformatted only
  // when it holds a number; a hole label stays.
  w.f.Grid1.SetTextMatrix(1, kHoleSizeCol, "1-1/16");
  // Row 1, column 5 holds the label "1-1/16", not a number, so the cursor passing through leaves
  // it as typed.
  GridSet(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(1, kHoleSizeCol), "1-1/16");
}

}  // namespace
}  // namespace rz
