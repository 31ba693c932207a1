// How design runs end from the window's commands: results, a cancel, a solver
// that gives up, failures no step traps, and re-runs from the results view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

// A small planned layout that converges: dry at 0, watered 100..300.
void SmallSurvey(test::TestWindow& w, const char* gpm = "300") {
  // Row 2 leaves its elevation blank, so the survey completion must fill it from rows 1 and 3
  // before the run. Only the GPM changes between callers.
  w.Row(1, {"0", "10.00", "", "", "8", "", "", "10"});
  w.Row(2, {"100", "", "800", "5", "", "3/4", "1", ""});
  w.Row(3, {"300", "9.80", "800", "", "", "3/4", "", ""});
  w.Info(gpm, "2");
}

bool ResultsShown(const test::TestWindow& w) {
  return w.f.Grid2.Visible && w.ds.DesignOk && !w.ds.CancelRequested;
}

// The survey grid is back and no results control is left on show.
void ExpectSurveyShownAgain(const test::TestWindow& w) {
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.f.cmdInterpolate.Visible.get());
  EXPECT_FALSE(w.f.cmdCancel.Visible.get());
  for (const Control* c :
       std::vector<const Control*>{&w.f.frmDisplay, &w.f.lblEffic, &w.f.cmdDesignToggle,
                                   &w.f.cmdReCalc, &w.f.lblCrownSlope})
    EXPECT_FALSE(c->Visible.get());
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
  EXPECT_FALSE(w.f.RunInProgress);
}

// Every kind on the small survey ends with results, no messages, no pending interpolation, and the
// info menu enabled.
TEST(DesignRunEndings, ASuccessfulRunShowsResultsWithTheNormalPointer) {
  for (int kind = 1; kind <= 5; ++kind) {
    test::TestWindow w;
    SmallSurvey(w);
    RunDesignCommand(w.f, kind);
    ASSERT_TRUE(ResultsShown(w)) << kind;
    EXPECT_FALSE(w.f.Grid1.Visible.get());
    EXPECT_FALSE(w.f.cmdCancel.Visible.get());
    EXPECT_TRUE(w.f.mnuWindowInfo.Enabled.get());
    EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default) << kind;
    EXPECT_FALSE(w.f.RunInProgress);
    EXPECT_TRUE(w.platform.messages.empty());
    EXPECT_FALSE(w.ds.NeedsInterpolate);
  }
}

TEST(DesignRunEndings, TheRunIsMarkedInProgressWhileItYields) {
  test::TestWindow w;
  SmallSurvey(w);
  int yieldsInRun = 0;
  // Counts only the yields that happen while RunInProgress is set. Equality with the platform's
  // total shows every yield fell inside the run, and the flag is clear afterwards.
  w.platform.onDoEvents = [&](int) { yieldsInRun += w.f.RunInProgress ? 1 : 0; };
  mnuDesignField_Click(w.f);
  EXPECT_GT(yieldsInRun, 0);
  EXPECT_EQ(yieldsInRun, w.platform.doEventsCount);
  EXPECT_FALSE(w.f.RunInProgress);
}

TEST(DesignRunEndings, CancelFromTheInputScreenLeavesTheSurveyGrid) {
  for (int kind = 1; kind <= 5; ++kind) {
    test::TestWindow w;
    SmallSurvey(w);
    // Presses Cancel at the fifth yield, in the middle of the run; a cancel brings no message.
    w.platform.onDoEvents = [&](int n) {
      if (n == 5) cmdCancel_Click(w.f);
    };
    RunDesignCommand(w.f, kind);
    EXPECT_TRUE(w.ds.CancelRequested) << kind;
    EXPECT_TRUE(w.platform.messages.empty()) << kind;
    EXPECT_FALSE(w.f.Grid2.Visible.get()) << kind;
    EXPECT_TRUE(w.f.Grid1.Visible.get()) << kind;
    EXPECT_FALSE(w.f.cmdCancel.Visible.get()) << kind;
    EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default) << kind;
    EXPECT_FALSE(w.f.RunInProgress);
    // Computer-selected holes go all the way back to the input screen.
    EXPECT_EQ(w.f.Window.Caption.get() == kInputScreenCaption, kind == kComputerSelectedHoles);
  }
}

TEST(DesignRunEndings, CancelDuringReCalculateReturnsToTheInputScreen) {
  test::TestWindow w;
  SmallSurvey(w);
  mnuDesignField_Click(w.f);
  ASSERT_TRUE(ResultsShown(w));
  // Yields already counted from the first run, so the Cancel fires at the first yield of the
  // recalculation.
  const int before = w.platform.doEventsCount;
  w.platform.onDoEvents = [&](int n) {
    if (n == before + 1) cmdCancel_Click(w.f);
  };
  cmdReCalc_Click(w.f);
  // A cancelled recalculation resets all the way to the input screen with no design kind.
  EXPECT_EQ(w.f.Window.Caption.get(), kInputScreenCaption);
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_EQ(w.ds.DesignType, kNoDesign);
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
}

