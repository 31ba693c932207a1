// Whole design runs of every kind, from the Design command through survey
// completion, the points, the solves and the uniformity, on generated surveys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "engine/Numbers.h"
#include "engine/SlopeDesign.h"
#include "fixtures/DesignPhysics.h"
#include "fixtures/SurveyGenerator.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

// The five kinds, in the order the generated-survey test runs them on each survey.
const int kKinds[] = {kPlannedDesign, kConstantSlope, kDualSlope, kComputerSelectedHoles,
                      kExistingField};

// Joins every recorded message as a "title | text" line, so an assertion's output shows what the
// run said.
std::string Messages(const ScriptedPlatform& p) {
  std::string all;
  for (const auto& m : p.messages)
    all += m.title + " | " + m.text + "\n";
  return all;
}

// Results count as shown only when the results grid is visible, the run ended ok and no cancel was
// requested.
bool ResultsShown(const test::TestWindow& w) {
  return w.f.Grid2.Visible && w.ds.DesignOk && !w.ds.CancelRequested;
}

// Passes along the window's elevation mode, elevations or rod readings, so the physics fixture
// reads the crown values the right way up.
void ExpectPhysicsHold(const test::TestWindow& w) {
  test::ExpectPhysicsHold(w.ds, ElevationMode(w.f));
}

// Case c seeds the generator with 1000 + c, so a failing case number reproduces its survey. Every
// kind gets a fresh window with the same survey typed in. At the first failure the test names the
// case and kind and returns, so one bad survey does not bury the output.
TEST(DesignKinds, EveryKindRunsGeneratedSurveysToResultsThatObeyThePhysics) {
  const int cases = test::RandomCases(40);
  for (int c = 0; c < cases; ++c) {
    test::SurveyGenerator gen(1000 + c);
    const test::SurveyOptions options = gen.RandomOptions();
    const test::GeneratedSurvey survey = gen.Realistic(options);
    for (int kind : kKinds) {
      test::TestWindow w;
      test::TypeSurvey(w, survey);
      RunDesignCommand(w.f, kind);
      ASSERT_TRUE(ResultsShown(w)) << "case " << c << " kind " << kind << "\n"
                                   << Messages(w.platform);
      EXPECT_TRUE(w.platform.messages.empty()) << Messages(w.platform);
      ExpectPhysicsHold(w);
      if (HasFailure()) {
        ADD_FAILURE() << "case " << c << " kind " << kind;
        return;
      }
    }
  }
}

// A survey of equal watered furrows from the first station on level ground:
// rows at 0 and `length`, holes every `spacing` feet.
void LevelWateredSurvey(test::TestWindow& w, const char* length, const char* spacing,
                        const char* mode, const char* reading) {
  // Both rows carry the same reading, so the ground is level. Only row 1 gives the spacing and
  // hole counts, which starts the watering at the first station.
  w.Row(1, {"0", reading, "800", spacing, "6", "3/4", "1", "10"});
  w.Row(2, {length, reading, "800", "", "", "3/4", "", ""});
  // The third argument picks elevations ("E") or rod readings ("R") for the readings typed in the
  // rows.
  w.Info("200", "2", mode);
}

// The same level field is typed once as elevations 10.00 and once as rod readings 4.00. A rod
// reading rises where the ground falls, so the crowns fall in one mode and rise in the other by
// equal amounts, and both get the same slope.
TEST(SlopeDesign, ALevelSurveyGetsACrownFallingTowardsTheEndInBothModes) {
  test::TestWindow e, r;
  LevelWateredSurvey(e, "400", "5", "E", "10.00");
  LevelWateredSurvey(r, "400", "5", "R", "4.00");
  mnuDesignConstSlope_Click(e.f);
  mnuDesignConstSlope_Click(r.f);
  ASSERT_TRUE(ResultsShown(e)) << Messages(e.platform);
  ASSERT_TRUE(ResultsShown(r)) << Messages(r.platform);
  EXPECT_GT(e.ds.CrownSlope, 0.0f);
  EXPECT_EQ(e.ds.CrownSlope, r.ds.CrownSlope);
  EXPECT_EQ(e.f.lblCrownSlope.Caption.get(),
            "Crown Slope = " + ShortestText(e.ds.CrownSlope) + " feet per 100 feet");
  for (int i = 2; i <= e.ds.PointCount; ++i) {
    ASSERT_LT(e.ds.CrownElev[i], e.ds.CrownElev[i - 1]) << i;
    ASSERT_GT(r.ds.CrownElev[i], r.ds.CrownElev[i - 1]) << i;
    // Mirrored: the elevation falls by what the rod reading rises.
    ASSERT_NEAR(e.ds.CrownElev[1] - e.ds.CrownElev[i], r.ds.CrownElev[i] - r.ds.CrownElev[1], 1e-4);
  }
  // The shown slope is the fitted one with two decimals.
  double fitted = 100.0 * (e.ds.CrownElev[1] - e.ds.CrownElev[2]) / 5.0;
  // A tolerance of 0.005 is half of the last shown decimal, plus a little room for float rounding.
  EXPECT_NEAR(e.ds.CrownSlope, fitted, 0.005 + 1e-6);
  ExpectPhysicsHold(e);
  ExpectPhysicsHold(r);
}

