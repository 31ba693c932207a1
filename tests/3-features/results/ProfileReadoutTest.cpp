// The figures at a station (the plot's readout), the link between stations
// and the rows of the results grid, and the survey plot of the input screen
// following a survey typed cell by cell.
#include "results/ProfileReadout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "engine/Numbers.h"
#include "fixtures/RecordingCanvas.h"
#include "fixtures/SmallDesign.h"
#include "results/ProfileLayout.h"
#include "results/ProfilePlot.h"

namespace rz {
namespace {

using test::TestWindow;

TEST(ProfileReadout, ReadsTheNearestPointsFigures) {
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const DesignState& ds = w.ds;
  const int middle = ds.PointCount / 2;
  const double between = (ds.PointStation[middle] + ds.PointStation[middle + 1]) / 2;
  struct Case {
    double station;
    int point;
  };
  const Case cases[] = {{-50, 1},
                        {ds.PointStation[1], 1},
                        {ds.PointStation[middle] + 0.1, middle},
                        {between, middle},  // a tie goes to the earlier point
                        {between + 0.01, middle + 1},
                        {1e6, ds.PointCount}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    EXPECT_EQ(NearestPoint(ds, c.station), c.point);
  }

  const int p = middle;
  const ProfileReadout readout = ReadProfileAt(w.f, ds.PointStation[p]);
  EXPECT_EQ(readout.point, p);
  const std::vector<ReadoutItem> want = {
      {"Station", FormatPattern(ds.PointStation[p], "####0")},
      {"Ground (ft)", FormatPattern(ds.PointElev[p], "####0.00")},
      {"Crown (ft)", FormatPattern(ds.PointElev[p], "####0.00")},
      {"Head (ft)", FormatPattern(ds.PointHead[p], "##0.00")},
      {"Furrow flow (GPM)", FormatPattern(ds.HoleFlow[p], "##0.00")},
      {"Flow / target",
       FormatPattern(static_cast<float>(ds.HoleFlow[p] / ds.TargetFurrowFlow[p]), "##0.00")},
      {"Hole size", "3/4"},
      {"Pipe diameter (in)", "8"}};
  EXPECT_EQ(readout.items, want);

  // A window without results reads nothing.
  TestWindow empty;
  EXPECT_EQ(ReadProfileAt(empty.f, 100).point, 0);
  EXPECT_TRUE(ReadProfileAt(empty.f, 100).items.empty());
}

TEST(ProfileReadout, LinksStationsAndTheResultsGridsRows) {
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  for (int row = 1; row < w.f.Grid2.Rows(); ++row) {
    const std::optional<double> station = ResultsRowStation(w.f, row);
    if (!station) continue;
    EXPECT_EQ(NearestResultsRow(w.f, *station + 0.4), row);
  }
  EXPECT_EQ(ResultsRowStation(w.f, 0), std::nullopt) << "the title row holds no station";
  EXPECT_EQ(NearestResultsRow(w.f, -1000), 1);
}

TEST(SurveyPlot, FollowsASurveyTypedCellByCell) {
  TestWindow w;
  w.Info("300", "2");
  struct Step {
    int row, col;
    const char* text;
    size_t heights, runs, pipes, stations;
  };
  // Rows typed as a user types them, and what the plot shows after each
  // cell: typed heights, hole-size runs, pipe diameters, survey stations.
  const Step steps[] = {
      {1, kStationCol, "0", 0, 0, 0, 0},  // one station: no plot yet
      {1, kElevationCol, "10.00", 0, 0, 0, 0},
      {1, kPipeDiaCol, "8", 0, 0, 0, 0},
      {2, kStationCol, "100", 1, 0, 1, 2},
      {2, kHoleSizeCol, "3/4", 1, 0, 1, 2},  // holds up to the next row
      {3, kStationCol, "300", 1, 1, 1, 3},
      {3, kElevationCol, "9.80", 2, 1, 1, 3},
      {3, kHoleSizeCol, "3/4", 2, 1, 1, 3},
      {4, kStationCol, "450", 2, 1, 1, 4},  // the same size goes on
      {4, kHoleSizeCol, "5/8", 2, 1, 1, 4},
      {5, kStationCol, "600", 2, 2, 1, 5},
      {5, kPipeDiaCol, "6", 2, 2, 2, 5},
      {5, kElevationCol, "9.50", 3, 2, 2, 5},
      {3, kElevationCol, "", 2, 2, 2, 5},  // a height cleared
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.row) + "," + std::to_string(step.col) + " " + step.text);
    w.f.Grid1.SetTextMatrix(step.row, step.col, step.text);
    const ProfilePlot plot = MakeSurveyPlot(w.f);
    EXPECT_TRUE(plot.survey);
    EXPECT_FALSE(plot.hasResults) << "a survey is no design";
    const size_t heights = plot.heights.series.empty() ? 0 : plot.heights.series[0].runs[0].size();
    EXPECT_EQ(heights, step.heights);
    EXPECT_EQ(plot.built.runs.size(), step.runs);
    EXPECT_EQ(plot.built.pipeChanges.size(), step.pipes);
    EXPECT_EQ(plot.built.surveyStations.size(), step.stations);
  }
  const ProfilePlot plot = MakeSurveyPlot(w.f);
  EXPECT_EQ(plot.stationLow, 0);
  EXPECT_EQ(plot.stationHigh, 600);
  EXPECT_EQ(plot.heights.series[0].runs[0], (std::vector<PlotPoint>{{0, 10.0}, {600, 9.5}}));
  ASSERT_EQ(plot.built.runs.size(), 2u);
  EXPECT_EQ(plot.built.runs[0].label, "3/4");
  EXPECT_EQ(plot.built.runs[0].from, 100);
  EXPECT_EQ(plot.built.runs[0].to, 450);
  EXPECT_EQ(plot.built.runs[1].label, "5/8");
  EXPECT_EQ(plot.built.runs[1].to, 600);
  EXPECT_EQ(plot.built.pipeChanges[1].label, "6 in pipe");

  // Rod readings are drawn negated; the plot lays out on a canvas with its
  // heights panel and band alone.
  w.f.txtInfo[kReadingModeField].SetText("R");
  const ProfilePlot rods = MakeSurveyPlot(w.f);
  EXPECT_EQ(rods.heights.series[0].runs[0][0].y, -10.0);
  test::RecordingCanvas canvas(900, 340);
  const ProfileFrame frame = LayOutProfile(rods, canvas);
  EXPECT_TRUE(frame.hasResults);
  EXPECT_GT(frame.heights.area.height, 0);
  EXPECT_EQ(frame.flows.area.height, 0);
  EXPECT_GT(frame.built.area.height, 0);
  EXPECT_EQ(frame.built.runs.size(), 2u);
}

}  // namespace
}  // namespace rz
