#include "results/CompleteTable.h"

#include <gtest/gtest.h>

#include "engine/Numbers.h"
#include "fixtures/HandMadeDesign.h"
#include "results/ResultCells.h"

namespace rz {
namespace {

using test::Cells;
using test::HandMadeDesign;
using test::HandMadePoint;

TEST(CompleteTable, WritesEveryColumnWithItsPattern) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"61", "1/2"}});
  d.Points({
      {.station = 0,
       .holeInches = 0.5f,
       .flow = 0.85f,
       .furrowLength = 1200,
       .head = 0.75f,
       .elev = 99.994f,
       .targetFlow = 1.0f,
       .pipeDia = 7.5f,
       .holes = 2,
       .mil = "7"},
      {.station = 30,
       .holeInches = 0.5f,
       .flow = 12.5f,
       .furrowLength = 1195,
       .head = 1.234f,
       .elev = 99.5f,
       .targetFlow = 10.0f},
      {.station = 60.5f,
       .holeInches = 1.0625f,
       .flow = 1000.25f,
       .furrowLength = 7,
       .head = 12,
       .elev = -3.5f,
       .targetFlow = 1000.25f,
       .holes = 3},
  });
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.ResultsRow(1),
            (Cells{"0", "1/2", "1", ".85", ".75", ".85", "1200", "99.99", "2", "7", "7.5"}));
  EXPECT_EQ(d.ResultsRow(2),
            (Cells{"30", "1/2", "2", "12.50", "1.23", "1.25", "1195", "99.50", "1", "10", "10"}));
  EXPECT_EQ(d.ResultsRow(3), (Cells{"61", "1-1/16", "3", "1000.25", "12.00", "1.00", "7", "-3.50",
                                    "3", "10", "10"}));
  EXPECT_EQ(d.ResultsRow(4), Cells(11, ""));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(d.f.Grid2.CellBackColorAt(r, kResultsFlowRatioCol), kLightYellow) << r;
    EXPECT_EQ(d.f.Grid2.CellForeColorAt(r, kResultsFlowRatioCol), kBlack) << r;
    EXPECT_EQ(d.f.Grid2.CellBackColorAt(r, kResultsHeadCol), kDefaultColor) << r;
  }
  EXPECT_EQ(d.f.Grid2.TextMatrix(1, kResultsSpareCol), "");
  EXPECT_TRUE(d.f.Grid2.Visible);
  EXPECT_FALSE(d.f.Grid1.Visible);
  EXPECT_EQ(d.f.Grid2.ColAlignment(kResultsSpareCol), kAlignCenter);
  EXPECT_EQ(d.f.Window.Pointer.get(), MousePointer::Default);
}

TEST(CompleteTable, FirstPointWithoutFlowAndWateredPointWithZeroFlow) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"60", "1/2"}});
  d.Points({
      {.station = 0, .holeInches = 0.5f, .flow = 0, .furrowLength = 500, .head = 2},
      {.station = 30, .holeInches = 0.5f, .flow = 0, .furrowLength = 500, .head = 2},
      {.station = 60, .holeInches = 0.5f, .flow = 4, .furrowLength = 500, .head = 2},
  });
  d.f.Grid2.SetCellBackColorAt(2, kResultsFlowRatioCol, kWhite);
  Display_Complete_Design(d.f);
  // Row 1: no hole text, number, flow or ratio; length and holes still shown;
  // the ratio cell is painted in any case.
  EXPECT_EQ(d.ResultsRow(1),
            (Cells{"0", "", "", "", "2.00", "", "500", "100.00", "1", "10", "10"}));
  EXPECT_EQ(d.f.Grid2.CellBackColorAt(1, kResultsFlowRatioCol), kLightYellow);
  // A watered furrow that delivers nothing: ".00", no number, ratio or length.
  EXPECT_EQ(d.ResultsRow(2),
            (Cells{"30", "1/2", "", ".00", "2.00", "", "", "100.00", "1", "10", "10"}));
  EXPECT_EQ(d.f.Grid2.CellBackColorAt(2, kResultsFlowRatioCol), kWhite);
  EXPECT_EQ(d.ResultsRow(3)[2], "1");
}

