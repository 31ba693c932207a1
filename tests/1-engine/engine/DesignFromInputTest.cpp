// Whole designs computed by the engine alone, from a typed input built here:
// no window, no grid, no platform.
#include "engine/DesignRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixtures/DesignPhysics.h"
#include "fixtures/EngineDesign.h"

namespace rz {
namespace {

using test::EngineDesign;

const DesignKind kKinds[] = {kPlannedDesign, kConstantSlope, kDualSlope, kComputerSelectedHoles,
                             kExistingField};

// A completed survey of a pipe 500 ft long: dry for 100 ft, then 1/2 in. holes
// every 5 ft on furrows of 600 ft, the pipe narrowing from 10 to 8 in. and the
// ground falling towards the end.
void FallingPipe(EngineDesign& w, const char* mode = "E") {
  const bool elevations = std::string(mode) == "E";
  w.Survey({{"0", elevations ? "100.00" : "5.00", "", "", "10", "", "", "10"},
            {"100", elevations ? "99.80" : "5.20", "600", "5", "10", "1/2", "1", "10"},
            {"300", elevations ? "99.50" : "5.50", "600", "5", "8", "1/2", "1", "10"},
            {"500", elevations ? "99.30" : "5.70", "600", "5", "8", "1/2", "1", "10"}});
  w.Info("400", "2", mode);
}

TEST(DesignFromInput, EveryKindComputesADesignThatObeysThePhysics) {
  for (const char* mode : {"E", "R"}) {
    for (DesignKind kind : kKinds) {
      EngineDesign w;
      FallingPipe(w, mode);
      w.in.kind = kind;  // the run takes the kind from its input
      const RunOutcome outcome = ComputeDesign(w.in, w.ds, w.hooks);
      const std::string context = std::string(mode) + " kind " + std::to_string(kind);
      ASSERT_EQ(outcome, RunOutcome::Completed)
          << context << ": " << (w.hooks.messages.empty() ? "" : w.hooks.messages[0].text);
      EXPECT_TRUE(w.hooks.messages.empty()) << context;
      EXPECT_EQ(w.ds.DesignType, kind) << context;
      EXPECT_TRUE(w.ds.DesignOk) << context;
      EXPECT_EQ(w.ds.PointCount, 82) << context;  // the inlet and 81 holes from 100 to 500 ft
      EXPECT_EQ(w.ds.FurrowCount, 81) << context;
      test::ExpectPhysicsHold(w.ds, w.in.ElevationMode());
      if (HasFailure()) return;
    }
  }
}

TEST(DesignFromInput, EachKindDoesItsOwnWork) {
  {
    // The slope designs lay a crown and say its slope; the dual slope keeps
    // its second half level.
    EngineDesign constant, dual;
    FallingPipe(constant);
    FallingPipe(dual);
    constant.in.kind = kConstantSlope;
    dual.in.kind = kDualSlope;
    ASSERT_EQ(ComputeDesign(constant.in, constant.ds, constant.hooks), RunOutcome::Completed);
    ASSERT_EQ(ComputeDesign(dual.in, dual.ds, dual.hooks), RunOutcome::Completed);
    for (const EngineDesign* w : {&constant, &dual}) {
      EXPECT_GT(w->ds.CrownSlope, 0.0f);
      EXPECT_EQ(w->hooks.resultLines.back(), RunResultLine::AcresTotal);
      EXPECT_EQ(std::count(w->hooks.resultLines.begin(), w->hooks.resultLines.end(),
                           RunResultLine::CrownSlope),
                1);
    }
    const int n = dual.ds.PointCount;
    EXPECT_EQ(dual.ds.CrownElev[n], dual.ds.CrownElev[n - 1]);
    EXPECT_NE(constant.ds.CrownElev[n], constant.ds.CrownElev[n - 1]);
  }
  {
    // Computer-selected holes: every watered furrow gets a size of the series.
    EngineDesign w;
    FallingPipe(w);
    w.in.kind = kComputerSelectedHoles;
    ASSERT_EQ(ComputeDesign(w.in, w.ds, w.hooks), RunOutcome::Completed);
    for (int p = 2; p <= w.ds.PointCount; ++p) {
      ASSERT_TRUE(HoleIndexOfInches(w.ds, w.ds.SelectedHoleDia[p]).has_value()) << p;
      ASSERT_GT(w.ds.SelectedHoleDia[p], 0.0f) << p;
    }
  }
  {
    // A check-marked design other than the kind lays the crown it names.
    EngineDesign w;
    FallingPipe(w);
    w.in.kind = kConstantSlope;
    w.in.checkedDesign = kDualSlope;
    ASSERT_EQ(ComputeDesign(w.in, w.ds, w.hooks), RunOutcome::Completed);
    const int n = w.ds.PointCount;
    EXPECT_EQ(w.ds.CrownElev[n], w.ds.CrownElev[n - 1]);
  }
}

TEST(DesignFromInput, TheRunEndsAsItsHooksAndInputSay) {
  {
    // Cancel pressed at the hundredth yield.
    EngineDesign w;
    FallingPipe(w);
    w.in.kind = kPlannedDesign;
    w.hooks.onLetEventsRun = [&](int count) { w.hooks.cancel = count == 100; };
    EXPECT_EQ(ComputeDesign(w.in, w.ds, w.hooks), RunOutcome::Cancelled);
    EXPECT_TRUE(w.ds.CancelRequested);
    EXPECT_TRUE(w.ds.DesignOk);
  }
  {
    // Holes further apart than a survey interval: No stops at the checks.
    EngineDesign w;
    FallingPipe(w);
    w.in.SetCell(3, kHoleSpacingCol, "250");
    w.in.kind = kPlannedDesign;
    EXPECT_EQ(ComputeDesign(w.in, w.ds, w.hooks), RunOutcome::StoppedAtInputChecks);
    ASSERT_EQ(w.hooks.messages.size(), 1u);
    EXPECT_TRUE(w.hooks.messages[0].question);
    EXPECT_EQ(w.hooks.messages[0].id, RunMessageId::LongHoleSpacing);
    EXPECT_TRUE(w.ds.NeedsInterpolate);
    EXPECT_EQ(w.ds.PointCount, 0);
  }
  {
    // A pipe diameter of 0: the solver's arithmetic failure ends the run.
    EngineDesign w;
    FallingPipe(w);
    w.in.SetCell(3, kPipeDiaCol, "0");
    w.in.kind = kExistingField;
    EXPECT_EQ(ComputeDesign(w.in, w.ds, w.hooks), RunOutcome::SolverFailed);
    ASSERT_EQ(w.hooks.messages.size(), 1u);
    EXPECT_EQ(w.hooks.messages[0].id, RunMessageId::SolverFailed);
    EXPECT_FALSE(w.ds.DesignOk);
  }
  {
    // No design kind.
    EngineDesign w;
    FallingPipe(w);
    EXPECT_EQ(ComputeDesign(w.in, w.ds, w.hooks), RunOutcome::StoppedAtInputChecks);
    ASSERT_EQ(w.hooks.messages.size(), 1u);
    EXPECT_EQ(w.hooks.messages[0].id, RunMessageId::NoDesignKind);
  }
}

}  // namespace
}  // namespace rz
