/*
 * Tests cmdInterpolate_Click, which fills the gaps of the survey grid between the rows the user
 * typed. Elevations are interpolated by station between anchor rows, and furrow lengths between
 * watered rows. Pipe diameter, spacing, holes and the mil value carry down, and the row count is
 * stored in SurveyRows. A row missing its station is reported and stops the run, while a failure
 * partway through ends silently with whatever was already written. Row 1 is seeded from the holes
 * and mil defaults boxes, which the window fixture fills in.
 */
#include "survey/Interpolation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TestWindow.h"

namespace rz {
namespace {

// A window with the defaults boxes that seed row 1 filled in.
struct InterpolationWindow : test::TestWindow {
  // Row 1 takes its holes and mil values from these two boxes, so every test starts with them set.
  InterpolationWindow() {
    f.txtDefault[kHolesBox].SetText("1");
    f.txtDefault[kMilBox].SetText("10");
  }
  std::string Cell(int row, int col) const { return f.Grid1.TextMatrix(row, col); }
  // Both ends are inclusive, so Column(1, 1, 4) returns four cells.
  std::vector<std::string> Column(int col, int first, int last) const {
    std::vector<std::string> cells;
    for (int row = first; row <= last; ++row)
      cells.push_back(Cell(row, col));
    return cells;
  }
};

using Texts = std::vector<std::string>;

// With the results grid visible, nothing is filled and SurveyRows keeps its stale 7.
TEST(Interpolation, DoesNothingWhileResultsAreShown) {
  InterpolationWindow w;
  w.Row(2, {"100", "", "", "", "", "", "", ""});
  w.f.Grid2.Visible = true;
  w.ds.SurveyRows = 7;
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.ds.SurveyRows, 7);
  EXPECT_EQ(w.Cell(1, 7), "");
  EXPECT_EQ(w.Cell(2, 1), "");
}

// Only row 1 has a station, so the survey is one row long. The mil default 10 stays, but the
// seeded holes count is cleared.
TEST(Interpolation, AnEmptySurveyHasOneRowAndKeepsOnlyTheMilDefault) {
  InterpolationWindow w;
  w.f.Grid1.SetTextMatrix(1, kStationCol, "0");
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.ds.SurveyRows, 1);
  EXPECT_EQ(w.Cell(1, 7), "10");
  EXPECT_EQ(w.Cell(1, 6), "");  // seeded, then emptied: row 1 waters nothing
  EXPECT_EQ(w.Cell(1, 1), "10.00");
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_TRUE(w.platform.messages.empty());
}

