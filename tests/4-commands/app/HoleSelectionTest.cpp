#include "engine/HoleSelection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "app/FormDesignInput.h"
#include "app/FormRunHooks.h"
#include "engine/ComputationPoints.h"
#include "engine/FlowSolver.h"
#include "engine/Numbers.h"
#include "fixtures/SurveyGenerator.h"
#include "fixtures/TestWindow.h"
#include "survey/Interpolation.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

const std::string kHoleErrorText =
    "There is a programming problem calculating Computer Selected Holes. Try Changing Head ";

// Flow of `holes` holes of the given diameter (inches) at the given head.
double SeriesFlow(const DesignState& ds, double inches, double head, int holes) {
  return ds.OrificeCoef * 448.8 * std::sqrt(64.4 * head) * inches * inches * 0.785 / 144 * holes;
}

// The series size whose flow at the head is closest to the wanted flow; a tie
// takes the smaller size.
float ClosestSize(const DesignState& ds, double wanted, double head, int holes) {
  int best = 0;
  for (int n = 1; n <= 50; ++n) {
    if (std::fabs(SeriesFlow(ds, ds.HoleSizeInches[n], head, holes) - wanted) <
        std::fabs(SeriesFlow(ds, ds.HoleSizeInches[best], head, holes) - wanted))
      best = n;
  }
  return ds.HoleSizeInches[best];
}

// Completes the survey and builds the layout as a design run does, with the
// end head at the target head, ready for one selection pass.
void BuildLayout(test::TestWindow& w) {
  cmdInterpolate_Click(w.f);
  DesignInput in = ReadDesignInput(w.f);
  FormRunHooks hooks(w.f, in);
  CalCrownDist(in, w.ds);
  CalStations(w.ds);
  CalHoleStation(in, w.ds);
  CalCrownElev(in, w.ds);
  FlowRatio(in, w.ds, hooks);
  w.ds.PointHead[w.ds.PointCount] = ToSingle(LeadingNumber(w.f.txtInfo[kTargetHeadField].Text()));
}

// One selection pass on the window's survey, through the window's run hooks.
void SelectOnce(test::TestWindow& w) {
  DesignInput in = ReadDesignInput(w.f);
  FormRunHooks hooks(w.f, in);
  MultiHoleOne(in, w.ds, hooks);
}

// One watered furrow at the end of a level pipe, 100 ft from the inlet.
void SingleEndFurrow(test::TestWindow& w, const char* gpm, const char* inletReading = "10.00",
                     const char* mode = "E", const char* head = "2") {
  w.Row(1, {"0", inletReading, "", "", "6", "", "", "10"});
  w.Row(2, {"100", "10.00", "800", "5", "6", "1/2", "1", "10"});
  w.Info(gpm, head, mode);
}

TEST(HoleSelection, ASingleEndFurrowGetsTheSizeWhoseFlowIsClosest) {
  for (const char* gpm : {"3", "10", "23", "41", "77", "150", "400"}) {
    test::TestWindow w;
    SingleEndFurrow(w, gpm);
    mnuMultipleHole_Click(w.f);
    ASSERT_TRUE(w.f.Grid2.Visible.get()) << gpm;
    ASSERT_EQ(w.ds.PointCount, 2);
    EXPECT_EQ(w.ds.SelectedHoleDia[2], ClosestSize(w.ds, w.ds.TargetGpm, 2.0, 1)) << gpm;
    EXPECT_EQ(w.ds.SelectedHoleDia[1], 0.0f);
    // The solve then moves the end head until the flow matches.
    EXPECT_LT(std::fabs(w.ds.HoleFlow[2] - w.ds.TargetGpm), 0.0005 * w.ds.TargetGpm);
  }
}

TEST(HoleSelection, AFlowBeyondTheLargestHoleTakesThreeInches) {
  test::TestWindow w;
  SingleEndFurrow(w, "2000");
  BuildLayout(w);
  SelectOnce(w);
  EXPECT_GT(w.ds.RequiredHoleDia[2], 3.0f);
  EXPECT_EQ(w.ds.SelectedHoleDia[2], 3.0f);
  EXPECT_EQ(w.ds.DesignType, kComputerSelectedHoles);
  EXPECT_EQ(w.ds.DefaultHoleIndex, DynamicValue{0.0});
}

TEST(HoleSelection, SnappingComparesTheFlowsOfTheSizesAroundTheRequiredOne) {
  struct Case {
    float share;  // of the single furrow, set by hand to reach tiny flows
    const char* gpm;
    float selected;
  } cases[] = {
      {0.001f, "7", 0.0f},        // 0.0197 in: no hole passes closer than 1/32
      {0.0015f, "7", 1 / 32.0f},  // 0.0241 in: 1/32 is closer
      {1.0f, "159", 2.9375f},     // 2.966 in: 2-15/16 passes closer
      {1.0f, "160", 3.0f},        // 2.976 in: 3 passes closer
  };
  for (const auto& c : cases) {
    test::TestWindow w;
    SingleEndFurrow(w, c.gpm);
    BuildLayout(w);
    w.ds.FurrowShare[2] = c.share;
    SelectOnce(w);
    EXPECT_GT(w.ds.RequiredHoleDia[2], 0.0f);
    EXPECT_EQ(w.ds.SelectedHoleDia[2], c.selected) << c.gpm << " " << c.share;
  }
}