// Dry points are listed when the next point lies beyond survey station J; a dry
// point that is not listed leaves its station, head, elevation, mil and pipe in
// the next row, where a later row overwrites them or, after the last point,
// they stay.
TEST(CompleteTable, DryPointsMarkSurveyStationsAndLastDryPointLeavesItsCells) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"100", "1/2"}, {"200", "0"}, {"300", "0"}});
  d.Points({
      {.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
      {.station = 50, .holeInches = 0, .head = 1.5f, .elev = 98},  // next at 80: not beyond 100
      {.station = 80, .holeInches = 0.5f, .flow = 6, .furrowLength = 400, .head = 1.25f},
      {.station = 100, .holeInches = 0.5f, .flow = 0, .furrowLength = 0, .head = 1.1f},
      {.station = 200, .holeInches = 0, .head = 1.0f, .elev = 97, .pipeDia = 8},
      {.station = 300, .holeInches = 0, .head = 0.5f, .elev = 96, .pipeDia = 6, .mil = "7"},
  });
  Display_Complete_Design(d.f);
  // Point 2 was overwritten by point 3.
  EXPECT_EQ(d.ResultsRow(2),
            (Cells{"80", "1/2", "2", "6.00", "1.25", "1.00", "400", "100.00", "1", "10", "10"}));
  // Point 4 has a hole but no furrow: a dry point, next at 200 beyond 100.
  // Point 5: next at 300 beyond 200 (J moved on).
  EXPECT_EQ(d.ResultsRow(3), (Cells{"100", "", "", "", "1.10", "", "", "100.00", "", "10", "10"}));
  EXPECT_EQ(d.ResultsRow(4), (Cells{"200", "", "", "", "1.00", "", "", "97.00", "", "10", "8"}));
  // Point 6 is last and dry: not listed, its cells stay in row 5.
  EXPECT_EQ(d.ResultsRow(5), (Cells{"300", "", "", "", ".50", "", "", "96.00", "", "7", "6"}));
  EXPECT_EQ(d.ResultsRow(6), Cells(11, ""));
}

TEST(CompleteTable, ListedDryPointWithFlowShowsLayflatLabelAndRatioButNoColour) {
  HandMadeDesign d;
  d.ds.PipeType = "R";
  d.Survey({{"0", "1/2"}, {"50", "3/4"}, {"100", "3/4"}});
  d.Points({
      {.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
      {.station = 50, .holeInches = 0.75f, .flow = 3, .furrowLength = 0},
      {.station = 100, .holeInches = 0.75f, .flow = 5, .furrowLength = 400},
  });
  // A hole whose furrow length rounds to 0 counts as dry; a target flow gives a
  // ratio, none gives an empty cell.
  d.ds.TargetFurrowFlow[2] = 2.5f;
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.ResultsRow(2),
            (Cells{"50", "3/4", "", "3.00", "1.00", "1.20", "", "100.00", "", "10", "10"}));
  EXPECT_EQ(d.f.Grid2.CellBackColorAt(2, kResultsFlowRatioCol), kDefaultColor);
  d.ds.TargetFurrowFlow[2] = 0;
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.ResultsRow(2)[5], "");
}

TEST(CompleteTable, ElevationColumnFollowsDesignKind) {
  for (int16_t kind : {1, 2, 3, 4, 5}) {
    HandMadeDesign d;
    d.Survey({{"0", "1/2"}, {"30", "1/2"}});
    d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
              {.station = 30, .holeInches = 0.5f, .flow = 5, .furrowLength = 400}},
             kind);
    d.Select(1, 0.5f);
    d.Select(2, 0.5f);
    d.ds.CrownElev[1] = 90.5f;
    d.ds.CrownElev[2] = 90.25f;
    Display_Complete_Design(d.f);
    bool crown = kind == 2 || kind == 3;
    EXPECT_EQ(d.ResultsRow(1)[7], crown ? "90.50" : "100.00") << kind;
    EXPECT_EQ(d.ResultsRow(2)[7], crown ? "90.25" : "100.00") << kind;
  }
}

