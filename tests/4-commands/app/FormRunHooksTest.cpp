// The window's side of a design run's hooks: each message comes with the
// control changes the program has always made around it, result lines land in
// their labels, and the survey cells a run empties reach the grid before the
// window is next shown.
#include "app/FormRunHooks.h"

#include <gtest/gtest.h>

#include "app/FormDesignInput.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

// A window in the middle of a run: Cancel shown, Interpolate hidden, the
// hourglass on.
struct RunningWindow : test::TestWindow {
  // in is declared before hooks so it exists when hooks is built from it; the constructor then
  // fills it from the window's controls.
  DesignInput in;
  FormRunHooks hooks{f, in};
  RunningWindow() {
    in = ReadDesignInput(f);
    f.cmdCancel.Visible = true;
    f.cmdInterpolate.Visible = false;
    f.Window.Pointer = MousePointer::Hourglass;
  }
};

// Each row gives, for one message, the Cancel and Interpolate visibility and the pointer the
// window must have once that message is shown, starting from the running state.
TEST(FormRunHooks, EachMessageBringsItsControlChanges) {
  struct Case {
    RunMessageId id;
    bool cancelShown, interpolateShown;
    MousePointer pointer;
  } cases[] = {
      // The run cannot go on: the survey comes back with the normal pointer.
      {RunMessageId::NoWateredFurrow, false, true, MousePointer::Default},
      {RunMessageId::SolverGaveUp, false, true, MousePointer::Default},
      // An arithmetic failure hides Cancel; the caller decides the rest.
      {RunMessageId::SolverFailed, false, false, MousePointer::Hourglass},
      {RunMessageId::IncompleteSurvey, true, false, MousePointer::Default},
      {RunMessageId::NoUniformity, true, false, MousePointer::Hourglass},
  };
  // A fresh running window per case, so each message starts from Cancel shown, Interpolate hidden
  // and the hourglass on.
  for (const auto& c : cases) {
    RunningWindow w;
    w.hooks.ShowMessage({c.id, "text", "Title"});
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].title, "Title");
    EXPECT_EQ(w.platform.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(w.f.cmdCancel.Visible.get(), c.cancelShown) << static_cast<int>(c.id);
    EXPECT_EQ(w.f.cmdInterpolate.Visible.get(), c.interpolateShown) << static_cast<int>(c.id);
    EXPECT_EQ(w.f.Window.Pointer.get(), c.pointer) << static_cast<int>(c.id);
  }
}

TEST(FormRunHooks, ThePointerIsRestoredBeforeTheMessagesThatEndTheChecks) {
  for (RunMessageId id : {RunMessageId::MissingInformation, RunMessageId::IncompleteHoleRow,
                          RunMessageId::NoDesignKind, RunMessageId::NoCrownSlope}) {
    RunningWindow w;
    MousePointer shownWith = MousePointer::Hourglass;
    // The hook records the pointer at the moment the message appears, which is what this test
    // checks, rather than the pointer afterwards.
    w.platform.onMessage = [&] { shownWith = w.f.Window.Pointer; };
    w.hooks.ShowMessage({id, "text", ""});
    EXPECT_EQ(shownWith, MousePointer::Default) << static_cast<int>(id);
    // An empty title is shown as RIDARAZ.
    EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
  }
}

TEST(FormRunHooks, TheSpacingQuestionShowsTheSurveyAndANoRestoresThePointer) {
  for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
    RunningWindow w;
    // The survey grid is hidden first so the test can see the question bring it back.
    w.f.Grid1.Visible = false;
    w.platform.answers = {answer};
    const bool yes = w.hooks.AskYesNo({RunMessageId::LongHoleSpacing, "is this ok?", ""});
    EXPECT_EQ(yes, answer == MsgResult::Yes);
    EXPECT_EQ(w.platform.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(w.f.Grid1.Visible.get());
    // A Yes keeps the hourglass for the run that goes on; a No restores the default pointer.
    EXPECT_EQ(w.f.Window.Pointer.get(),
              answer == MsgResult::Yes ? MousePointer::Hourglass : MousePointer::Default);
  }
}

TEST(FormRunHooks, AHoleSelectionErrorReturnsToTheSurveyWithTheInputScreenLocked) {
  RunningWindow w;
  w.f.Grid2.Visible = true;
  w.f.mnuWindowInfo.Enabled = true;
  // Besides returning to the survey, this message disables Window > Info and hides the results
  // grid.
  w.hooks.ShowMessage({RunMessageId::HoleSelectionError, "text", "Computer Selected Hole Error"});
  EXPECT_FALSE(w.f.mnuWindowInfo.Enabled.get());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_FALSE(w.f.cmdCancel.Visible.get());
  EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
}

TEST(FormRunHooks, ResultLinesLandInTheirLabels) {
  RunningWindow w;
  w.ds.TotalAcres = 0;
  w.hooks.ShowResultLine(RunResultLine::AcresTotal);
  EXPECT_EQ(w.f.lblAcresTotal.Caption.get(), "Total Acres = 0.0");
  // 21 × 600 × 5 = 63000 square feet over 43560 per acre is about 1.446, shown to one decimal as
  // 1.4.
  w.ds.TotalAcres = static_cast<float>(21 * 600 * 5 / 43560.0);
  w.hooks.ShowResultLine(RunResultLine::AcresTotal);
  EXPECT_EQ(w.f.lblAcresTotal.Caption.get(), "Total Acres = 1.4");
  w.ds.CrownSlope = 0.12f;
  w.hooks.ShowResultLine(RunResultLine::CrownSlope);
  EXPECT_EQ(w.f.lblCrownSlope.Caption.get(), "Crown Slope = 0.12 feet per 100 feet");
}

TEST(FormRunHooks, EmptiedSurveyCellsReachTheGridBeforeTheWindowIsShown) {
  RunningWindow w;
  // The grid holds 30 before the input marks the cell emptied, so an empty cell at the yield shows
  // that the change was written out.
  w.f.Grid1.SetTextMatrix(1, kHoleSpacingCol, "30");
  w.in = ReadDesignInput(w.f);
  w.in.EmptyCell(1, kHoleSpacingCol);
  std::string cellWhenYielding = "unset";
  w.platform.onDoEvents = [&](int) { cellWhenYielding = w.f.Grid1.TextMatrix(1, kHoleSpacingCol); };
  // False means no cancel was asked for; the list of emptied cells is cleared once they are
  // written.
  EXPECT_FALSE(w.hooks.LetEventsRun());
  EXPECT_EQ(cellWhenYielding, "");
  EXPECT_TRUE(w.in.emptiedCells.empty());
}

TEST(FormRunHooks, LettingEventsRunReportsCancel) {
  RunningWindow w;
  // Cancel is requested during the yield itself, so LetEventsRun must read it after DoEvents and
  // report true after exactly one yield.
  w.platform.onDoEvents = [&](int) { w.ds.CancelRequested = true; };
  EXPECT_TRUE(w.hooks.LetEventsRun());
  EXPECT_EQ(w.platform.doEventsCount, 1);
}

}  // namespace
}  // namespace rz