TEST(HoleSelection, EveryFurrowGetsTheClosestSizeForItsShareAtItsHead) {
  // Generated surveys with furrows of different lengths, pipe changes and
  // both reading modes: each selection is the series size closest in flow.
  const int cases = test::RandomCases(20);
  for (int c = 0; c < cases; ++c) {
    test::SurveyGenerator gen(500 + c);
    test::TestWindow w;
    test::TypeSurvey(w, gen.Realistic(gen.RandomOptions()));
    BuildLayout(w);
    SelectOnce(w);
    const DesignState& ds = w.ds;
    ASSERT_TRUE(w.platform.messages.empty()) << c;
    const double mean = static_cast<double>(ds.TargetGpm) / ds.FurrowCount;
    for (int p = 1; p <= ds.PointCount; ++p) {
      if (!(ds.HoleDia[p] > 0)) {
        ASSERT_EQ(ds.SelectedHoleDia[p], 0.0f);
        continue;
      }
      const double wanted = ds.FurrowShare[p] * mean;
      const int holes = ds.HolesPerFurrow[p];
      double area = 144 * wanted / (ds.OrificeCoef * std::sqrt(64.4 * ds.PointHead[p]) * 448.81);
      ASSERT_NEAR(ds.RequiredHoleDia[p], 1.128 * std::sqrt(area * holes) / holes, 1e-5);
      ASSERT_EQ(ds.SelectedHoleDia[p], ClosestSize(ds, wanted, ds.PointHead[p], holes))
          << "case " << c << " point " << p;
    }
    EXPECT_EQ(ds.CshHead, ds.PointHead[ds.PointCount]);
  }
}

TEST(HoleSelection, ALowHeadUpstreamRaisesTheEndHeadByTenthsUntilPositive) {
  test::TestWindow w;
  // The inlet lies 3 ft above the furrow: at a target head of 2 ft the inlet
  // head would be about -1 ft.
  SingleEndFurrow(w, "20", "13.00");
  BuildLayout(w);
  SelectOnce(w);
  const DesignState& ds = w.ds;
  EXPECT_GT(ds.PointHead[1], 0.0f);
  EXPECT_LE(ds.PointHead[1], 0.1f + 1e-4f);
  const double raises = (ds.PointHead[2] - 2.0) / 0.1;
  EXPECT_NEAR(raises, std::round(raises), 1e-3);
  EXPECT_GE(raises, 9.0);
  EXPECT_EQ(ds.CshHead, ds.PointHead[2]);
}

TEST(HoleSelection, RodReadingsAreNotRestartedByTheInletsOwnReading) {
  test::TestWindow w;
  // Level rod readings of 10: the head written for the point before the inlet
  // is about -8 ft, which must not raise the end head.
  SingleEndFurrow(w, "20", "10.00", "R");
  BuildLayout(w);
  SelectOnce(w);
  EXPECT_EQ(w.ds.PointHead[2], 2.0f);
  EXPECT_LT(w.ds.PointHead[0], 0.0f);
  EXPECT_TRUE(w.platform.messages.empty());
}

// The resets of a selection that cannot go on, seen after the command.
void ExpectHoleSelectionError(const test::TestWindow& w) {
  ASSERT_FALSE(w.platform.messages.empty());
  EXPECT_EQ(w.platform.messages[0].title, "Computer Selected Hole Error");
  EXPECT_EQ(w.platform.messages[0].text, kHoleErrorText);
  EXPECT_FALSE(w.ds.DesignOk);
  EXPECT_TRUE(w.ds.CancelRequested);
  EXPECT_EQ(w.ds.DesignType, kNoDesign);
  EXPECT_FALSE(w.f.mnuWindowInfo.Enabled.get());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.f.cmdInterpolate.Visible.get());
  EXPECT_EQ(w.f.Window.Caption.get(), kInputScreenCaption);
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
  EXPECT_FALSE(w.f.RunInProgress);
}

TEST(HoleSelection, AnArithmeticFailureShowsTheErrorAndReturnsToTheInputScreen) {
  struct Case {
    const char* head;
    const char* holes;
  } cases[] = {{"0", "1"}, {"-2", "1"}, {"2", "0"}};
  for (const auto& c : cases) {
    test::TestWindow w;
    SingleEndFurrow(w, "20", "10.00", "E", c.head);
    w.f.Grid1.SetTextMatrix(2, kHolesCol, c.holes);
    mnuMultipleHole_Click(w.f);
    ExpectHoleSelectionError(w);
    EXPECT_EQ(w.platform.messages.size(), 1u) << c.head << " " << c.holes;
  }
}

TEST(HoleSelection, AnEndHeadAboveAThousandFeetStopsTheRestarts) {
  test::TestWindow w;
  // A typo: the inlet 2000 ft above the furrow.
  SingleEndFurrow(w, "20", "2010.00");
  mnuMultipleHole_Click(w.f);
  ExpectHoleSelectionError(w);
  // About 10000 restarts of the two-point march, each letting events run.
  EXPECT_GT(w.platform.doEventsCount, 9900);
  EXPECT_LT(w.platform.doEventsCount, 10100);
}

TEST(HoleSelection, CancelWhileSelectingReturnsToTheInputScreen) {
  test::TestWindow w;
  test::SurveyGenerator gen(77);
  test::TypeSurvey(w, gen.Realistic(gen.RandomOptions()));
  w.platform.onDoEvents = [&](int n) {
    if (n == 3) cmdCancel_Click(w.f);
  };
  mnuMultipleHole_Click(w.f);
  EXPECT_TRUE(w.ds.CancelRequested);
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_EQ(w.f.Window.Caption.get(), kInputScreenCaption);
  EXPECT_EQ(w.ds.DesignType, kNoDesign);
  for (int p = 1; p <= w.ds.PointCount; ++p)
    ASSERT_EQ(w.ds.SelectedHoleDia[p], 0.0f);
}

}  // namespace
}  // namespace rz