TEST(CompleteTable, ComputerSelectedHolesLabelTheChosenSizeAndDryPointsTheirOwn) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"100", "0"}, {"200", "1/2"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 100, .holeInches = 0},
            {.station = 200, .holeInches = 0.5f, .flow = 5, .furrowLength = 400}},
           kComputerSelectedHoles);
  d.Select(1, 0.625f);
  d.Select(2, 0.25f);  // ignored: a dry point shows HoleDiaInches
  d.Select(3, 0.0f);   // no hole selected: no area, no flow
  d.ds.HoleFlow[3] = 0;
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.ResultsRow(1)[1], "5/8");
  EXPECT_EQ(d.ResultsRow(2)[1], "");  // no flow: emptied again
  EXPECT_EQ(d.ResultsRow(3)[1], "0");
}

// Design files do not keep the selected sizes: an opened kind-4 design names
// each watered furrow's size from its hole area as the file holds it.
TEST(CompleteTable, OpenedComputerSelectedDesignRecoversSizesFromHoleAreas) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"90", "1/2"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 30, .holeInches = 0.5f, .flow = 5, .furrowLength = 400, .holes = 2},
            {.station = 60, .holeInches = 0.5f, .flow = 5, .furrowLength = 400, .holes = 3},
            {.station = 90, .holeInches = 0.5f, .flow = 0, .furrowLength = 400}},
           kComputerSelectedHoles);
  const float chosen[] = {0, 0.5625f, 0.75f, 3.0f};
  for (int i = 1; i <= 4; ++i) {
    d.Select(i, chosen[i - 1]);
    // As written to the file and read back, without the selection itself.
    d.ds.HoleArea[i] = ToSingle(LeadingNumber(RealItemText(d.ds.HoleArea[i])));
    d.ds.SelectedHoleDia[i] = 0;
  }
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.ResultsRow(1)[1], "0");
  EXPECT_EQ(d.ResultsRow(2)[1], "9/16");
  EXPECT_EQ(d.ResultsRow(3)[1], "3/4");
  EXPECT_EQ(d.ResultsRow(4)[1], "3");
}

TEST(CompleteTable, RigidPipeShowsGateOpenings) {
  struct Case {
    const char* holeType;
    const char* dimension;
    const char* expected;
  } cases[] = {
      // 1/2 in. hole: 0.19625 sq in; two holes 0.3925 sq in.
      {"R", "1.2", ".164"},                   // 0.19625 / 1.2 = 0.16354
      {"R", "0.25", ".785"}, {"R", "0", ""},  // no gate height: no opening
      {"R", "", ""},         {"C", "0", ""},
  };
  for (const Case& c : cases) {
    HandMadeDesign d;
    d.ds.PipeType = "R";
    d.f.txtDefault[kHoleTypeBox].SetText(c.holeType);
    d.f.txtDefault[kGateSizeBox].SetText(c.dimension);
    d.Survey({{"0", "1/2"}, {"30", "1/2"}});
    d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
              {.station = 30, .holeInches = 0.5f, .flow = 5, .furrowLength = 400}});
    Display_Complete_Design(d.f);
    EXPECT_EQ(d.ResultsRow(1)[1], c.expected) << c.holeType << " " << c.dimension;
    EXPECT_EQ(d.ResultsRow(2)[1], c.expected) << c.holeType << " " << c.dimension;
  }
}

