/*
 * Tests the results grid's mouse handlers. While a button is held on a move, the acres label gives
 * the selected rows' share of the total acres. With no button, or on a selection change, it falls
 * back to the total alone. With rigid pipe, a left press opens a hole-equivalent box for the
 * pressed row, a left drag makes the box follow the selection end, and a release hides it.
 * AcreDesign shows a one-acre, ten-furrow complete table, and its Select puts the cursor on one
 * row and ends the selection on another.
 */
#include "results/ResultsGridMouse.h"

#include <gtest/gtest.h>

#include "fixtures/HandMadeDesign.h"
#include "results/CompleteTable.h"

namespace rz {
namespace {

using test::HandMadeDesign;
using test::HandMadePoint;

// Button codes passed as the handlers' second argument.
constexpr int kLeft = 1, kRight = 2, kNone = 0;

// Ten watered furrows of a tenth of an acre each (1089 ft x 4 ft), 1/2 in.
// holes, shown as the complete table.
struct AcreDesign : HandMadeDesign {
  AcreDesign() {
    Survey({{"0", "1/2"}, {"270", "1/2"}});
    std::vector<HandMadePoint> points;
    for (int i = 0; i < 10; ++i) {
      points.push_back({.station = 30.0f * i,
                        .holeInches = 0.5f,
                        .flow = 5,
                        .furrowLength = 1089,
                        .spacing = 4});
    }
    Points(points);
    // Total acres must be set before the table is shown, since the label's share is measured
    // against it.
    ds.TotalAcres = 1.0f;
    Display_Complete_Design(f);
  }

  // The cursor row and the selection end may come in either order; the first test checks that both
  // orders give the same result.
  void Select(int from, int to) {
    f.Grid2.MoveTo(from, kResultsStationCol);
    f.Grid2.SetRowSel(to);
  }
};

TEST(ResultsGridMouse, SelectionAcresAreTheSameInEitherDirection) {
  // Rows 5 to 9 are five furrows of a tenth of an acre: 0.5 of 1.0 acre, 50 percent.
  const std::string selected = "Total Acres = 1.0   Acres Selected = 0.5  Percent = 50.0";
  AcreDesign d;
  d.Select(5, 9);
  Grid2_MouseMove(d.f, kLeft, 0, 0, 0);
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), selected);
  d.Select(9, 5);
  // Clearing the caption first proves that the right-button move writes it again rather than
  // leaving the earlier text.
  d.f.lblAcresTotal.Caption = "";
  Grid2_MouseMove(d.f, kRight, 0, 0, 0);  // the right button shows it too
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), selected);

  Grid2_MouseMove(d.f, kNone, 0, 0, 0);
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), "Total Acres = 1.0");
  d.f.lblAcresTotal.Caption = "";
  Grid2_SelChange(d.f);
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), "Total Acres = 1.0");
}

// With zero total acres, a held button writes nothing, while a move with no button still writes
// the total line as 0.0.
TEST(ResultsGridMouse, NoTotalAcresAndSummaryTable) {
  AcreDesign d;
  d.ds.TotalAcres = 0;
  d.Select(2, 4);
  d.f.lblAcresTotal.Caption = "before";
  Grid2_MouseMove(d.f, kLeft, 0, 0, 0);
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), "before");
  Grid2_MouseMove(d.f, kNone, 0, 0, 0);
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), "Total Acres = 0.0");

  d.ds.TotalAcres = 1;
  // The "Summary" caption marks the summary table as shown, and then none of the three handlers
  // touches the label.
  d.f.cmdDesignToggle.Caption = "Summary";
  d.f.lblAcresTotal.Caption = "before";
  Grid2_MouseMove(d.f, kLeft, 0, 0, 0);
  Grid2_MouseMove(d.f, kNone, 0, 0, 0);
  Grid2_SelChange(d.f);
  EXPECT_EQ(d.f.lblAcresTotal.Caption.get(), "before");
}

