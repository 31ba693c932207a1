// Results that are right or absent, in the real window: after a run that ends
// without results nothing prints, exports, plots or saves the old results, and
// the defaults panel's Exit brings back the input screen.
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "DesktopFixture.h"
#include "desktop/TextBoxWidget.h"
#include "desktop/plot/ProfilePlotDock.h"
#include "desktop/plot/ProfilePlotView.h"

namespace rz::test {
namespace {

class ResultsValidityTest : public DesktopTest {
 protected:
  int printDialogs = 0;
  QMenu* fileMenu = nullptr;

  void StartWithResults() {
    StartToInputScreen();
    Activate();
    program->platform().printDialogHook = [this] {
      ++printDialogs;
      return PrintDialogAnswer{};  // cancelled: nothing printed
    };
    fileMenu = window().ActionOf(form().mnuFile)->menu();
    openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
    Choose(form().mnuFileOpen);
    ASSERT_TRUE(form().Grid2.Visible);
  }

  void TypeGpm(const char* gpm) {
    qt::TextBoxWidget* box = window().BoxOf(form().txtInfo[kGpmField]);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, gpm);
    ASSERT_EQ(form().txtInfo[kGpmField].Text(), gpm);
  }

  // Every way of printing or exporting, as a user reaches it: the File menu
  // dropped down, the toolbar's Print, Ctrl+P.
  void ExpectPrintingAndExporting(bool offered) {
    emit fileMenu->aboutToShow();
    for (const MenuItem* item : {&form().mnuPrintSummary, &form().mnuPrintComplete,
                                 &form().mnuPrtHoleSummary, &form().mnuExportResults}) {
      EXPECT_EQ(window().ActionOf(*item)->isEnabled(), offered) << item->Caption.get();
    }
    EXPECT_EQ(window().ToolbarAction("Print")->isEnabled(), offered);
    const int before = printDialogs;
    QTest::keyClick(&window(), Qt::Key_P, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(printDialogs, before + (offered ? 1 : 0));
    window().ProfilePlotPanel()->ShowPlot();
    EXPECT_EQ(window().ProfilePlotPanel()->View()->Plot().hasResults, offered);
  }
};

TEST_F(ResultsValidityTest, AFailedRunThenDefaultsExitShowsTheInputScreenWithNothingToPrint) {
  StartWithResults();
  ExpectPrintingAndExporting(true);

  // A flow the pipe cannot carry: the run gives up.
  TypeGpm("6000");
  Choose(form().mnuDesignField);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back().title, "Problem Calculating");
  ExpectPrintingAndExporting(false);

  // Defaults > Exit: the input screen, not the old table.
  Choose(form().mnuDefaults);
  QTest::mouseClick(window().ButtonOf(form().farmeExit), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(form().Window.Caption.get(), kInputScreenCaption);
  EXPECT_TRUE(survey()->isVisible());
  EXPECT_FALSE(results()->isVisible());
  EXPECT_FALSE(window().ButtonOf(form().cmdReCalc)->isVisible());
  ExpectPrintingAndExporting(false);

  // Save writes the design as one that holds no results (from the input
  // screen the file has no extension).
  Choose(form().mnuFileSave);
  const std::string saved = ReadBytes(folder / "field");
  ASSERT_FALSE(saved.empty());
  const auto lines = std::count(saved.begin(), saved.end(), '\n');
  EXPECT_EQ(lines, 26 + 8 * form().ds.SurveyRows);

  // A run that ends with its results offers them all again.
  TypeGpm("340");
  Choose(form().mnuDesignField);
  ASSERT_TRUE(form().Grid2.Visible);
  ExpectPrintingAndExporting(true);
}

}  // namespace
}  // namespace rz::test
