// Many generated layouts, realistic and wild, each solved once: every solve
// must end in exactly one of the solver's four ways, and a converged solve
// must deliver the target flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/FlowSolver.h"
#include "engine/Numbers.h"
#include "fixtures/LayoutBuilding.h"
#include "fixtures/RandomCases.h"
#include "fixtures/RandomDraws.h"

namespace rz {
namespace {

using test::BuildPoints;
using test::EngineDesign;
using test::RandomDraws;

// Draws the cells of completed surveys: stations strictly increasing from 0,
// every row's columns filled as interpolation leaves them (furrow length,
// spacing, hole and holes only in rows with a hole).
class CompletedSurveys : public RandomDraws {
 public:
  explicit CompletedSurveys(unsigned seed) : RandomDraws(seed) {}

  // Writes a survey into the grid; wild surveys take odd values a user could
  // type (zeros, negatives, huge spacings, labels outside the series).
  void Write(EngineDesign& w, bool wild) {
    const int rows = wild ? Int(2, 40) : Int(2, 20);
    double station = 0, elevation = Real(90, 110);
    bool watered = Chance(0.3);
    std::string spacing = "5", label = "1/2", holes = "1", length = "600";
    for (int r = 1; r <= rows; ++r) {
      if (r > 1) {
        station += wild ? Pick<double>({1, 20, 100, 500, 900}) * Real(0.5, 1.0)
                        : Pick<double>({50, 100, 150, 200, 300});
        station = std::floor(station);
        elevation += wild ? Real(-20, 20) : Real(-0.3, 0.3);
      }
      if (station > 5280) break;
      if (Chance(0.3)) {
        watered = !watered;
        spacing = Spacing(wild);
        label = wild && Chance(0.2)
                    ? Pick<const char*>({"2-1/8", "0.5", "9"})
                    : w.ds.HoleSizeLabel[static_cast<size_t>(Int(4, wild ? 50 : 20))];
        holes = wild && Chance(0.2) ? Pick<const char*>({"0", "-1", "0.4", "7"}) : Pick({"1", "2"});
        length = wild && Chance(0.2) ? Pick<const char*>({"0.4", "-300", "1", "5000"})
                                     : std::to_string(Int(3, 15) * 100);
      }
      const std::string pipe = wild && Chance(0.1) ? Pick<const char*>({"0", "0.5", "-4"})
                                                   : Pick({"6", "8", "10", "12"});
      const std::string cells[8] = {std::to_string(static_cast<long>(station)),
                                    FormatPattern(elevation, "0.00"),
                                    watered ? length : "",
                                    watered ? spacing : "",
                                    pipe,
                                    watered ? label : "",
                                    watered ? holes : "",
                                    Pick({"7", "10", "15"})};
      for (int c = 0; c < 8; ++c)
        w.in.SetCell(r, c, cells[c]);
      w.ds.SurveyRows = static_cast<int16_t>(r);
    }
  }

