// The engine computing from a typed input gives exactly the design that the
// window's Design command shows: the window adds its controls, nothing else.
#include <gtest/gtest.h>

#include <string>

#include "app/DesignCommands.h"
#include "app/FormDesignInput.h"
#include "engine/DesignRun.h"
#include "fixtures/EngineDesign.h"
#include "fixtures/SurveyGenerator.h"
#include "fixtures/TestWindow.h"
#include "survey/Interpolation.h"

namespace rz {
namespace {

// Compares entries 0 through points + 1, so the slots on both sides of the points are checked as
// well; with 5 points that is indexes 0 to 6.
template <class T>
void ExpectSamePoints(const PointArray<T>& a, const PointArray<T>& b, int points, const char* name,
                      const std::string& context) {
  for (int p = 0; p <= points + 1; ++p)
    ASSERT_EQ(a[p], b[p]) << name << " at point " << p << ", " << context;
}

TEST(EngineMatchesWindow, EveryKindGivesTheSameDesign) {
  const int cases = test::RandomCases(12);
  for (int c = 0; c < cases; ++c) {
    test::SurveyGenerator gen(4200 + c);
    const test::GeneratedSurvey survey = gen.Realistic(gen.RandomOptions());
    // Each design kind from kPlannedDesign to kExistingField runs in a fresh window, so no kind
    // sees another kind's state.
    for (int kind = kPlannedDesign; kind <= kExistingField; ++kind) {
      const std::string context = "case " + std::to_string(c) + " kind " + std::to_string(kind);
      test::TestWindow window;
      test::TypeSurvey(window, survey);
      RunDesignCommand(window.f, kind);

      // The same survey completed in another window, its input computed alone.
      test::TestWindow typed;
      test::TypeSurvey(typed, survey);
      cmdInterpolate_Click(typed.f);
      DesignInput in = ReadDesignInput(typed.f);
      in.kind = static_cast<DesignKind>(kind);
      in.checkedDesign = in.kind;
      // The typed window's state is copied so the engine starts from what that window held after
      // interpolation, as the window's own command does.
      DesignState ds = typed.ds;
      test::RecordingHooks hooks;
      // RecordingHooks takes the window's place: it records the messages the run would show, and
      // the test then compares them with the window's messages.
      const RunOutcome outcome = ComputeDesign(in, ds, hooks);

      ASSERT_EQ(outcome, RunOutcome::Completed) << context;
      ASSERT_TRUE(window.f.Grid2.Visible.get()) << context;
      // Both the texts and their order must match, so the window may add control changes around a
      // message but no message of its own.
      ASSERT_EQ(hooks.MessageTexts(), window.platform.MessageTexts()) << context;
      const DesignState& shown = window.ds;
      ASSERT_EQ(ds.PointCount, shown.PointCount) << context;
      const int n = ds.PointCount;
      ExpectSamePoints(ds.PointStation, shown.PointStation, n, "station", context);
      ExpectSamePoints(ds.PointHead, shown.PointHead, n, "head", context);
      ExpectSamePoints(ds.HoleFlow, shown.HoleFlow, n, "hole flow", context);
      ExpectSamePoints(ds.HoleArea, shown.HoleArea, n, "hole area", context);
      ExpectSamePoints(ds.CrownElev, shown.CrownElev, n, "crown", context);
      ExpectSamePoints(ds.SelectedHoleDia, shown.SelectedHoleDia, n, "selected hole", context);
      ExpectSamePoints(ds.FurrowFlow, shown.FurrowFlow, n, "furrow flow", context);
      EXPECT_EQ(ds.CalcGpm, shown.CalcGpm) << context;
      EXPECT_EQ(ds.DistUniformity, shown.DistUniformity) << context;
      EXPECT_EQ(ds.CrownSlope, shown.CrownSlope) << context;
      EXPECT_EQ(ds.TotalAcres, shown.TotalAcres) << context;
      // After a failure the test stops, so one mismatching case does not bury the report under the
      // same difference for every later kind and case.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace rz