TEST(DesignRunEndings, ARunThatFailsInTheResultsViewTakesTheOldResultsAway) {
  test::TestWindow w;
  SmallSurvey(w);
  mnuDesignField_Click(w.f);
  ASSERT_TRUE(ResultsShown(w));
  // A GPM of 0 can never be matched: the solver gives up.
  w.f.txtInfo[kGpmField].SetText("0");
  mnuDesignField_Click(w.f);
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_EQ(w.platform.messages[0].title, "Problem Calculating");
  EXPECT_FALSE(w.ds.DesignOk);
  ExpectSurveyShownAgain(w);
}

// 40000 holes does not fit a 16-bit count, and "300ft" starts with a number but is not one. For
// every kind, each case must show exactly its run-time message titled RIDARAZ and return to the
// survey.
TEST(DesignRunEndings, FailuresNoStepTrapsEndTheRunWithARunTimeError) {
  struct Case {
    int row, col;
    const char* text;
    const char* message;
  } cases[] = {
      // Holes per furrow beyond a 16-bit count.
      {2, 6, "40000", "Run-time error: overflow"},
      // A station that only begins with a number, where its station foot is needed.
      {3, 0, "300ft", "Run-time error: type mismatch"},
  };
  for (const auto& c : cases) {
    for (int kind = 1; kind <= 5; ++kind) {
      test::TestWindow w;
      SmallSurvey(w);
      w.f.Grid1.SetTextMatrix(c.row, c.col, c.text);
      RunDesignCommand(w.f, kind);
      ASSERT_EQ(w.platform.MessageTexts(), (Texts{c.message})) << c.text << " kind " << kind;
      EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
      EXPECT_FALSE(w.ds.DesignOk);
      ExpectSurveyShownAgain(w);
    }
  }
}

// No row gives a spacing or flow, so the layout has no watered furrow. The run is refused with one
// message and the survey comes back.
TEST(DesignRunEndings, ALayoutWithoutWateredFurrowsIsRefused) {
  test::TestWindow w;
  w.Row(1, {"0", "10.00", "", "", "8", "", "", "10"});
  w.Row(2, {"300", "10.00", "", "", "", "", "", ""});
  w.Info("300", "2");
  mnuDesignField_Click(w.f);
  EXPECT_EQ(w.platform.messages.size(), 1u);
  EXPECT_FALSE(w.ds.DesignOk);
  ExpectSurveyShownAgain(w);
}

TEST(DesignRunEndings, ChangingThePipeTypeInTheResultsViewRunsTheDesignAgain) {
  test::TestWindow w;
  SmallSurvey(w);
  mnuDesignConstSlope_Click(w.f);
  ASSERT_TRUE(ResultsShown(w));
  const int yields = w.platform.doEventsCount;
  // In the results view the pipe handler runs the design again. More yields are counted, and the
  // kind and its menu mark are kept.
  mnuRigidPipe_Click(w.f);
  EXPECT_EQ(w.ds.PipeType, "R");
  EXPECT_GT(w.platform.doEventsCount, yields);  // solved again
  EXPECT_TRUE(ResultsShown(w));
  EXPECT_EQ(w.ds.DesignType, kConstantSlope);
  EXPECT_TRUE(w.f.mnuDesignConstSlope.Checked.get());
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
}

TEST(DesignRunEndings, TheSpacingQuestionIsAskedAgainAfterReturningToTheInputScreen) {
  test::TestWindow w;
  SmallSurvey(w);
  // Row 3 at 102 puts 5 ft holes in a 2 ft interval, so the spacing question comes up on the first
  // run.
  w.Row(3, {"102", "9.80", "800", "", "", "3/4", "", ""});  // 5 ft holes in a 2 ft interval
  w.f.txtInfo[kGpmField].SetText("10");
  w.platform.answers = {MsgResult::Yes, MsgResult::Yes};
  mnuDesignField_Click(w.f);
  // The only message is the spacing question, answered Yes, and the run still ends with results.
  ASSERT_EQ(w.platform.messages.size(), 1u) << w.platform.messages.back().text;
  EXPECT_TRUE(ResultsShown(w));
  // Returning to the input screen clears SpacingAccepted, so the next run asks again, which is the
  // second message with Yes and No buttons.
  mnuWindowInfo_Click(w.f);
  mnuDesignField_Click(w.f);
  EXPECT_EQ(w.platform.messages.size(), 2u);
  EXPECT_EQ(w.platform.messages[1].buttons, MsgButtons::YesNo);
}

}  // namespace
}  // namespace rz