// The slope is (11.50 - 10.00) / 300 = 0.005 per station, so station 100 gets 10.50 and station
// 200 gets 11.00.
TEST(Interpolation, ElevationsAreFilledAlongTheStationsWithTwoDecimals) {
  InterpolationWindow w;
  w.Row(1, {"0", "10.00", "", "", "8"});
  w.Row(2, {"100"});
  w.Row(3, {"200"});
  w.Row(4, {"300", "11.50"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.ds.SurveyRows, 4);
  EXPECT_EQ(w.Column(1, 1, 4), (Texts{"10.00", "10.50", "11.00", "11.50"}));
  // The last elevation written is the current cell; pipe diameters carry down.
  EXPECT_EQ(w.f.Grid1.Row(), 3);
  EXPECT_EQ(w.f.Grid1.Col(), kElevationCol);
  EXPECT_EQ(w.Column(4, 1, 4), (Texts{"8", "8", "8", "8"}));
}

// Row 4's typed "11" comes back as "11.00" because the last row's elevation is rewritten with two
// decimals, while row 1's "10" stays as typed.
TEST(Interpolation, EachFilledElevationBuildsOnTheRoundedTextAbove) {
  InterpolationWindow w;
  // A slope of 1/3 foot per station: 10.333.. is written 10.33, and the next
  // row builds on 10.33 rather than on the unrounded value.
  w.Row(1, {"0", "10", "", "", "8"});
  w.Row(2, {"1"});
  w.Row(3, {"2"});
  w.Row(4, {"3", "11"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.Column(1, 1, 4), (Texts{"10", "10.33", "10.66", "11.00"}));
}

// From 0.25 to 1 over 300 stations, rows 2 and 3 get 0.50 and 0.75. A value below one loses its
// leading zero once reformatted.
TEST(Interpolation, AFilledElevationBelowOneIsReformattedWhenTheCursorLeavesIt) {
  InterpolationWindow w;
  w.Row(1, {"0", "0.25", "", "", "8"});
  w.Row(2, {"100"});
  w.Row(3, {"200"});
  w.Row(4, {"300", "1"});
  cmdInterpolate_Click(w.f);
  // Rows 2 and 3 were current in turn: row 2 was left and reformatted, row 3
  // is still current and keeps its "0.00" text until the cursor moves on.
  EXPECT_EQ(w.Cell(2, 1), ".50");
  EXPECT_EQ(w.Cell(3, 1), "0.75");
  // Moving the cursor off row 3 reformats it as well.
  w.f.Grid1.MoveTo(1, kStationCol);
  EXPECT_EQ(w.Cell(3, 1), ".75");
}

// Row 2's anchor of 12 is the last one, so rows 3 and 4 both take it, written as "12.00".
TEST(Interpolation, TheLastStationTakesTheNearestElevationAbove) {
  InterpolationWindow w;
  w.Row(1, {"0", "10.00", "", "", "8"});
  w.Row(2, {"100", "12"});
  w.Row(3, {"200"});
  w.Row(4, {"300"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.Column(1, 1, 4), (Texts{"10.00", "12", "12.00", "12.00"}));
}

// From 1200 to 1000 over 400 stations, each 100 stations shortens the furrow by 50. Spacing, holes
// and mil carry down unchanged.
TEST(Interpolation, FurrowLengthsAreFilledOverRowsWithHoles) {
  InterpolationWindow w;
  w.Row(1, {"0", "10.00", "1200", "5", "8", "1/2", "1", "10"});
  w.Row(2, {"100", "", "", "", "", "1/2"});
  w.Row(3, {"200", "", "", "", "", "1/2"});
  w.Row(4, {"300", "", "", "", "", "1/2"});
  w.Row(5, {"400", "", "1000", "", "", "1/2"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.Column(2, 1, 5), (Texts{"1200", "1150", "1100", "1050", "1000"}));
  EXPECT_EQ(w.Column(3, 1, 5), (Texts{"5", "5", "5", "5", "5"}));
  EXPECT_EQ(w.Column(6, 1, 5), (Texts{"1", "1", "1", "1", "1"}));
  EXPECT_EQ(w.Column(7, 1, 5), (Texts{"10", "10", "10", "10", "10"}));
}

// Row 4 has no watered row after it, so it takes 800 from row 3 above.
TEST(Interpolation, TheLastRowTakesTheLowestWateredFurrowLength) {
  InterpolationWindow w;
  w.Row(1, {"0", "10.00", "600", "5", "8", "1/2", "1", "10"});
  w.Row(2, {"100", "", "", "", "", "1/2"});
  w.Row(3, {"200", "", "800", "", "", "1/2"});
  w.Row(4, {"300", "", "", "", "", "1/2"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.Column(2, 1, 4), (Texts{"600", "700", "800", "800"}));
}

// Row 2 has no hole size, so its length, spacing and holes end up empty. Rows 3 and 4 still take
// the spacing 4 and holes 3 that were typed in row 2, and the pipe and mil values carry through
// row 2 until row 3 brings new ones.
TEST(Interpolation, ARowWithoutAHoleLosesItsFurrowDataButKeepsThePipe) {
  InterpolationWindow w;
  w.Row(1, {"0", "10.00", "1000", "5", "8", "1/2", "2", "10"});
  w.Row(2, {"100", "", "900", "4", "", "", "3", ""});
  w.Row(3, {"200", "", "950", "", "10", "3/4", "", "7"});
  w.Row(4, {"300", "", "1000", "", "", "3/4", "", ""});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.Column(2, 1, 4), (Texts{"1000", "", "950", "1000"}));
  EXPECT_EQ(w.Column(3, 1, 4), (Texts{"5", "", "4", "4"}));
  EXPECT_EQ(w.Column(6, 1, 4), (Texts{"2", "", "3", "3"}));
  EXPECT_EQ(w.Column(4, 1, 4), (Texts{"8", "8", "10", "10"}));
  EXPECT_EQ(w.Column(7, 1, 4), (Texts{"10", "10", "7", "7"}));
  EXPECT_EQ(w.Column(1, 1, 4), (Texts{"10.00", "10.00", "10.00", "10.00"}));
}

// Row 5's hole-size cell is empty in both cases, so whether it is reported turns on its holes cell
// (column 6) alone.
TEST(Interpolation, ARowWithEverythingButItsStationIsReported) {
  struct Case {
    const char* holes;  // column 6 of row 5
    bool reported;
  } cases[] = {{"1", true}, {"", false}};
  for (const auto& c : cases) {
    InterpolationWindow w;
    w.Row(1, {"0", "10.00", "", "", "8"});
    w.Row(2, {"100"});
    w.Row(5, {"", "11", "900", "5", "8", "", c.holes, "10"});
    // These buttons are set as during a run, so the test can show that the report puts them back.
    w.f.cmdInterpolate.Visible = false;
    w.f.cmdCancel.Visible = true;
    cmdInterpolate_Click(w.f);
    if (c.reported) {
      EXPECT_EQ(w.platform.MessageTexts(),
                (Texts{"Data in row 5 of the station column is missing"}));
      EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
      EXPECT_TRUE(w.f.cmdInterpolate.Visible.get());
      EXPECT_FALSE(w.f.cmdCancel.Visible.get());
      EXPECT_EQ(w.Cell(2, 1), "");  // nothing after the check ran
    } else {
      EXPECT_TRUE(w.platform.messages.empty());
      EXPECT_EQ(w.Cell(2, 1), "10.00");
    }
    EXPECT_TRUE(w.f.Grid1.Visible.get());
    EXPECT_EQ(w.Cell(1, 7), "10");  // the row-1 defaults stay either way
  }
}

// A missing station in row 1 gets its own message, different from the one for later rows.
TEST(Interpolation, RowOneWithAHoleButNoStationIsReported) {
  InterpolationWindow w;
  w.Row(1, {"", "10.00", "900", "5", "8", "1/2", "1", "10"});
  w.Row(2, {"100"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.platform.MessageTexts(),
            (Texts{"You do not have all of the Station column complete."}));
  EXPECT_TRUE(w.f.Grid1.Visible.get());
}

// A zero in row 1 is not used as an anchor: row 2 copies it, and row 3's 12 then carries to row 4.
TEST(Interpolation, ARowOneElevationOfZeroOnlyCarriesDown) {
  InterpolationWindow w;
  w.Row(1, {"0", "0", "", "", "8"});
  w.Row(2, {"100"});
  w.Row(3, {"200", "12"});
  w.Row(4, {"300"});
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.Column(1, 1, 4), (Texts{"0", "0", "12", "12.00"}));
}

// The run stops at the division by zero, after row 2 was filled and the last row's elevation was
// written. The carry-down never runs, and no message is shown.
TEST(Interpolation, AFailureMidwayEndsSilentlyAndKeepsWhatWasWritten) {
  InterpolationWindow w;
  // Two anchors at the same station: the slope divides by zero.
  w.Row(1, {"0", "10.00", "", "", "8"});
  w.Row(2, {"100"});
  w.Row(3, {"200", "11"});
  w.Row(4, {"200", "12"});
  w.Row(5, {"300"});
  cmdInterpolate_Click(w.f);
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_EQ(w.ds.SurveyRows, 5);
  EXPECT_EQ(w.Cell(2, 1), "10.50");  // filled before the failure
  EXPECT_EQ(w.Cell(5, 1), "12.00");  // the last elevation, step 7
  EXPECT_EQ(w.Cell(5, 4), "");       // the carry-down never ran
}

// When every row up to kLastSurveyRow holds a station, SurveyRows is not updated and keeps 3.
TEST(Interpolation, ASurveyFillingTheWholeGridKeepsTheOldRowCount) {
  InterpolationWindow w;
  for (int row = 2; row <= kLastSurveyRow; ++row)
    w.f.Grid1.SetTextMatrix(row, kStationCol, std::to_string((row - 1) * 10));
  w.ds.SurveyRows = 3;
  cmdInterpolate_Click(w.f);
  EXPECT_EQ(w.ds.SurveyRows, 3);
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
}

}  // namespace
}  // namespace rz