TEST(SlopeDesign, TheShownSlopeIsTheMagnitudeWithTwoDecimals) {
  // The gradient is per foot: -0.001234 times 100 is -0.1234, and dropping the sign at two
  // decimals gives 0.12; 0.00125 gives 0.125, shown as 0.13.
  EXPECT_FLOAT_EQ(CrownSlopeOfGradient(-0.001234), 0.12f);
  EXPECT_EQ("Crown Slope = " + ShortestText(CrownSlopeOfGradient(-0.001234)) + " feet per 100 feet",
            "Crown Slope = 0.12 feet per 100 feet");
  EXPECT_FLOAT_EQ(CrownSlopeOfGradient(0.00125), 0.13f);
  EXPECT_FLOAT_EQ(CrownSlopeOfGradient(0.0), 0.0f);
}

TEST(SlopeDesign, TheDualSlopeBreaksAtTheMiddlePoint) {
  struct Case {
    // At 5 ft, 40 ft gives stations 0, 5, ..., 40, which is 9 points, and 45 ft gives 10.
    const char* length;  // 9 or 10 points at 5 ft
    int points;
  } cases[] = {{"40", 9}, {"45", 10}};
  for (const auto& c : cases) {
    test::TestWindow w;
    LevelWateredSurvey(w, c.length, "5", "E", "10.00");
    mnuDesignDualSlope_Click(w.f);
    ASSERT_TRUE(ResultsShown(w)) << Messages(w.platform);
    ASSERT_EQ(w.ds.PointCount, c.points);
    // m = points / 2 + 1 rounded half to even is 6 for both: station 25.
    EXPECT_EQ(std::get<double>(w.ds.BreakStation), 25.0);
    const double step = w.ds.CrownElev[1] - w.ds.CrownElev[2];
    EXPECT_GT(step, 0);
    // Points 1 to 6 fall by the same step each time.
    for (int i = 2; i <= 6; ++i)
      EXPECT_NEAR(w.ds.CrownElev[i - 1] - w.ds.CrownElev[i], step, 1e-5) << i;
    // From point 7 on, past the break, the crown stays level at point 6's elevation.
    for (int i = 7; i <= c.points; ++i)
      EXPECT_EQ(w.ds.CrownElev[i], w.ds.CrownElev[6]) << i;
    // Twice the fitted grade: twice the slope shown, within its two decimals.
    EXPECT_NEAR(100.0 * step / 5.0, 2.0 * w.ds.CrownSlope, 0.01 + 1e-6);
  }
}

// Row 2 gives only a station and a reading, so no furrow lies beyond the first point. The run ends
// with one message and leaves the survey grid and the normal pointer.
TEST(SlopeDesign, NoFurrowBeyondTheFirstPointEndsTheRunWithAMessage) {
  test::TestWindow w;
  w.Row(1, {"0", "10.00", "800", "5", "6", "3/4", "1", "10"});
  w.Row(2, {"100", "10.00", "", "", "", "", "", ""});
  w.Info("10", "2");
  mnuDesignConstSlope_Click(w.f);
  ASSERT_EQ(w.platform.messages.size(), 1u) << Messages(w.platform);
  EXPECT_FALSE(w.ds.DesignOk);
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
}

}  // namespace
}  // namespace rz