 private:
  std::string Spacing(bool wild) {
    if (wild && Chance(0.3)) return Pick({"0.5", "1", "250", "700", "0"});
    return Pick({"2.5", "3", "5", "6.67", "10", "30"});
  }
};

// The flow the holes of the layout pass at a head, to size a target inflow.
double HolesFlowAt(const DesignState& ds, double head) {
  double flow = 0;
  for (int p = 1; p <= ds.PointCount; ++p) {
    flow += ds.HoleDia[p] * ds.HoleDia[p] * 0.785 * ds.HolesPerFurrow[p] * std::sqrt(64.4 * head) *
            448.8 * 0.65;
  }
  return flow;
}

enum class Ending { Converged, Cancelled, GaveUp, Failed };

// Names the way the solve ended and checks that it is exactly that one.
Ending Classify(const EngineDesign& w, SolveResult k, bool cancelPressed,
                const std::string& context) {
  const DesignState& ds = w.ds;
  const auto& messages = w.hooks.messages;
  if (k.outcome == SolveOutcome::GaveUp) {
    EXPECT_EQ(messages.size(), 1u) << context;
    if (!messages.empty()) {
      EXPECT_TRUE(messages[0].title == "Problem Calculating" ||
                  messages[0].title == "Computer Selecter Hole Calculating Problem")
          << context;
    }
    EXPECT_FALSE(ds.DesignOk) << context;
    EXPECT_TRUE(ds.CancelRequested) << context;
    EXPECT_FALSE(ds.FlowStatus) << context;
    return Ending::GaveUp;
  }
  if (k.outcome == SolveOutcome::ArithmeticFailure) {
    EXPECT_EQ(messages.size(), 1u) << context;
    if (!messages.empty()) {
      EXPECT_EQ(messages[0].text.rfind("There is a problem", 0), 0u) << context;
    }
    EXPECT_FALSE(ds.FlowStatus) << context;
    EXPECT_TRUE(ds.DesignOk) << context;
    return Ending::Failed;
  }
  EXPECT_TRUE(messages.empty()) << context;
  EXPECT_TRUE(ds.DesignOk) << context;
  if (ds.CancelRequested) {
    EXPECT_EQ(k.outcome, SolveOutcome::Cancelled) << context;
    EXPECT_TRUE(cancelPressed) << context;
    EXPECT_FALSE(ds.FlowStatus) << context;
    return Ending::Cancelled;
  }
  EXPECT_EQ(k.outcome, SolveOutcome::Converged) << context;
  EXPECT_TRUE(ds.FlowStatus) << context;
  return Ending::Converged;
}

// A converged solve delivers the target: CalcGpm within 0.05 %, the sum of
// the hole flows, every head non-negative, one furrow per flowing hole.
void ExpectPhysics(const DesignState& ds, int16_t targetGpm, const std::string& context) {
  EXPECT_LT(std::fabs(ds.CalcGpm - targetGpm), ToSingle(targetGpm * 0.0005)) << context;
  double sum = 0;
  int flowing = 0;
  for (int p = 1; p <= ds.PointCount; ++p) {
    sum += ds.HoleFlow[p];
    flowing += ds.HoleFlow[p] > 0;
    EXPECT_GE(ds.PointHead[p], 0.0f) << context << " point " << p;
  }
  EXPECT_NEAR(sum, ds.CalcGpm, 1e-4 * std::max(1.0, double{ds.CalcGpm})) << context;
  EXPECT_EQ(ds.FurrowCount, flowing) << context;
  EXPECT_GE(ds.MaxHead, ds.MinHead) << context;
}

TEST(FlowSolverRandom, EveryLayoutEndsInOneOfTheFourWays) {
  CompletedSurveys gen(20260613);
  const int cases = test::RandomCases(800);
  int endings[4] = {};
  for (int n = 0; n < cases; ++n) {
    EngineDesign w;
    DesignState& ds = w.ds;
    const bool wild = gen.Chance(0.35);
    gen.Write(w, wild);
    const std::string context = "case " + std::to_string(n) + (wild ? " (wild)" : "");

    BuildPoints(w);
    ASSERT_GE(ds.PointCount, 1) << context;
    ASSERT_LE(ds.PointCount, kMaxPoints) << context;
    ASSERT_EQ(ds.PointStation[ds.PointCount + 1], 0.0f) << context;
    // A spacing wider than a survey interval lags the row pointer (the run
    // asks about it first) and can step back; otherwise stations only rise.
    for (int p = 2; p <= ds.PointCount && !wild; ++p)
      ASSERT_GE(ds.PointStation[p], ds.PointStation[p - 1]) << context;

    // Inflow near what the holes pass at the target head, or anything at all.
    const double head = wild ? gen.Pick<double>({-1, 0, 0.2, 2, 40}) : gen.Real(0.5, 5);
    const double gpm =
        wild ? gen.Pick<double>({0, 1, 500, 30000}) : HolesFlowAt(ds, head) * gen.Real(0.5, 1.5);
    w.Info(std::to_string(std::lround(std::min(gpm, 32000.0))), FormatPattern(head, "0.00"),
           gen.Pick<const char*>({"E", "R", "X"}));
    w.Kind(static_cast<DesignKind>(gen.Pick<int16_t>({0, 1, 2, 3, 4, 5})));
    for (int p = 0; p <= ds.PointCount; ++p) {
      ds.CrownElev[p] = ds.PointElev[p] + static_cast<float>(gen.Real(-0.5, 0.5));
      ds.SelectedHoleDia[p] = ds.HoleDiaInches[p] * static_cast<float>(gen.Real(0.5, 1.5));
    }
    ds.CshHead = static_cast<float>(wild ? gen.Real(-1, 10) : head);
    if (wild && gen.Chance(0.2)) ds.HazenC = gen.Pick<float>({0, 1, 150});
    if (wild && gen.Chance(0.2)) ds.OrificeCoef = gen.Pick<float>({0, 1, -0.5f});

    ds.DesignOk = true;
    try {
      FlowRatio(w.in, w.ds, w.hooks);
    } catch (const ArithmeticFailure&) {
      ASSERT_TRUE(wild) << context;  // only furrow lengths summing to 0 fail here
      continue;
    }
    if (ds.FurrowCount == 0) {
      ASSERT_EQ(w.hooks.messages.size(), 1u) << context;
      EXPECT_FALSE(ds.DesignOk) << context;
      continue;
    }

    const bool cancelPressed = gen.Chance(0.1);
    const int cancelAt = gen.Int(1, 3000);
    if (cancelPressed) {
      w.hooks.onLetEventsRun = [&](int count) {
        if (count == cancelAt) ds.CancelRequested = true;
      };
    }
    const SolveResult k = FlowCalc(w.in, w.ds, w.hooks);
    const Ending ending = Classify(w, k, cancelPressed, context);
    if (ending == Ending::Converged) ExpectPhysics(ds, w.in.TargetGpm(), context);
    ++endings[static_cast<int>(ending)];
  }
  // The generated layouts reach every ending.
  if (cases >= 100) {
    for (int count : endings)
      EXPECT_GT(count, 0);
  }
  std::printf("converged %d, cancelled %d, gave up %d, failed %d\n", endings[0], endings[1],
              endings[2], endings[3]);
}

}  // namespace
}  // namespace rz
