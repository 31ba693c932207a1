// The shell commands: the File menu's print items, Exit, help contents, About,
// the window's unload with its stored placement, the toolbar, and focus moves.
#include "app/Shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "app/Startup.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"
#include "fixtures/TestWindow.h"
#include "form/Focus.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

// Checks that all four print items, preview included, share one enabled state, failing the test if
// any of them differs, and returns that state so one call covers all four.
bool PrintItemsEnabled(const frmMain& f) {
  EXPECT_EQ(f.mnuPrintSummary.Enabled.get(), f.mnuPrintComplete.Enabled.get());
  EXPECT_EQ(f.mnuPrintSummary.Enabled.get(), f.mnuPrtHoleSummary.Enabled.get());
  EXPECT_EQ(f.mnuPrintSummary.Enabled.get(), f.mnuPrintPreview.Enabled.get());
  return f.mnuPrintSummary.Enabled;
}

// Covers all four combinations of a visible Grid2 and ds.ResultsValid: mnuFile_Click enables
// printing only when both are set, and each of the other three leaves every item off.
TEST(Shell, OpeningTheFileMenuEnablesPrintingOnlyWithResultsShown) {
  test::TestWindow w;
  mnuFile_Click(w.f);
  EXPECT_FALSE(PrintItemsEnabled(w.f));
  w.f.Grid2.Visible = true;
  mnuFile_Click(w.f);
  EXPECT_FALSE(PrintItemsEnabled(w.f));  // a table whose run ended without results
  w.f.ds.ResultsValid = true;
  mnuFile_Click(w.f);
  EXPECT_TRUE(PrintItemsEnabled(w.f));
  w.f.Grid2.Visible = false;
  mnuFile_Click(w.f);
  EXPECT_FALSE(PrintItemsEnabled(w.f));
}

// Exit only sets CloseRequested for the front end to act on; no message or question is shown
// first.
TEST(Shell, ExitAsksTheFrontEndToCloseTheWindow) {
  test::TestWindow w;
  EXPECT_FALSE(w.f.CloseRequested);
  mnuFileExit_Click(w.f);
  EXPECT_TRUE(w.f.CloseRequested);
  EXPECT_TRUE(w.platform.messages.empty());
}

// With no document in the program folder, help shows the missing message under the program's title
// and makes no help request. Once the file is written there, its full path is requested and no
// message appears. When the platform reports that its viewer cannot show it, the missing message
// returns.
TEST(Shell, HelpOpensTheHelpDocumentBesideTheProgram) {
  test::TempFolder folder;
  test::TestWindow w;
  w.platform.programFolder = folder.path().string();
  mnuHelpContents_Click(w.f);  // no document there
  EXPECT_TRUE(w.platform.helpRequests.empty());
  ASSERT_EQ(w.platform.MessageTexts(), Texts{"The help File is missing."});
  EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");

  test::WriteBytes(folder / "RIDARAZHELP.html", "<html></html>");
  // Cleared so the next check sees only the messages of the second call.
  w.platform.messages.clear();
  mnuHelpContents_Click(w.f);
  EXPECT_EQ(w.platform.helpRequests, Texts{folder / "RIDARAZHELP.html"});
  EXPECT_TRUE(w.platform.messages.empty());

  w.platform.helpAvailable = false;  // the viewer cannot show it
  mnuHelpContents_Click(w.f);
  EXPECT_EQ(w.platform.MessageTexts(), Texts{"The help File is missing."});
}

// With the program in a bin folder, the document is found in the sibling share/ridaraz folder
// rather than beside the program.
TEST(Shell, InstalledProgramFindsTheHelpDocumentInItsShareFolder) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "bin");
  std::filesystem::create_directories(folder.path() / "share" / "ridaraz");
  test::WriteBytes(folder / "share/ridaraz/RIDARAZHELP.html", "<html></html>");
  test::TestWindow w;
  w.platform.programFolder = folder / "bin";
  mnuHelpContents_Click(w.f);
  EXPECT_EQ(w.platform.helpRequests, Texts{folder / "share/ridaraz/RIDARAZHELP.html"});
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(Shell, AboutShowsTheVersionTheRevisionAndTheCredit) {
  test::TestWindow w;
  mnuHelpAbout_Click(w.f);
  ASSERT_EQ(w.platform.messages.size(), 1u);
  // The About text is the version line and the revision line, each padded with leading spaces and
  // ending in a line break, followed by kAuthorCredit, all in one OK-only box.
  EXPECT_EQ(w.platform.messages[0].text, std::string("           Version 1.1.1\n"
                                                     "        Revised July 2001\n") +
                                             kAuthorCredit);
  EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
  EXPECT_EQ(w.platform.messages[0].buttons, MsgButtons::Ok);
}

