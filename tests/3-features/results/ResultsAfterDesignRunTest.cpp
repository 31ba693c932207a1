// Both tables after real design runs of every kind, on layflat tubing and on
// rigid pipe with either gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/DesignCommands.h"
#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "fixtures/HandMadeDesign.h"
#include "fixtures/SurveyGenerator.h"
#include "results/ResultsView.h"

namespace rz {
namespace {

struct Pipe {
  const char* name;
  const char* pipeType;
  const char* gate;
};
constexpr Pipe kPipes[] = {
    {"layflat", "L", "C"}, {"circular gates", "R", "C"}, {"rectangular gates", "R", "R"}};

// The texts a number cell may hold: a pattern's output, never "inf" or "nan"
// ("." is 0 through "#.###").
bool IsNumberText(const std::string& text) {
  return text == "." || WholeNumber(text).has_value();
}

void ExpectCompleteTableListsEveryWateredFurrow(const frmMain& f, const std::string& where) {
  const DesignState& ds = f.ds;
  const Grid& g = f.Grid2;
  int row = 1;
  for (int i = 1; i <= ds.PointCount; ++i) {
    bool watered = ds.HoleDia[i] > 0 && ds.FurrowLength[i] > 0;
    if (i > 1 && !watered) {
      // A dry point may or may not be listed; skip its row when it is.
      if (g.TextMatrix(row, 0) == FormatPattern(ds.PointStation[i], "####0") &&
          g.TextMatrix(row, 2).empty())
        ++row;
      continue;
    }
    ASSERT_EQ(g.TextMatrix(row, 0), FormatPattern(ds.PointStation[i], "####0")) << where << i;
    if (ds.HoleFlow[i] > 0) {
      ASSERT_EQ(g.TextMatrix(row, 3), FormatPattern(ds.HoleFlow[i], "####.00")) << where << i;
    }
    ++row;
  }
}

void ExpectCellsAreNumbersOrLabels(const frmMain& f, const std::string& where) {
  const Grid& g = f.Grid2;
  for (int r = 1; !g.TextMatrix(r, 0).empty(); ++r) {
    for (int c : {0, 2, 3, 4, 5, 6, 7, 8, 10}) {
      const std::string& text = g.TextMatrix(r, c);
      EXPECT_TRUE(text.empty() || IsNumberText(text))
          << where << " row " << r << " col " << c << ": " << text;
    }
    const std::string& hole = g.TextMatrix(r, 1);
    bool label = HoleIndexOfLabel(f.ds, hole).has_value();
    EXPECT_TRUE(hole.empty() || label || IsNumberText(hole))
        << where << " row " << r << ": " << hole;
  }
}

// Runs the design of the given kind on generated surveys until one succeeds
// (a generated survey can still be one the solver gives up on); false when
// none of the tries does.
bool RunUntilShown(test::TestWindow& w, int kind, const Pipe& pipe, unsigned seed) {
  constexpr int kTries = 10;
  for (int t = 0; t < kTries; ++t) {
    test::SurveyGenerator gen(seed * 97 + static_cast<unsigned>(t));
    test::TypeSurvey(w, gen.Realistic(gen.RandomOptions()));
    if (pipe.pipeType[0] == 'R') {
      mnuRigidPipe_Click(w.f);
    } else {
      mnuLayflatPipe_Click(w.f);
    }
    w.f.txtDefault[kHoleTypeBox].SetText(pipe.gate);
    RunDesignCommand(w.f, kind);
    if (w.ds.DesignOk && w.f.Grid2.Visible) return true;
    mnuWindowInfo_Click(w.f);
  }
  return false;
}

TEST(ResultsAfterDesignRun, EveryKindAndPipeFillsBothTables) {
  const int seeds = std::min(test::RandomCases(3), 3);
  for (int seed = 1; seed <= seeds; ++seed) {
    for (int kind = 1; kind <= 5; ++kind) {
      for (const Pipe& pipe : kPipes) {
        std::string where = "seed " + std::to_string(seed) + " kind " + std::to_string(kind) + " " +
                            pipe.name + ": ";
        test::TestWindow w;
        w.platform.defaultAnswer = MsgResult::Yes;
        ASSERT_TRUE(RunUntilShown(w, kind, pipe, static_cast<unsigned>(seed * 10 + kind))) << where;

        ExpectCompleteTableListsEveryWateredFurrow(w.f, where);
        ExpectCellsAreNumbersOrLabels(w.f, where);
        std::string complete = test::ShownState(w.f);
        DisplayDesign(w.f);
        EXPECT_EQ(test::ShownState(w.f), complete) << where;

        cmdDesignToggle_Click(w.f);
        ExpectCellsAreNumbersOrLabels(w.f, where + "summary ");
        int last = 1;
        while (!w.f.Grid2.TextMatrix(last + 1, kResultsStationCol).empty())
          ++last;
        EXPECT_NEAR(w.ds.SummaryValues[last], w.ds.CalcGpm, 1e-4 * w.ds.CalcGpm) << where;
        std::string summary = test::ShownState(w.f);
        DisplayDesign(w.f);
        EXPECT_EQ(test::ShownState(w.f), summary) << where;
      }
    }
  }
}

}  // namespace
}  // namespace rz