TEST(ResultsGridMouse, HoleEquivalentBoxForRigidPipe) {
  struct Case {
    const char* name;
    const char* pipe;
    const char* holeType;
    int button;
    const char* expected;  // nullptr: no box
  } cases[] = {
      {"circular", "R", "C", kLeft,
       "1.234 Gate opening of a Circular hole is equal to 1/2 in. Diameter Layflat hole"},
      {"rectangular", "R", "R", kLeft,
       "1.234 Gate opening of a Rectangular hole is equal to 1/2 in. Diameter Layflat hole"},
      {"layflat", "L", "C", kLeft, nullptr},
      {"right button", "R", "C", kRight, nullptr},
  };
  for (const Case& c : cases) {
    AcreDesign d;
    d.ds.PipeType = c.pipe;
    d.f.txtDefault[kHoleTypeBox].SetText(c.holeType);
    // Row 3's hole-size cell text is quoted verbatim as the gate opening in the box.
    d.f.Grid2.SetTextMatrix(3, kResultsHoleSizeCol, "1.234");
    d.Select(3, 3);
    Grid2_MouseDown(d.f, c.button, 0, 0, 0);
    // The box opens only for rigid pipe with the left button; layflat pipe and the right button
    // leave it hidden.
    EXPECT_EQ(d.f.frameHoleEquiv.Visible.get(), c.expected != nullptr) << c.name;
    if (c.expected) {
      EXPECT_EQ(d.f.lblHoleEquiv.Caption.get(), c.expected) << c.name;
    }
    // Releasing hides the box in every case, whether or not it was shown.
    Grid2_MouseUp(d.f, c.button, 0, 0, 0);
    EXPECT_FALSE(d.f.frameHoleEquiv.Visible) << c.name;
  }
}

// The layflat size quoted is the computer-selected size of a watered point, not the survey's hole
// size.
TEST(ResultsGridMouse, HoleEquivalentFollowsTheDraggedRow) {
  HandMadeDesign d;
  d.ds.PipeType = "R";
  d.f.txtDefault[kHoleTypeBox].SetText("C");
  d.Survey({{"0", "1/2"}, {"100", "3/4"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 0, .furrowLength = 400},
            {.station = 30, .holeInches = 0.75f, .flow = 5, .furrowLength = 400},
            {.station = 60, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 100, .holeInches = 1.0f, .flow = 5, .furrowLength = 400}},
           kComputerSelectedHoles);
  // This is HandMadeDesign's Select, which gives point 2 (station 30) a selected hole size;
  // indices here count points from 1.
  d.Select(2, 0.75f);
  d.Select(3, 0.625f);  // the chosen size, not the survey's
  d.Select(4, 0);
  // Station and hole-size cells are overwritten so each row's quoted opening (g1 to g4) shows
  // which row answered.
  for (int r = 1; r <= 4; ++r) {
    d.f.Grid2.SetTextMatrix(r, kResultsStationCol, std::to_string(30 * (r - 1)));
    d.f.Grid2.SetTextMatrix(r, kResultsHoleSizeCol, "g" + std::to_string(r));
  }
  d.f.Grid2.MoveTo(1, kResultsStationCol);
  // Row 1's point has no flow: the first watered furrow after it answers.
  Grid2_MouseDown(d.f, kLeft, 0, 0, 0);
  EXPECT_EQ(d.f.lblHoleEquiv.Caption.get(),
            "g1 Gate opening of a Circular hole is equal to 3/4 in. Diameter Layflat hole");
  d.f.Grid2.SetRowSel(3);
  // A drag with the left button follows the selection end (row 3, station 60, selected 5/8), not
  // the cursor row.
  Grid2_MouseMove(d.f, kLeft, 0, 0, 500);
  EXPECT_EQ(d.f.lblHoleEquiv.Caption.get(),
            "g3 Gate opening of a Circular hole is equal to 5/8 in. Diameter Layflat hole");
  // The box is moved with the drag; this is the placement expected for a pointer at y = 500.
  EXPECT_EQ(d.f.frameHoleEquiv.Placement.get(), (Place{1680, 1960, 3015, 1095}));
  // Point 4's selected size is 0, which is the series' "0".
  d.f.Grid2.SetRowSel(4);
  Grid2_MouseMove(d.f, kLeft, 0, 0, 700);
  EXPECT_EQ(d.f.lblHoleEquiv.Caption.get(),
            "g4 Gate opening of a Circular hole is equal to 0 in. Diameter Layflat hole");
  // Beyond the last watered station, or off the table: the box is left as it is.
  d.f.Grid2.SetTextMatrix(5, kResultsStationCol, "120");
  for (int row : {5, 6}) {
    d.f.Grid2.SetRowSel(row);
    Grid2_MouseMove(d.f, kLeft, 0, 0, 900);
    EXPECT_EQ(d.f.lblHoleEquiv.Caption.get(),
              "g4 Gate opening of a Circular hole is equal to 0 in. Diameter Layflat hole");
  }
  EXPECT_TRUE(d.f.frameHoleEquiv.Visible);
  // After the release, a press on row 6, which lies off the table, does not show the box again.
  Grid2_MouseUp(d.f, kLeft, 0, 0, 900);
  d.f.Grid2.MoveTo(6, kResultsStationCol);
  Grid2_MouseDown(d.f, kLeft, 0, 0, 900);
  EXPECT_FALSE(d.f.frameHoleEquiv.Visible);
}

}  // namespace
}  // namespace rz