// A minimised window stores nothing. Otherwise the four placement values are stored as text under
// the Settings section, and a fresh form's Form_Load on the same platform reads them back into the
// same Place.
TEST(Shell, UnloadStoresThePlacementUnlessMinimised) {
  test::TestWindow w;
  w.f.Window.Placement = Place{120, 240, 9000, 7500};
  w.f.Window.Minimized = true;
  Form_Unload(w.f);
  EXPECT_TRUE(w.platform.settings.empty());

  w.f.Window.Minimized = false;
  Form_Unload(w.f);
  EXPECT_EQ(w.platform.settings["RIDARAZ/Settings/MainLeft"], "120");
  EXPECT_EQ(w.platform.settings["RIDARAZ/Settings/MainTop"], "240");
  EXPECT_EQ(w.platform.settings["RIDARAZ/Settings/MainWidth"], "9000");
  EXPECT_EQ(w.platform.settings["RIDARAZ/Settings/MainHeight"], "7500");

  // The next start restores it.
  frmMain again(w.platform);
  Form_Load(again);
  EXPECT_EQ(again.Window.Placement.get(), (Place{120, 240, 9000, 7500}));
}

// Copy records the selected station-to-elevation block of row 5 in ClipCells, keyed by row and
// column. Paste writes that block at row 6, and Cut then empties the block it acts on. New clears
// the Name field, an unknown button name is ignored, and Print with no results shown raises no
// message.
TEST(Shell, ToolbarButtonsRunTheirCommands) {
  test::TestWindow w;
  w.Row(5, {"400", "9.50"});
  w.f.Grid1.MoveTo(5, kStationCol);
  w.f.Grid1.SetColSel(kElevationCol);
  tbToolBar_ButtonClick(w.f, "Copy");
  EXPECT_EQ(w.ds.ClipCells.at({5, 1}), "9.50");
  w.f.Grid1.MoveTo(6, kStationCol);
  w.f.Grid1.SetColSel(kElevationCol);
  tbToolBar_ButtonClick(w.f, "Paste");
  EXPECT_EQ(w.f.Grid1.TextMatrix(6, kElevationCol), "9.50");
  tbToolBar_ButtonClick(w.f, "Cut");
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "");  // Paste left the cursor on the copied block

  w.f.txtInfo[kNameField].SetText("Smith");
  tbToolBar_ButtonClick(w.f, "New");
  EXPECT_EQ(w.f.txtInfo[kNameField].Text(), "");
  tbToolBar_ButtonClick(w.f, "Unknown");
  tbToolBar_ButtonClick(w.f, "Print");
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(Focus, MovingTheFocusRunsTheLeavingAndTheReceivingControlsHandling) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));

  // Leaving the GPM for a defaults box re-runs, and the box selects its text.
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtInfo, 2});
  // Yields are counted before leaving the GPM box, so a re-run shows up as more DoEvents calls.
  const int yields = w.platform.doEventsCount;
  w.f.txtDefault[kStationIntervalBox].SetText("100");
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtDefault, 0});
  EXPECT_GT(w.platform.doEventsCount, yields);
  // 3 is the length of "100", so the box selects all of its text on receiving the focus.
  EXPECT_EQ(w.f.txtDefault[kStationIntervalBox].SelLength.get(), 3);

  // Focusing one grid takes the focus flag away from the other.
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::Grid2});
  EXPECT_TRUE(w.f.Grid2.HasFocus.get());
  EXPECT_FALSE(w.f.Grid1.HasFocus.get());
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::Grid1});
  EXPECT_TRUE(w.f.Grid1.HasFocus.get());
  EXPECT_FALSE(w.f.Grid2.HasFocus.get());

  // Activation gives the Name field the focus with its text selected.
  w.f.txtInfo[kNameField].SetText("Smith");
  Form_Activate(w.f);
  EXPECT_EQ(w.f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 0}));
  // 5 is the length of the name typed just before, so the whole field is selected.
  EXPECT_EQ(w.f.txtInfo[kNameField].SelLength.get(), 5);
  EXPECT_TRUE(w.platform.messages.empty());
}

}  // namespace
}  // namespace rz
