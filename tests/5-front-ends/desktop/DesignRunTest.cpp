// Design runs from the window's Design menu: the results table they fill, the
// same file as the command line writes, Cancel pressed on the real button
// while the run lets events run, and what the window refuses during a run.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "DesktopFixture.h"
#include "desktop/GridView.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

constexpr int kLargestSurveyRows = 21;
constexpr int kStationStep = 264;  // 20 x 264 ft = one mile

// The largest layout (a hole every foot over a mile: 5281 points), typed into
// the survey as a user would leave it: the first row full, the others with
// their station, elevation, furrow length and hole.
void TypeLargestSurvey(frmMain& f) {
  const char* first[] = {"0", "100.00", "800", "1", "12", "1/8", "1", "10"};
  for (int col = 0; col < 8; ++col)
    f.Grid1.SetTextMatrix(1, col, first[col]);
  for (int row = 2; row <= kLargestSurveyRows; ++row) {
    f.Grid1.SetTextMatrix(row, kStationCol, std::to_string((row - 1) * kStationStep));
    f.Grid1.SetTextMatrix(row, kElevationCol, "100.00");
    f.Grid1.SetTextMatrix(row, kFurrowLengthCol, "800");
    f.Grid1.SetTextMatrix(row, kHoleSizeCol, "1/8");
  }
  f.txtInfo[kGpmField].SetText("1500");
  f.txtInfo[kTargetHeadField].SetText("2");
  f.txtInfo[kReadingModeField].SetText("E");
}

// Presses a button as the window system would deliver it: posted, so that it
// arrives when the program next lets events run.
void PostClick(QWidget* button) {
  const QPointF at = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(at);
  QCoreApplication::postEvent(
      button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier));
  QCoreApplication::postEvent(
      button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier));
}

TEST_F(DesktopTest, DesignMenuFillsTheResultsTable) {
  UseDefaults("s100r17.VEL");
  qt::MainWindow& main = StartToInputScreen();
  openAnswers.push_back(CopyFixture("s100r17.DSD", "field.DSD"));
  Choose(form().mnuFileOpen);
  Choose(form().mnuWindowInfo);
  EXPECT_TRUE(
      main.windowTitle().startsWith("RIDARAZ   RERIVOZOV             Input Screen - field.DSD"));

  // The results are new: the design differs from its file.
  Choose(form().mnuDesignDualSlope);
  EXPECT_EQ(main.windowTitle(), "RERIVOZOV  Dual Slope Design - field.DSD*");
  qt::GridView* results = main.GridOf(form().Grid2);
  EXPECT_TRUE(results->isVisible());
  EXPECT_FALSE(main.GridOf(form().Grid1)->isVisible());
  EXPECT_FALSE(main.ButtonOf(form().cmdCancel)->isVisible());
  EXPECT_TRUE(main.ButtonOf(form().cmdReCalc)->isVisible());
  EXPECT_TRUE(main.ActionOf(form().mnuDesignDualSlope)->isChecked());
  EXPECT_FALSE(main.ActionOf(form().mnuDesignField)->isChecked());
  EXPECT_TRUE(main.ActionOf(form().mnuWindowInfo)->isEnabled());
  EXPECT_EQ(main.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(main.LabelOf(form().lblEffic)->isVisible());
  EXPECT_EQ(main.LabelOf(form().lblEffic)->text(), QString::fromStdString(form().lblEffic.Caption));

  // The view reads the form's table: titles in the header, every row below.
  QAccessibleTableInterface* table = AccessibleTable(results);
  EXPECT_EQ(table->rowCount(), 5283);
  EXPECT_EQ(table->columnDescription(0), "Station (Feet)");
  EXPECT_EQ(results->ColumnWidth(2), 0);  // the hole number keeps its cells unseen
  ASSERT_FALSE(form().Grid2.TextMatrix(1, kResultsFurrowFlowCol).empty());
  for (int row : {1, 2, form().ds.PointCount / 2}) {
    for (int col = 0; col < 11; ++col) {
      EXPECT_EQ(results->CellText(row, col).toStdString(), form().Grid2.TextMatrix(row, col))
          << row << "," << col;
    }
  }
  EXPECT_EQ(results->TitleHeight(), main.Scale().Px(1060));
  // The columns keep their widths' proportions, grown to fill the grid.
  EXPECT_GE(results->ColumnWidth(0), main.Scale().Px(700));
  EXPECT_NEAR(results->ColumnWidth(3) * 700.0 / results->ColumnWidth(0), 700, 15);
  EXPECT_NEAR(results->ColumnWidth(5) * 700.0 / results->ColumnWidth(0), 600, 15);

  // The toggle shows the summary table in the same view.
  QTest::mouseClick(main.ButtonOf(form().cmdDesignToggle), Qt::LeftButton);
  EXPECT_EQ(main.ButtonOf(form().cmdDesignToggle)->text(), "Summary");
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name).toStdString(),
            form().Grid2.TextMatrix(1, kResultsStationCol));

  // Back to the input screen.
  Choose(form().mnuWindowInfo);
  EXPECT_FALSE(results->isVisible());
  EXPECT_TRUE(main.GridOf(form().Grid1)->isVisible());
  EXPECT_FALSE(main.ActionOf(form().mnuDesignDualSlope)->isChecked());
}

