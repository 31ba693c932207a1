/*
 * Tests the window's design commands on a test::TestWindow: RunDesignCommand for each kind, the
 * two pipe-type menu handlers, Cancel, and the Information and Survey command that brings back the
 * input screen. Each test builds a fresh window, calls one handler on its form w.f, then checks
 * the form's controls, the design state w.ds and the messages the scripted platform recorded. The
 * kind table pairs each kind number with the menu item that must end up checked and the caption
 * that must be shown, so one loop covers every kind.
 */
#include "app/DesignCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TestWindow.h"

namespace rz {
namespace {

// One row per design kind: the number given to RunDesignCommand, a member pointer to the menu item
// that must be the only checked design item afterwards, and the window caption the run must leave.
struct Command {
  int kind;
  MenuItem frmMain::*item;
  const char* finalCaption;
};

// Kinds 1 through 5 in order; AnUnknownKindDoesNothing tries 0 and 6, just outside this range.
const Command kCommands[] = {
    {1, &frmMain::mnuDesignField, "RERIVOZOV  Planned Design"},
    {2, &frmMain::mnuDesignConstSlope, "RERIVOZOV  Constant Slope Design"},
    {3, &frmMain::mnuDesignDualSlope, "RERIVOZOV  Dual Slope Design"},
    {4, &frmMain::mnuMultipleHole, "RERIVOZOV  Computer Selected Hole Design"},
    {5, &frmMain::mnuExistingDesign, "RERIVOZOV  Existing Field Design"},
};

// Every design menu item, so a test can check that exactly one of them, or none, carries the mark.
MenuItem frmMain::*const kDesignItems[] = {&frmMain::mnuDesignField, &frmMain::mnuDesignConstSlope,
                                           &frmMain::mnuDesignDualSlope, &frmMain::mnuMultipleHole,
                                           &frmMain::mnuExistingDesign};

// A station and a crown label are filled in, but the GPM field is left empty. Every kind must stop
// with the missing-information message after setting its caption, type and menu mark, clearing the
// crown label, and leaving the survey grid up with Interpolate required.
TEST(DesignCommands, AnEmptyGpmFieldStopsEveryKindAtTheSurveyGrid) {
  for (const Command& c : kCommands) {
    test::TestWindow w;
    w.f.Grid1.SetTextMatrix(1, kStationCol, "0");
    w.f.frmDisplayLbl[kCrownDifferential].Caption = "1.5";
    RunDesignCommand(w.f, c.kind);
    EXPECT_EQ(w.platform.MessageTexts(),
              (std::vector<std::string>{"Some Information Data is missing."}))
        << c.kind;
    EXPECT_EQ(w.f.Window.Caption.get(), c.finalCaption);
    EXPECT_EQ(w.ds.DesignType, c.kind);
    // Comparing member pointers, item == c.item is true only for the command's own menu item.
    for (auto item : kDesignItems)
      EXPECT_EQ((w.f.*item).Checked.get(), item == c.item) << c.kind;
    EXPECT_TRUE(w.f.Grid1.Visible.get());
    EXPECT_FALSE(w.f.Grid2.Visible.get());
    EXPECT_TRUE(w.f.cmdInterpolate.Visible.get());
    EXPECT_EQ(w.f.Window.Pointer.get(), MousePointer::Default);
    EXPECT_EQ(w.f.frmDisplayLbl[kCrownDifferential].Caption.get(), "");
    EXPECT_TRUE(w.ds.NeedsInterpolate);
    EXPECT_FALSE(w.f.RunInProgress);
  }
}

// With no results on show, the pipe handlers only change PipeType and swap the two marks: no run
// starts, so there are no messages and the input-screen caption stays.
TEST(DesignCommands, PipeTypeOnTheInputScreenOnlySwitchesTheMark) {
  test::TestWindow w;
  mnuRigidPipe_Click(w.f);
  EXPECT_EQ(w.ds.PipeType, "R");
  EXPECT_TRUE(w.f.mnuRigidPipe.Checked.get());
  EXPECT_FALSE(w.f.mnuLayflatPipe.Checked.get());
  mnuLayflatPipe_Click(w.f);
  EXPECT_EQ(w.ds.PipeType, "L");
  EXPECT_TRUE(w.f.mnuLayflatPipe.Checked.get());
  EXPECT_FALSE(w.f.mnuRigidPipe.Checked.get());
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_EQ(w.f.Window.Caption.get(), kInputScreenCaption);
}

TEST(DesignCommands, CancelSetsTheFlagAndHidesTheButton) {
  test::TestWindow w;
  w.f.cmdCancel.Visible = true;
  cmdCancel_Click(w.f);
  EXPECT_TRUE(w.ds.CancelRequested);
  EXPECT_FALSE(w.f.cmdCancel.Visible.get());
}

// Sets the window up as if dual-slope results were showing. The command must then undo every
// piece: caption, grids, results controls, its own enabled menu entry, the design marks, the kind,
// the accepted spacing answer and the acreage.
TEST(DesignCommands, InformationAndSurveyReturnsToTheInputScreen) {
  test::TestWindow w;
  w.f.Window.Caption = "RERIVOZOV  Planned Design";
  w.f.Grid2.Visible = true;
  w.f.Grid1.Visible = false;
  w.f.cmdInterpolate.Visible = false;
  for (Control* c : std::vector<Control*>{&w.f.lblEffic, &w.f.frmDisplay, &w.f.cmdDesignToggle,
                                          &w.f.cmdReCalc, &w.f.lblCrownSlope})
    c->Visible = true;
  w.f.mnuWindowInfo.Enabled = true;
  w.f.mnuDesignDualSlope.Checked = true;
  w.ds.DesignType = kDualSlope;
  w.ds.SpacingAccepted = true;
  w.ds.TotalAcres = 12.5f;
  w.f.lblAcresTotal.Caption = "Total Acres = 12.5";

  mnuWindowInfo_Click(w.f);

  EXPECT_EQ(w.f.Window.Caption.get(), "RIDARAZ   RERIVOZOV             Input Screen");
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_TRUE(w.f.cmdInterpolate.Visible.get());
  for (Control* c : std::vector<Control*>{&w.f.lblEffic, &w.f.frmDisplay, &w.f.cmdDesignToggle,
                                          &w.f.cmdReCalc, &w.f.lblCrownSlope})
    EXPECT_FALSE(c->Visible.get());
  EXPECT_FALSE(w.f.mnuWindowInfo.Enabled.get());
  for (auto item : kDesignItems)
    EXPECT_FALSE((w.f.*item).Checked.get());
  EXPECT_EQ(w.ds.DesignType, kNoDesign);
  EXPECT_FALSE(w.ds.SpacingAccepted);
  EXPECT_EQ(w.ds.TotalAcres, 0.0f);
  EXPECT_EQ(w.f.lblAcresTotal.Caption.get(), "");
}

// Both numbers lie outside 1..5, so no kind is set and no message is shown.
TEST(DesignCommands, AnUnknownKindDoesNothing) {
  test::TestWindow w;
  RunDesignCommand(w.f, 0);
  RunDesignCommand(w.f, 6);
  EXPECT_EQ(w.ds.DesignType, kNoDesign);
  EXPECT_TRUE(w.platform.messages.empty());
}

}  // namespace
}  // namespace rz