TEST(CompleteTable, TextsThatRepeatDownTheTableFollowEveryChange) {
  // The hole, the holes per furrow, the furrow length and the pipe repeat and
  // change back: each row's cells are what that row's values alone give.
  for (const char* pipe : {"L", "R"}) {
    HandMadeDesign d;
    d.ds.PipeType = pipe;
    d.f.txtDefault[kHoleTypeBox].SetText("C");
    d.f.txtDefault[kGateSizeBox].SetText("1.2");
    d.Survey({{"0", "1/2"}, {"150", "1/2"}});
    const HandMadePoint a{.holeInches = 0.5f, .flow = 5, .furrowLength = 400, .pipeDia = 10};
    HandMadePoint b = a, c = a, e = a;
    b.holes = 2;            // the same hole twice over: more area, a wider gate
    c.holeInches = 0.625f;  // another hole
    e.furrowLength = 401;   // another furrow length and pipe
    e.pipeDia = 8;
    std::vector<HandMadePoint> points = {a, a, b, a, c, c, a, e, a};
    for (size_t i = 0; i < points.size(); ++i)
      points[i].station = static_cast<float>(i) * 15;
    d.Points(points);
    Display_Complete_Design(d.f);
    for (int row = 1; row <= static_cast<int>(points.size()); ++row) {
      const Cells cells = d.ResultsRow(row);
      EXPECT_EQ(cells[1], HoleSizeText(d.f, row, kCircularOpeningPattern)) << pipe << row;
      EXPECT_EQ(cells[6], FormatPattern(d.ds.FurrowLength[row], "#####")) << pipe << row;
      EXPECT_EQ(cells[8], PlainIntegerText(d.ds.HolesPerFurrow[row])) << pipe << row;
      EXPECT_EQ(cells[10], ShortestText(d.ds.PipeDia[row])) << pipe << row;
    }
    // The changes themselves show: on rigid pipe a second hole widens the gate.
    EXPECT_NE(d.ResultsRow(4)[1], d.ResultsRow(5)[1]) << pipe;
    if (d.ds.PipeType == "R") {
      EXPECT_NE(d.ResultsRow(2)[1], d.ResultsRow(3)[1]);
    }
    EXPECT_EQ(d.ResultsRow(8)[6], "401");
    EXPECT_EQ(d.ResultsRow(8)[10], "8");
    EXPECT_EQ(d.ResultsRow(9)[10], "10");
  }
}

TEST(CompleteTable, HoleSizeOutsideTheSeriesLeavesTheCellEmpty) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"30", "1/2"}});
  d.Points({{.station = 0, .holeInches = 0.51f, .flow = 5, .furrowLength = 400},
            {.station = 30, .holeInches = 0.5f, .flow = 5, .furrowLength = 400}});
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.ResultsRow(1)[1], "");
  EXPECT_EQ(d.ResultsRow(2)[1], "1/2");
}

TEST(CompleteTable, RefillClearsOldTextButKeepsColoursAndSummaryCaptionLeavesGridAlone) {
  HandMadeDesign d;
  d.Survey({{"0", "1/2"}, {"90", "1/2"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 30, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 60, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 90, .holeInches = 0.5f, .flow = 5, .furrowLength = 400}});
  d.f.Grid2.SetTextMatrix(5000, kResultsPipeDiaCol, "stale");
  d.f.Grid2.SetTextMatrix(7, kResultsSpareCol, "spare");
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.f.Grid2.TextMatrix(5000, kResultsPipeDiaCol), "");
  EXPECT_EQ(d.f.Grid2.TextMatrix(7, kResultsSpareCol), "spare");  // column 11 is never cleared
  EXPECT_EQ(d.f.Grid2.Row(), 1);
  EXPECT_EQ(d.f.Grid2.Col(), kResultsStationCol);
  EXPECT_EQ(d.f.Grid2.RowSel(), 1);

  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 90, .holeInches = 0.5f, .flow = 5, .furrowLength = 400}});
  d.f.Grid2.SetTopRow(40);
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.f.Grid2.TopRow(), 1);
  EXPECT_EQ(d.ResultsRows(), 2);
  EXPECT_EQ(d.ResultsRow(3), Cells(11, ""));
  EXPECT_EQ(d.f.Grid2.CellBackColorAt(4, kResultsFlowRatioCol), kLightYellow);  // colours stay

  d.f.cmdDesignToggle.Caption = "Summary";
  d.f.Grid2.SetTopRow(40);
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 7, .furrowLength = 400}});
  Display_Complete_Design(d.f);
  EXPECT_EQ(d.f.Grid2.TopRow(), 1);
  EXPECT_EQ(d.ResultsRow(1)[3], "5.00");
}

}  // namespace
}  // namespace rz