TEST_F(DesktopTest, DesignMenuAndSaveWriteWhatTheCommandLineWrites) {
  UseDefaults("s100r17.VEL");
  const std::string field = CopyFixture("s100r17.DSD", "field.DSD");
  const std::string saved = folder / "design.DSD";
  const std::string command = std::string(RIDARAZ_CLI) + " design '" + field + "' '" + saved +
                              "' --defaults '" + programFolder + "/Default.VEL' --yes 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string expected = ReadBytes(saved);
  ASSERT_FALSE(expected.empty());
  std::filesystem::remove(saved);

  StartToInputScreen();
  openAnswers.push_back(field);
  Choose(form().mnuFileOpen);
  Choose(form().mnuWindowInfo);
  Choose(form().mnuDesignDualSlope);
  ASSERT_TRUE(form().Grid2.Visible);
  // Saved where the command line saved it (the file records its own path).
  saveAnswers.push_back(saved);
  Choose(form().mnuFileSaveAs);
  ASSERT_EQ(saveRequests.size(), 1u);
  EXPECT_EQ(saveRequests[0].title, "Save As");
  EXPECT_EQ(saveRequests[0].filter, "Dual Slope Crown(*.DSD)|*.DSD");
  EXPECT_TRUE(saveRequests[0].confirmOverwrite);
  EXPECT_TRUE(ReadBytes(saved) == expected) << "the saved design differs from the command line's";

  // File > Save from then on writes the same file without asking.
  std::filesystem::remove(saved);
  Choose(form().mnuFileSave);
  EXPECT_EQ(saveRequests.size(), 1u);
  EXPECT_TRUE(ReadBytes(saved) == expected) << "the saved design differs from the command line's";
  EXPECT_TRUE(messages().empty());
}

TEST_F(DesktopTest, CancelButtonStopsARunThatLetsEventsRun) {
  qt::MainWindow& main = StartToInputScreen();
  TypeLargestSurvey(form());
  main.Sync();
  qt::QtPlatform& platform = program->platform();
  // Every call really lets events run, so the click arrives at the next one.
  platform.yieldIntervalMs = 0;
  constexpr int kPressAt = 40;
  QPushButton* cancel = main.ButtonOf(form().cmdCancel);
  bool cancelShown = false, othersDisabled = false;
  platform.doEventsHook = [&](int calls) {
    if (calls != kPressAt) return;
    cancelShown = cancel->isVisible() && cancel->isEnabled();
    othersDisabled = !main.ActionOf(form().mnuDesignConstSlope)->isEnabled() &&
                     !main.ActionOf(form().mnuFileOpen)->isEnabled() &&
                     !main.ToolbarAction("Save")->isEnabled() &&
                     main.BoxOf(form().txtInfo[kGpmField])->isReadOnly();
    EXPECT_EQ(main.cursor().shape(), Qt::WaitCursor);
    PostClick(cancel);
  };
  Choose(form().mnuDesignField);
  EXPECT_TRUE(cancelShown);
  EXPECT_TRUE(othersDisabled);
  EXPECT_TRUE(form().ds.CancelRequested);
  // The click arrives as that call lets events run, and the run stops there.
  EXPECT_EQ(platform.DoEventsCalls(), kPressAt);
  // No new results; the survey grid that showed before the run shows again.
  EXPECT_FALSE(main.GridOf(form().Grid2)->isVisible());
  EXPECT_TRUE(main.GridOf(form().Grid1)->isVisible());
  EXPECT_FALSE(cancel->isVisible());
  EXPECT_TRUE(main.ActionOf(form().mnuDesignConstSlope)->isEnabled());
  EXPECT_FALSE(main.BoxOf(form().txtInfo[kGpmField])->isReadOnly());
  EXPECT_EQ(main.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DesktopTest, FocusMovedDuringARunStartsNoSecondRun) {
  qt::MainWindow& main = StartToInputScreen();
  TypeLargestSurvey(form());
  main.Sync();
  Choose(form().mnuDesignField);
  ASSERT_TRUE(form().Grid2.Visible);
  qt::QtPlatform& platform = program->platform();
  platform.yieldIntervalMs = 0;

  // The GPM field has the focus, results are shown: leaving it re-runs.
  QTest::mouseClick(main.BoxOf(form().txtInfo[kGpmField]), Qt::LeftButton);
  ASSERT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 2}));
  int start = platform.DoEventsCalls();
  Choose(form().mnuRigidPipe);  // re-runs the design
  const int oneRun = platform.DoEventsCalls() - start;
  ASSERT_GT(oneRun, 10);

  // During the next run the user clicks into the Name field: the run goes on
  // alone, and the form keeps the focus where the run found it.
  start = platform.DoEventsCalls();
  platform.doEventsHook = [&](int calls) {
    if (calls == start + 5) main.BoxOf(form().txtInfo[kNameField])->setFocus(Qt::MouseFocusReason);
  };
  Choose(form().mnuLayflatPipe);
  EXPECT_EQ(platform.DoEventsCalls() - start, oneRun);
  EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 2}));
  EXPECT_TRUE(main.BoxOf(form().txtInfo[kGpmField])->hasFocus());
  EXPECT_TRUE(form().Grid2.Visible);
  EXPECT_TRUE(main.ActionOf(form().mnuLayflatPipe)->isChecked());
  EXPECT_FALSE(main.ActionOf(form().mnuRigidPipe)->isChecked());
}

TEST_F(DesktopTest, ClosingDuringARunWaitsForItsEnd) {
  qt::MainWindow& main = StartToInputScreen();
  TypeLargestSurvey(form());
  main.Sync();
  qt::QtPlatform& platform = program->platform();
  platform.yieldIntervalMs = 0;
  bool stillOpen = false;
  platform.doEventsHook = [&](int calls) {
    if (calls != 20) return;
    main.close();
    stillOpen = main.isVisible();
  };
  Choose(form().mnuDesignField);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(form().Grid2.Visible);  // the run ended with its results
  EXPECT_FALSE(main.isVisible());     // and then the window closed
}

}  // namespace
}  // namespace rz::test
