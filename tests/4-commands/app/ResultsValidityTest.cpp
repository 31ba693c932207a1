// Results are valid only while the last run ended with its results shown (or a
// file holding results was opened since): a run that ends any other way leaves
// nothing to print, export, plot or save, and the defaults panel's Exit then
// brings back the input screen rather than the old table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "app/ProfilePlotCommands.h"
#include "app/Shell.h"
#include "files/DesignFile.h"
#include "files/FileCommands.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"
#include "results/ProfilePlot.h"
#include "results/ResultsExport.h"
#include "survey/DefaultsPanel.h"

namespace rz {
namespace {

using test::TestWindow;

bool PrintItemsEnabled(const frmMain& f) {
  return f.mnuPrintSummary.Enabled && f.mnuPrintComplete.Enabled && f.mnuPrtHoleSummary.Enabled;
}

int FileLines(frmMain& f) {
  const std::string text = DesignFileText(f);
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Nothing of the design's results can be printed, exported, plotted or saved.
void ExpectNoResultsOnOffer(TestWindow& w, const std::string& context) {
  frmMain& f = w.f;
  EXPECT_FALSE(f.ds.ResultsValid) << context;
  mnuFile_Click(f);
  EXPECT_FALSE(f.mnuPrintSummary.Enabled.get()) << context;
  EXPECT_FALSE(f.mnuPrintComplete.Enabled.get()) << context;
  EXPECT_FALSE(f.mnuPrtHoleSummary.Enabled.get()) << context;
  EXPECT_FALSE(f.mnuExportResults.Enabled.get()) << context;
  EXPECT_FALSE(ProfileResultsShown(f)) << context;
  // The toolbar's Print shows no print dialog.
  const int dialogs = w.platform.printDialogs;
  tbToolBar_ButtonClick(f, "Print");
  EXPECT_EQ(w.platform.printDialogs, dialogs) << context;
  // Saved as a design that holds no results: the survey part, no point lines.
  EXPECT_EQ(FileLines(f), 26 + 8 * SurveyRowsToSave(f)) << context;
}

TEST(ResultsValidity, ARunEndingWithoutResultsLeavesNothingToPrintExportPlotOrSave) {
  struct Ending {
    const char* what;
    std::function<void(TestWindow&)> run;
  };
  const Ending endings[] = {
      {"the solver gives up on a GPM the pipe cannot carry",
       [](TestWindow& w) {
         w.f.txtInfo[kGpmField].SetText("6000");
         cmdReCalc_Click(w.f);
       }},
      {"stopped at validation",
       [](TestWindow& w) {
         w.f.txtInfo[kGpmField].SetText("");
         cmdReCalc_Click(w.f);
       }},
      {"a hole size that is no size of the series",
       [](TestWindow& w) {
         w.f.Grid1.SetTextMatrix(2, kHoleSizeCol, "12");
         cmdReCalc_Click(w.f);
       }},
      {"cancelled",
       [](TestWindow& w) {
         const int before = w.platform.doEventsCount;
         w.platform.onDoEvents = [&w, before](int n) {
           if (n == before + 1) cmdCancel_Click(w.f);
         };
         mnuDesignField_Click(w.f);
       }},
  };
  for (const Ending& ending : endings) {
    TestWindow w;
    ASSERT_TRUE(test::ShowSmallDesign(w));
    EXPECT_TRUE(w.ds.ResultsValid);
    mnuFile_Click(w.f);
    EXPECT_TRUE(PrintItemsEnabled(w.f));
    EXPECT_EQ(FileLines(w.f), 26 + 8 * SurveyRowsToSave(w.f) + 21 * w.ds.PointCount);

    ending.run(w);
    ExpectNoResultsOnOffer(w, ending.what);

    // The defaults panel's Exit brings back the input screen, not the table.
    mnuDefaults_Click(w.f);
    farmeExit_Click(w.f);
    EXPECT_FALSE(w.f.Grid2.Visible.get()) << ending.what;
    EXPECT_TRUE(w.f.Grid1.Visible.get()) << ending.what;
    EXPECT_FALSE(w.f.cmdReCalc.Visible.get()) << ending.what;
    EXPECT_FALSE(w.f.cmdDesignToggle.Visible.get()) << ending.what;
    EXPECT_EQ(w.f.Window.Caption.get(), kInputScreenCaption) << ending.what;
    EXPECT_EQ(w.ds.DesignType, kNoDesign) << ending.what;
    ExpectNoResultsOnOffer(w, ending.what);

    // A run that ends with its results makes them valid again.
    w.platform.onDoEvents = nullptr;
    w.f.txtInfo[kGpmField].SetText("300");
    w.f.Grid1.SetTextMatrix(2, kHoleSizeCol, "3/4");
    mnuDesignField_Click(w.f);
    ASSERT_TRUE(w.f.Grid2.Visible.get()) << ending.what;
    EXPECT_TRUE(w.ds.ResultsValid) << ending.what;
    mnuFile_Click(w.f);
    EXPECT_TRUE(PrintItemsEnabled(w.f)) << ending.what;
    EXPECT_TRUE(w.f.mnuExportResults.Enabled.get()) << ending.what;
  }
}

TEST(ResultsValidity, NewClearsThemAndAFileWithResultsBringsThemWithItsGpm) {
  test::TempFolder folder;
  TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const std::string path = folder / "small.PFD";
  ASSERT_TRUE(SaveDesignTo(w.f, path));

  mnuFileNew_Click(w.f);
  EXPECT_FALSE(w.ds.ResultsValid);

  OpenChosenFile(w.f, path);
  ASSERT_TRUE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.ds.ResultsValid);
  EXPECT_EQ(w.ds.ResultsGpm, 300);
  // The plot is headed with the flow the design was run for, not with a GPM
  // typed since.
  w.f.txtInfo[kGpmField].SetText("450");
  const std::vector<std::string> title = MakeProfilePlot(w.f).title;
  EXPECT_NE(std::find(title.begin(), title.end(), "GPM: 300"), title.end());
  EXPECT_EQ(std::find(title.begin(), title.end(), "GPM: 450"), title.end());
}

}  // namespace
}  // namespace rz
