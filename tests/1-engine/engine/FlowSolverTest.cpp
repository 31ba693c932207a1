#include "engine/FlowSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Numbers.h"
#include "fixtures/LayoutBuilding.h"

namespace rz {
namespace {

using test::BuildAndSolve;
using test::BuildPoints;
using test::EngineDesign;

constexpr const char* kArithmeticFailureText =
    "There is a problem trying to calculate design with existing parameters. Check all of your "
    "inputs to see if they are entered correctly.";

// Flow of a 1 in. hole at a head, by the orifice equation with C = 0.65.
double OneInchHoleFlow(double head) {
  const double area = (1.0 / 12) * (1.0 / 12) * 0.785;
  return area * std::sqrt(64.4 * head) * 448.8 * 0.65;
}

// A level pipe of 100 ft with one 1 in. hole at its end.
void SingleFurrowAtEnd(EngineDesign& w, const char* furrowLength = "500") {
  w.Survey({{"0", "10", "", "", "10", "", "", "10"},
            {"100", "10", furrowLength, "30", "10", "1", "1", "10"}});
}

// Dry at 0, watered 100..200 every 5 ft, dry again to 300; the ground rises
// by half a foot per station unless it is level.
void WateredMiddle(EngineDesign& w, bool level = false) {
  w.Survey({{"0", "10.00", "", "", "6", "", "", "10"},
            {"100", level ? "10.00" : "10.50", "600", "5", "8", "1", "1", "10"},
            {"200", level ? "10.00" : "11.00", "600", "5", "10", "1", "2", "12"},
            {"300", level ? "10.00" : "11.50", "", "", "12", "", "", "15"}});
}

// The converged state every solve must leave: the holes deliver the target
// within 0.05 % and CalcGpm is their sum.
void ExpectConverged(const EngineDesign& w, SolveResult k, const std::string& context) {
  const DesignState& ds = w.ds;
  ASSERT_EQ(k.outcome, SolveOutcome::Converged) << context;
  EXPECT_TRUE(ds.FlowStatus) << context;
  EXPECT_FALSE(ds.CancelRequested) << context;
  EXPECT_TRUE(w.hooks.messages.empty()) << context;
  const double targetGpm = w.in.TargetGpm();
  EXPECT_LT(std::fabs(ds.CalcGpm - targetGpm), targetGpm * 0.0005) << context;
  double sum = 0;
  for (int p = 1; p <= ds.PointCount; ++p)
    sum += ds.HoleFlow[p];
  EXPECT_NEAR(sum, ds.CalcGpm, 1e-4 * ds.CalcGpm) << context;
}

TEST(FlowSolver, SingleFurrowConvergesToTheOrificeHeadFromAnyTargetHead) {
  for (const char* targetHead : {"0.5", "2", "12"}) {
    EngineDesign w;
    SingleFurrowAtEnd(w);
    w.Info("30", targetHead);
    const SolveResult k = BuildAndSolve(w);
    ExpectConverged(w, k, targetHead);
    const DesignState& ds = w.ds;
    // The head at which the hole passes 30 GPM.
    const double orificeHead = 30 * 30 / (OneInchHoleFlow(1) * OneInchHoleFlow(1));
    EXPECT_NEAR(ds.PointHead[2], orificeHead, 1e-3 * orificeHead) << targetHead;
    EXPECT_GT(ds.PointHead[1], ds.PointHead[2]) << "friction raises the inlet head";
    // The last point's furrow counts everywhere but in the acres.
    EXPECT_EQ(ds.FurrowCount, 1);
    EXPECT_EQ(ds.HoleNumber[2], 1.0f);
    EXPECT_EQ(ds.FurrowFlow[1], ToSingle(RoundDecimals(ds.HoleFlow[2], 3)));
    EXPECT_EQ(ds.FurrowLengthShare[1], 500);
    EXPECT_EQ(ds.TotalFurrowLength, 500.0f);
    EXPECT_EQ(ds.TotalAcres, 0.0f);
    EXPECT_EQ(ds.MaxFurrowFlow, ds.HoleFlow[2]);
    EXPECT_EQ(ds.MinFurrowFlow, ds.HoleFlow[2]);
    // The acres line is due even when no acre is watered.
    EXPECT_EQ(w.hooks.resultLines, std::vector<RunResultLine>{RunResultLine::AcresTotal});
  }
}

TEST(FlowSolver, ASolveOf100CountsIsNoFailure) {
  // With 91 GPM the end head climbs 0.5 ft a pass: the solve converges at
  // point 1 of its 101st pass, after exactly 100 counts. The count once doubled
  // as the failure code 100; the outcome now stands apart from it.
  {
    EngineDesign w;
    SingleFurrowAtEnd(w);
    w.Info("91", "2");
    const SolveResult k = BuildAndSolve(w);
    ExpectConverged(w, k, "converged after 100 counts");
    EXPECT_EQ(k.passes, 100);
  }
  {
    // Two points, both yielding: the 201st yield opens the 101st pass.
    EngineDesign w;
    SingleFurrowAtEnd(w);
    w.Info("91", "2");
    w.hooks.onLetEventsRun = [&](int count) {
      if (count == 201) w.ds.CancelRequested = true;
    };
    const SolveResult k = BuildAndSolve(w);
    EXPECT_EQ(k.outcome, SolveOutcome::Cancelled);
    EXPECT_EQ(k.passes, 100);
    EXPECT_FALSE(w.ds.FlowStatus);
    EXPECT_TRUE(w.hooks.messages.empty());
  }
}

TEST(FlowSolver, FinishTotalsAcresAndFindsTheFirstExtremes) {
  EngineDesign w;
  WateredMiddle(w, /*level=*/true);
  w.Info("300", "2");
  const SolveResult k = BuildAndSolve(w);
  ExpectConverged(w, k, "watered middle");
  const DesignState& ds = w.ds;

  EXPECT_EQ(ds.FurrowCount, 21);
  EXPECT_EQ(ds.TotalFurrowLength, 21 * 600.0f);
  EXPECT_NEAR(ds.TotalAcres, 21 * 600 * 5 / 43560.0, 1e-5);
  EXPECT_EQ(w.hooks.resultLines, std::vector<RunResultLine>{RunResultLine::AcresTotal});
  for (int p = 2, n = 1; p <= 22; ++p, ++n) {
    EXPECT_EQ(ds.HoleNumber[p], static_cast<float>(n));
    EXPECT_EQ(ds.FurrowFlow[n], ToSingle(RoundDecimals(ds.HoleFlow[p], 3)));
    EXPECT_EQ(ds.FurrowLengthShare[n], 600);
  }
  EXPECT_EQ(ds.HoleNumber[23], 0.0f);

  // No flow runs in the dry tail of the level pipe: every head from 200 ft to
  // the end is the lowest, and the first of them wins the tie.
  EXPECT_EQ(ds.MaxHeadStation, 0);
  EXPECT_EQ(ds.MaxHead, ds.PointHead[1]);
  EXPECT_EQ(ds.PointHead[22], ds.PointHead[ds.PointCount]);
  EXPECT_EQ(ds.MinHead, ds.PointHead[ds.PointCount]);
  EXPECT_EQ(ds.MinHeadStation, 200);
  // One hole at 100 ft, two at every later furrow, heads falling downstream.
  EXPECT_EQ(ds.MinFurrowFlow, ds.HoleFlow[2]);
  EXPECT_EQ(ds.MaxFurrowFlow, ds.HoleFlow[3]);
}

TEST(FlowSolver, HeadsFollowTheReadingModeAndTheDesignedCrown) {
  struct Case {
    const char* mode;
    int16_t kind;
    // Head at 295 ft minus head at 300 ft, in rises of the ground there.
    double headGainPerRise;
  } cases[] = {{"E", kPlannedDesign, 1},
               {"R", kExistingField, -1},
               {"E", kConstantSlope, 0.5},
               {"R", kDualSlope, -0.5}};
  for (const auto& c : cases) {
    EngineDesign w;
    WateredMiddle(w);
    w.Info("600", "2", c.mode);
    w.Kind(static_cast<DesignKind>(c.kind));
    BuildPoints(w);
    for (int p = 0; p <= w.ds.PointCount; ++p)
      w.ds.CrownElev[p] = w.ds.PointElev[p] / 2;
    FlowRatio(w.in, w.ds, w.hooks);
    const SolveResult k = FlowCalc(w.in, w.ds, w.hooks);
    const std::string context = std::string(c.mode) + " kind " + std::to_string(c.kind);
    ExpectConverged(w, k, context);
    const int last = w.ds.PointCount;
    ASSERT_EQ(w.ds.PointStation[last - 1], 295.0f);
    // No flow runs in the dry tail: the heads differ by the rise alone.
    const double rise = w.ds.PointElev[last] - w.ds.PointElev[last - 1];
    EXPECT_NEAR(rise, 0.025, 1e-4);
    EXPECT_NEAR(w.ds.PointHead[last - 1] - w.ds.PointHead[last], c.headGainPerRise * rise, 1e-6)
        << context;
  }
}

TEST(FlowSolver, SelectedHolesTakeTheirDiameterInInches) {
  EngineDesign w;
  SingleFurrowAtEnd(w);
  w.Info("8", "2");
  w.Kind(kComputerSelectedHoles);
  w.ds.CshHead = 4;
  BuildPoints(w);
  w.ds.SelectedHoleDia[2] = 0.5f;  // half the surveyed hole
  FlowRatio(w.in, w.ds, w.hooks);
  const SolveResult k = FlowCalc(w.in, w.ds, w.hooks);
  ExpectConverged(w, k, "selected holes");
  EXPECT_EQ(w.ds.HoleArea[2], ToSingle(0.5 * 0.5 * 0.785 / 144 * 1));
  // A quarter of the area needs sixteen times the head.
  const double orificeHead = 16 * 8 * 8 / (OneInchHoleFlow(1) * OneInchHoleFlow(1));
  EXPECT_NEAR(w.ds.PointHead[2], orificeHead, 1e-3 * orificeHead);
}

TEST(FlowSolver, FurrowSharesFollowFurrowLength) {
  EngineDesign w;
  w.Survey({{"0", "10", "", "", "10", "", "", "10"},
            {"100", "10", "300", "100", "10", "1", "1", "10"},
            {"200", "10", "900", "100", "10", "1", "1", "10"}});
  w.Info("100", "2");
  const SolveResult k = BuildAndSolve(w);
  const DesignState& ds = w.ds;
  ASSERT_EQ(ds.PointCount, 3);
  EXPECT_EQ(ds.FurrowShare[2], 0.5f);
  EXPECT_EQ(ds.FurrowShare[3], 1.5f);
  EXPECT_EQ(ds.TargetFurrowFlow[2], 25.0f);
  EXPECT_EQ(ds.TargetFurrowFlow[3], 75.0f);
  ExpectConverged(w, k, "two furrows");
  // Flows and lengths normalised to the mean furrow length.
  EXPECT_EQ(ds.FurrowFlow[1], ToSingle(RoundDecimals(ds.HoleFlow[2] / 0.5, 3)));
  EXPECT_EQ(ds.FurrowFlow[2], ToSingle(RoundDecimals(ds.HoleFlow[3] / 1.5, 3)));
  EXPECT_EQ(ds.FurrowLengthShare[1], 600);
  EXPECT_EQ(ds.FurrowLengthShare[2], 600);
  EXPECT_NEAR(ds.TotalAcres, 300 * 100 / 43560.0, 1e-6);  // the last furrow adds none
}

TEST(FlowSolver, NoWateredFurrowEndsTheRunWithAMessage) {
  EngineDesign w;
  w.Survey({{"0", "10", "", "", "10", "", "", "10"}, {"100", "10", "", "", "10", "", "", "10"}});
  w.Info("100", "2");
  w.ds.DesignOk = true;
  w.ds.FurrowShare[2] = 7;  // left over from an earlier layout
  BuildPoints(w);
  FlowRatio(w.in, w.ds, w.hooks);
  ASSERT_EQ(w.hooks.messages.size(), 1u);
  EXPECT_EQ(w.hooks.messages[0].title, "RIDARAZ");
  EXPECT_EQ(w.hooks.messages[0].text,
            "There are no watered furrows in this design: a furrow share cannot be computed.");
  EXPECT_FALSE(w.ds.DesignOk);
  EXPECT_EQ(w.ds.FurrowShare[2], 0.0f);
}

// The survey of a pipe that falls 30 ft over 2000 ft towards its end, with
// 3 in. holes every 30 ft and a low target head.
void SteepFall(EngineDesign& w) {
  for (int r = 1; r <= 21; ++r) {
    const int station = (r - 1) * 100;
    const std::string cells[] = {std::to_string(station),
                                 FormatPattern(110 - 0.015 * station, "0.00"),
                                 "1000",
                                 "30.00",
                                 "12.00",
                                 "3",
                                 "1",
                                 "10"};
    for (int c = 0; c < 8; ++c)
      w.in.SetCell(r, c, cells[c]);
  }
  w.ds.SurveyRows = 21;
  w.Info("300", "0.5");
}

TEST(FlowSolver, SteepFallGivesUpWithItsMessage) {
  EngineDesign w;
  SteepFall(w);
  w.ds.DesignOk = true;
  const SolveResult k = BuildAndSolve(w);
  EXPECT_EQ(k.outcome, SolveOutcome::GaveUp);
  ASSERT_EQ(w.hooks.messages.size(), 1u);
  EXPECT_EQ(w.hooks.messages[0].title, "Problem Calculating");
  // The last count was a pass cut short by a negative head: point 1 at 2 ft.
  EXPECT_EQ(w.hooks.messages[0].text,
            "               Station 0  Head 2   GPM = 247\n"
            "Can not calculate, try reducing Hole Size or Pipe Diameter");
  EXPECT_FALSE(w.ds.DesignOk);
  EXPECT_TRUE(w.ds.CancelRequested);
  EXPECT_FALSE(w.ds.FlowStatus);
}

TEST(FlowSolver, ZeroTargetNeverConvergesAndGivesUp) {
  // The end head sinks below zero; the last count is the pass cut short at
  // the last point, whose head rounds to 0, with no flow summed yet.
  struct Case {
    int16_t kind;
    const char* title;
    const char* text;
  } cases[] = {{kPlannedDesign, "Problem Calculating",
                "               Station 100  Head 0   GPM = 0\n"
                "Can not calculate, try reducing Hole Size or Pipe Diameter"},
               {kComputerSelectedHoles, "Computer Selecter Hole Calculating Problem",
                "               Station 100  Head 0     GPM = 0\n"
                "Can not calculate, try changing Target Head"}};
  for (const auto& c : cases) {
    EngineDesign w;
    SingleFurrowAtEnd(w);
    w.Info("0", "2");
    w.Kind(static_cast<DesignKind>(c.kind));
    w.ds.CshHead = 2;
    BuildPoints(w);
    w.ds.SelectedHoleDia[2] = 1;
    FlowRatio(w.in, w.ds, w.hooks);
    const SolveResult k = FlowCalc(w.in, w.ds, w.hooks);
    EXPECT_EQ(k.outcome, SolveOutcome::GaveUp) << c.title;
    ASSERT_EQ(w.hooks.messages.size(), 1u) << c.title;
    EXPECT_EQ(w.hooks.messages[0].title, c.title);
    EXPECT_EQ(w.hooks.messages[0].text, c.text);
    EXPECT_TRUE(w.ds.CancelRequested);
    EXPECT_FALSE(w.ds.DesignOk);
  }
}

TEST(FlowSolver, ArithmeticFailureShowsItsMessageAndReturns100) {
  struct Case {
    const char* name;
    const char* furrowLength;
    const char* pipeDia;
    float hazenC;
  } cases[] = {{"watered furrow of length 0", "0.4", "10", 140},
               {"pipe diameter 0", "500", "0", 140},
               {"Hazen-Williams C of 0", "500", "10", 0}};
  for (const auto& c : cases) {
    EngineDesign w;
    SingleFurrowAtEnd(w, c.furrowLength);
    w.in.SetCell(2, kPipeDiaCol, c.pipeDia);
    w.Info("30", "2");
    w.ds.HazenC = c.hazenC;
    w.ds.DesignOk = true;
    const SolveResult k = BuildAndSolve(w);
    EXPECT_EQ(k.outcome, SolveOutcome::ArithmeticFailure) << c.name;
    ASSERT_EQ(w.hooks.messages.size(), 1u) << c.name;
    EXPECT_EQ(w.hooks.messages[0].title, "RIDARAZ");
    EXPECT_EQ(w.hooks.messages[0].text, kArithmeticFailureText);
    // The caller decides what the failure means for the run.
    EXPECT_TRUE(w.ds.DesignOk) << c.name;
    EXPECT_FALSE(w.ds.CancelRequested) << c.name;
    EXPECT_FALSE(w.ds.FlowStatus) << c.name;
  }
}

// A pipe with a hole at every point: point 1 at 0 ft and one every 5 ft.
void HoleAtEveryPoint(EngineDesign& w, int points) {
  const std::string end = std::to_string(5 * (points - 1));
  w.Survey({{"0", "10", "300", "5", "10", "1", "1", "10"},
            {end.c_str(), "10", "300", "5", "10", "1", "1", "10"}});
  w.Info("100", "2");
}

TEST(FlowSolver, YieldsAtNinePointsInTenAndStopsOnCancel) {
  EngineDesign w;
  HoleAtEveryPoint(w, 25);
  std::vector<int> yieldedAt;
  w.hooks.onLetEventsRun = [&](int) {
    // In the first pass the points after the current one have their flows.
    int flowing = 0;
    for (int p = 1; p <= 25; ++p)
      flowing += w.ds.HoleFlow[p] > 0;
    yieldedAt.push_back(25 - flowing);
    if (yieldedAt.back() == 1) w.hooks.cancel = true;  // the user presses Cancel
  };
  const SolveResult k = BuildAndSolve(w);
  ASSERT_EQ(w.ds.PointCount, 25);
  std::vector<int> expected;
  for (int i = 25; i >= 1; --i)
    if (i % 10 != 0) expected.push_back(i);
  EXPECT_EQ(yieldedAt, expected);
  // Cancelled at point 1 right after yielding: its flow was never computed.
  EXPECT_EQ(w.ds.HoleFlow[1], 0.0f);
  EXPECT_GT(w.ds.HoleFlow[2], 0.0f);
  EXPECT_EQ(k.outcome, SolveOutcome::Cancelled);
  EXPECT_EQ(k.passes, 0);
  EXPECT_TRUE(w.ds.CancelRequested);
  EXPECT_TRUE(w.hooks.messages.empty());
  EXPECT_FALSE(w.ds.FlowStatus);
}

TEST(FlowSolver, CancelAtAMultipleOfTenIsNoticedAtTheNextPoint) {
  EngineDesign w;
  HoleAtEveryPoint(w, 10);
  BuildPoints(w);
  FlowRatio(w.in, w.ds, w.hooks);
  w.ds.CancelRequested = true;  // pressed while point 10 is worked on
  const SolveResult k = FlowCalc(w.in, w.ds, w.hooks);
  EXPECT_EQ(k.outcome, SolveOutcome::Cancelled);
  EXPECT_EQ(w.hooks.letEventsRunCount, 1);
  EXPECT_GT(w.ds.HoleFlow[10], 0.0f);
  EXPECT_EQ(w.ds.HoleFlow[9], 0.0f);
  EXPECT_TRUE(w.hooks.messages.empty());
}

}  // namespace
}  // namespace rz
