// Surveys with typos, zeros and extremes, typed with gaps, through survey
// completion and every design kind: a run may refuse or fail, but it always
// ends, never crashes, and leaves the window in one consistent state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/DesignCommands.h"
#include "fixtures/SurveyGenerator.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

std::string Describe(const test::GeneratedSurvey& s) {
  std::string text = "gpm '" + s.gpm + "' head '" + s.head + "' mode '" + s.mode + "'\n";
  for (const auto& row : s.rows) {
    for (const auto& cell : row)
      text += "'" + cell + "' ";
    text += "\n";
  }
  return text;
}

// Either results are shown for a run that succeeded, or the survey grid is.
void ExpectConsistentEnd(const test::TestWindow& w) {
  const DesignState& ds = w.ds;
  EXPECT_FALSE(w.f.RunInProgress);
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
  const bool succeeded = ds.DesignOk && !ds.CancelRequested && !ds.NeedsInterpolate;
  if (w.f.Grid2.Visible) {
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(w.f.cmdCancel.Visible.get());
    EXPECT_LT(std::fabs(ds.CalcGpm - ds.TargetGpm), 0.0005f * ds.TargetGpm + 0.01f);
    EXPECT_GE(ds.DistUniformity, 0.0f);
    EXPECT_LE(ds.DistUniformity, 100.0f);
  } else {
    EXPECT_TRUE(w.f.Grid1.Visible.get());
  }
}

TEST(DesignRobustness, WildSurveysEndEveryKindOfRunCleanly) {
  const int cases = test::RandomCases(200);
  for (int c = 0; c < cases; ++c) {
    test::SurveyGenerator gen(9000 + c);
    const test::GeneratedSurvey survey = gen.Wild();
    // One window for all five kinds, as a user tries one design after another.
    test::TestWindow w;
    test::TypeSurvey(w, survey);
    w.platform.defaultAnswer = gen.Chance(0.5) ? MsgResult::Yes : MsgResult::No;
    for (int kind = 1; kind <= 5; ++kind) {
      mnuWindowInfo_Click(w.f);
      RunDesignCommand(w.f, kind);
      ExpectConsistentEnd(w);
      if (w.f.Grid2.Visible) {
        cmdReCalc_Click(w.f);
        ExpectConsistentEnd(w);
      }
      if (HasFailure()) {
        ADD_FAILURE() << "case " << c << " kind " << kind << "\n" << Describe(survey);
        return;
      }
    }
  }
}

TEST(DesignRobustness, AZeroSpacingFillsTheLayoutAndEveryKindStillEnds) {
  // Watering begins at 100; the stretch to 200 has a distance between holes
  // that reads 0: every later point falls on station 100, up to the
  // 5282-point limit.
  test::TestWindow w;
  w.Row(1, {"0", "10.00", "", "", "8", "", "1", "10"});
  w.Row(2, {"100", "10.00", "800", "5", "8", "1/2", "1", "10"});
  w.Row(3, {"200", "10.00", "800", "abc", "8", "1/2", "1", "10"});
  w.Info("500", "2");
  for (int kind = 1; kind <= 5; ++kind) {
    mnuWindowInfo_Click(w.f);
    RunDesignCommand(w.f, kind);
    EXPECT_EQ(w.ds.PointCount, kMaxPoints) << kind;
    ExpectConsistentEnd(w);
  }
}

}  // namespace
}  // namespace rz
