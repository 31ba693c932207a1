#include "results/SummaryTable.h"

#include <gtest/gtest.h>

#include "fixtures/HandMadeDesign.h"

namespace rz {
namespace {

using test::Cells;
using test::HandMadeDesign;
using test::HandMadePoint;

// A window showing the summary table.
struct SummaryDesign : HandMadeDesign {
  SummaryDesign() { f.cmdDesignToggle.Caption = "Summary"; }

  std::vector<std::string> Stations() const {
    std::vector<std::string> stations;
    for (int r = 1; r <= ResultsRows(); ++r)
      stations.push_back(f.Grid2.TextMatrix(r, kResultsStationCol));
    return stations;
  }
};

// Watered points of one hole size and pipe at the given stations.
std::vector<HandMadePoint> Watered(std::initializer_list<float> stations, float hole = 0.5f) {
  std::vector<HandMadePoint> points;
  for (float s : stations)
    points.push_back({.station = s, .holeInches = hole, .flow = 5, .furrowLength = 400});
  return points;
}

TEST(SummaryTable, TwoPointsGiveOnlyTheFirstAndLastRows) {
  SummaryDesign d;
  d.Survey({{"0", "1/2"}, {"30", "1/2"}});
  d.Points({{.station = 0,
             .holeInches = 0.5f,
             .flow = 0.75f,
             .furrowLength = 400,
             .head = 2.5f,
             .elev = 99.5f,
             .targetFlow = 1.5f,
             .pipeDia = 7.5f,
             .holes = 2,
             .mil = "7"},
            {.station = 30,
             .holeInches = 0.5f,
             .flow = 1.25f,
             .furrowLength = 380,
             .head = 0.25f,
             .elev = 98,
             .targetFlow = 1.0f,
             .pipeDia = 7.5f,
             .holes = 2,
             .mil = "7"}});
  Display_Summary_Design(d.f);
  EXPECT_EQ(d.ResultsRow(1),
            (Cells{"0", "1/2", "1", ".75", "2.50", ".50", "400", "99.50", "2", "7", "7.5"}));
  EXPECT_EQ(d.ResultsRow(2),
            (Cells{"30", "1/2", "2", "1.25", ".25", "1.25", "380", "98.00", "2", "7", "7.5"}));
  EXPECT_EQ(d.ResultsRows(), 2);
  EXPECT_FLOAT_EQ(d.ds.SummaryValues[1], 0.75f);
  EXPECT_FLOAT_EQ(d.ds.SummaryValues[2], 2.0f);
  EXPECT_EQ(d.ds.SummaryValues[3], 0.0f);
  // The current cell (row 1, column 0) is painted white on black, then the
  // cursor rests on row 2, column 11; the grid is shown.
  EXPECT_EQ(d.f.Grid2.CellBackColorAt(1, kResultsStationCol), kWhite);
  EXPECT_EQ(d.f.Grid2.CellForeColorAt(1, kResultsStationCol), kBlack);
  EXPECT_EQ(d.f.Grid2.Row(), 2);
  EXPECT_EQ(d.f.Grid2.Col(), kResultsSpareCol);
  EXPECT_TRUE(d.f.Grid2.Visible);
  EXPECT_TRUE(d.f.Grid1.Visible);  // the survey grid is not touched
}

TEST(SummaryTable, SurveyStationsOpenRows) {
  struct Case {
    const char* name;
    const char* secondStation;
    std::vector<HandMadePoint> points;
    std::vector<std::string> stations;
  } cases[] = {
      // A point on station 100 and the point after it get rows; 99.5 does not
      // reach 100.
      {"on station",
       "100",
       Watered({0, 50, 99.5f, 100, 102.5f, 150, 300}),
       {"0", "100", "103", "300"}},
      {"short of station", "100", Watered({0, 50, 99.5f, 105, 150, 300}), {"0", "105", "300"}},
      // The whole-number part of 62.5 falls short of a station at 62.5.
      {"fractional station", "62.5", Watered({0, 30, 62.5f, 65, 150, 300}), {"0", "65", "300"}},
      // Several stations between two points: one station caught up per row.
      {"catching up",
       "100",
       Watered({0, 250, 260, 270, 280, 290, 300}),
       {"0", "250", "260", "300"}},
  };
  for (const Case& c : cases) {
    SummaryDesign d;
    d.Survey({{"0", "1/2"}, {c.secondStation, "1/2"}, {"200", "1/2"}, {"300", "1/2"}});
    d.Points(c.points);
    Display_Summary_Design(d.f);
    EXPECT_EQ(d.Stations(), c.stations) << c.name;
  }
}

TEST(SummaryTable, HoleSizeAndPipeChangesOpenRows) {
  SummaryDesign d;
  d.Survey({{"0", "1/2"}, {"300", "5/8"}});
  std::vector<HandMadePoint> points = Watered({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300});
  for (int i = 3; i <= 6; ++i)
    points[i].holeInches = 0.625f;  // stations 90..180
  for (int i = 8; i < 11; ++i)
    points[i].pipeDia = 8;  // from station 240
  d.Points(points);
  Display_Summary_Design(d.f);
  // Last of the 1/2 run (60), first and last of the 5/8 run (90, 180), first
  // of the next 1/2 run (210), the pipe change (240) and the end.
  EXPECT_EQ(d.Stations(), (std::vector<std::string>{"0", "60", "90", "180", "210", "240", "300"}));
  EXPECT_EQ(d.ResultsRow(3)[1], "5/8");
  EXPECT_EQ(d.ResultsRow(3)[2], "4");
  EXPECT_EQ(d.ResultsRow(6)[10], "8");
  EXPECT_EQ(d.ResultsRow(7)[2], "11");  // FurrowCount: survey row K has a hole size
  // Accumulated flow: 5 GPM per point up to each row's point.
  for (auto [row, sum] : {std::pair{1, 5.f}, {2, 15.f}, {3, 20.f}, {4, 35.f}, {7, 55.f}})
    EXPECT_FLOAT_EQ(d.ds.SummaryValues[row], sum) << row;
}

TEST(SummaryTable, ComputerSelectedSizeOpensRowAtFirstPointOfNewSize) {
  SummaryDesign d;
  d.Survey({{"0", "1/2"}, {"150", "1/2"}});
  d.Points(Watered({0, 30, 60, 90, 120, 150}), kComputerSelectedHoles);
  float selected[] = {0, 0.5f, 0.5f, 0.5f, 0.5625f, 0.5625f, 0.5625f};
  for (int i = 1; i <= 6; ++i)
    d.Select(i, selected[i]);
  Display_Summary_Design(d.f);
  EXPECT_EQ(d.Stations(), (std::vector<std::string>{"0", "90", "150"}));
  EXPECT_EQ(d.ResultsRow(2)[1], "9/16");
  EXPECT_EQ(d.ResultsRow(3)[1], "9/16");
}

TEST(SummaryTable, FirstRowHoleNumberFollowsSurveyAndAccumulatedFlowMatchesCalcGpm) {
  SummaryDesign d;
  d.Survey({{"0", "1/2"}, {"100", "1/2"}, {"250", "1/2"}});
  std::vector<HandMadePoint> points;
  for (int i = 0; i <= 100; ++i) {
    points.push_back({.station = 2.5f * i,
                      .holeInches = 0.5f,
                      .flow = i == 0 ? 0 : 3.1f + 0.013f * i,
                      .furrowLength = 400});
  }
  d.Points(points);
  Display_Summary_Design(d.f);
  // The first point delivers nothing, yet the survey row has a hole size.
  EXPECT_EQ(d.ResultsRow(1),
            (Cells{"0", "", "1", "", "1.00", "", "400", "100.00", "1", "10", "10"}));
  int last = d.ResultsRows();
  EXPECT_EQ(d.ds.SummaryValues[last], d.ds.CalcGpm);
  EXPECT_EQ(d.f.Grid2.TextMatrix(last, kResultsHoleNumberCol), "100");
}

TEST(SummaryTable, DryStretchRowsAndDryPipeEndShowsTheSurveyedEnd) {
  SummaryDesign d;
  d.Survey({{"0", "1/2"}, {"100", "1/2"}, {"200", "0"}, {"300", "0"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 50, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 100, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 200, .holeInches = 0, .head = 0.8f, .elev = 97},
            {.station = 300, .holeInches = 0, .head = 0.6f, .elev = 96, .mil = "7"}});
  Display_Summary_Design(d.f);
  EXPECT_EQ(d.ResultsRow(2),
            (Cells{"100", "1/2", "3", "5.00", "1.00", "1.00", "400", "100.00", "1", "10", "10"}));
  // A listed dry point without flow: no label, SummaryValues stays 0.
  EXPECT_EQ(d.ResultsRow(3), (Cells{"200", "", "", "", ".80", "", "", "97.00", "", "10", "10"}));
  EXPECT_EQ(d.ds.SummaryValues[3], 0.0f);
  // The dry end: the last survey station (not the lagging row K's 200), the
  // label of size 0, no hole number.
  EXPECT_EQ(d.ResultsRow(4), (Cells{"300", "0", "", "", ".60", "", "", "96.00", "", "7", "10"}));
  EXPECT_FLOAT_EQ(d.ds.SummaryValues[4], 15.0f);
}

TEST(SummaryTable, SummaryValuesZeroedAndGridUntouchedUnderCompleteCaption) {
  SummaryDesign d;
  d.Survey({{"0", "1/2"}, {"30", "1/2"}});
  d.Points(Watered({0, 30}));
  Display_Summary_Design(d.f);
  d.f.cmdDesignToggle.Caption = "Complete Design";
  d.f.Grid2.Visible = false;
  d.ds.SummaryValues[kLastSlot] = 9;
  d.f.Grid2.SetTopRow(20);
  Display_Summary_Design(d.f);
  for (int r = 0; r <= kLastSlot; ++r)
    ASSERT_EQ(d.ds.SummaryValues[r], 0.0f) << r;
  EXPECT_EQ(d.ResultsRow(1)[3], "5.00");
  EXPECT_EQ(d.f.Grid2.TopRow(), 1);
  EXPECT_TRUE(d.f.Grid2.Visible);
}

TEST(SummaryTable, RigidPipeRowsShowGateOpenings) {
  SummaryDesign d;
  d.ds.PipeType = "R";
  d.f.txtDefault[kHoleTypeBox].SetText("R");
  d.f.txtDefault[kGateSizeBox].SetText("0.25");
  d.Survey({{"0", "1/2"}, {"30", "1/2"}});
  d.Points(Watered({0, 30}));
  Display_Summary_Design(d.f);
  // 0.19625 sq in over a quarter inch: .785 in both rows with "#.###".
  EXPECT_EQ(d.ResultsRow(1)[1], ".785");
  EXPECT_EQ(d.ResultsRow(2)[1], ".785");

  // Two 1/2 in. holes open half of a 1 in. circular gate: row 1 alone drops
  // the trailing zeros.
  d.f.txtDefault[kHoleTypeBox].SetText("C");
  d.f.txtDefault[kGateSizeBox].SetText("1");
  std::vector<HandMadePoint> points = Watered({0, 30});
  for (HandMadePoint& p : points)
    p.holes = 2;
  d.Points(points);
  Display_Summary_Design(d.f);
  EXPECT_EQ(d.ResultsRow(1)[1], ".5");
  EXPECT_EQ(d.ResultsRow(2)[1], ".500");
}

}  // namespace
}  // namespace rz
