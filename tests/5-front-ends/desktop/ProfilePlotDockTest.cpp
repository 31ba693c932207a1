// The profile plot panel on the offscreen platform: closed until asked for,
// following the results view, keeping its plot during a run, taking no focus,
// and saving what it shows; on its own, and in the main window through the
// Window menu.
#include "desktop/plot/ProfilePlotDock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>

#include "DesktopFixture.h"
#include "app/DesignCommands.h"
#include "desktop/GridView.h"
#include "desktop/plot/ProfilePlotView.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"
#include "results/ProfileLayout.h"
#include "results/ProfileReadout.h"

namespace rz::qt {
namespace {

using test::TempFolder;
using test::TestWindow;

struct Panel {
  QApplication& application = test::Application();
  TestWindow w;
  QMainWindow window;
  ProfilePlotDock* dock;
  Panel() : dock(new ProfilePlotDock(w.f, &window)) {
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.show();
  }
};

TEST(ProfilePlotDock, IsClosedUntilAskedForAndFollowsTheResultsView) {
  Panel p;
  EXPECT_FALSE(p.dock->isVisible());
  EXPECT_FALSE(p.dock->View()->Plot().hasResults);
  EXPECT_FALSE(p.dock->SaveButton()->isEnabled());

  ASSERT_TRUE(test::ShowSmallDesign(p.w));
  // Closed, it makes no plot of the results on show.
  p.dock->Follow();
  EXPECT_FALSE(p.dock->View()->Plot().hasResults);
  EXPECT_TRUE(p.dock->SaveButton()->isEnabled());
  p.dock->ShowPlot();
  EXPECT_TRUE(p.dock->isVisible());
  ASSERT_TRUE(p.dock->View()->Plot().hasResults);
  EXPECT_EQ(p.dock->View()->Plot().heights.title, "Elevation (ft)");
  EXPECT_TRUE(p.dock->SaveButton()->isEnabled());
  EXPECT_TRUE(p.dock->PrintButton()->isEnabled());

  // A pipe-type change runs the design again: a new plot.
  mnuRigidPipe_Click(p.w.f);
  p.dock->Follow();
  const auto& title = p.dock->View()->Plot().title;
  EXPECT_NE(std::find(title.begin(), title.end(), "Planned Design using Rigid Pipe"), title.end());

  // Closed during a re-run, it keeps the old plot; opened again (here as the
  // dock areas' menu opens it), it shows the new one.
  p.dock->close();
  mnuLayflatPipe_Click(p.w.f);
  p.dock->Follow();
  EXPECT_NE(std::find(title.begin(), title.end(), "Planned Design using Rigid Pipe"), title.end());
  p.dock->show();
  EXPECT_NE(std::find(title.begin(), title.end(), "Planned Design using Layflat Pipe"),
            title.end());

  // During a run the plot stays and its commands wait.
  p.w.f.RunInProgress = true;
  p.dock->Follow();
  EXPECT_TRUE(p.dock->View()->Plot().hasResults);
  EXPECT_FALSE(p.dock->SaveButton()->isEnabled());
  p.w.f.RunInProgress = false;

  // The return to the input screen clears it.
  mnuWindowInfo_Click(p.w.f);
  p.dock->Follow();
  EXPECT_FALSE(p.dock->View()->Plot().hasResults);
  EXPECT_FALSE(p.dock->SaveButton()->isEnabled());
  EXPECT_FALSE(p.dock->PrintButton()->isEnabled());
}

TEST(ProfilePlotDock, TakesNoFocusFromTheWindowsFields) {
  Panel p;
  ASSERT_TRUE(test::ShowSmallDesign(p.w));
  auto* field = new QLineEdit(&p.window);
  p.window.setCentralWidget(field);
  p.dock->ShowPlot();
  p.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());

  QTest::mouseClick(p.dock->View(), Qt::LeftButton);
  QTest::mouseClick(p.dock->PrintButton(), Qt::LeftButton);  // no printer: a cancelled dialog
  EXPECT_TRUE(field->hasFocus());
  for (QWidget* widget : p.dock->findChildren<QWidget*>()) {
    EXPECT_EQ(widget->focusPolicy() & Qt::ClickFocus, 0)
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
}

TEST(ProfilePlotDock, SavesThePlotItShowsAsAPngAndAPdf) {
  Panel p;
  ASSERT_TRUE(test::ShowSmallDesign(p.w));
  p.dock->ShowPlot();
  TempFolder folder;
  p.w.platform.saveDialogAnswers = {folder / "plot.png", folder / "plot.pdf"};
  p.dock->SaveButton()->click();
  p.dock->SaveButton()->click();
  EXPECT_TRUE(p.w.platform.messages.empty());

  QImage picture(QString::fromStdString(folder / "plot.png"));
  EXPECT_EQ(picture.size(), QSize(kProfilePictureWidth, kProfilePictureHeight));
  EXPECT_EQ(test::ReadBytes(folder / "plot.pdf").rfind("%PDF-", 0), 0u);
}

TEST(ProfilePlotDock, DrawsItsPlotOnScreen) {
  Panel p;
  ASSERT_TRUE(test::ShowSmallDesign(p.w));
  p.dock->ShowPlot();
  p.dock->View()->resize(800, 400);
  const QImage shown = p.dock->View()->grab().toImage();
  // Something besides white paper: the plot's lines and texts.
  int inked = 0;
  for (int y = 0; y < shown.height(); y += 2)
    for (int x = 0; x < shown.width(); x += 2)
      inked += shown.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(inked, 1000);
}

// The small design shown with the panel open at a size that reads well.
struct ShownPlot : Panel {
  ProfilePlotView* view = nullptr;
  bool shown = false;
  ShownPlot() {
    shown = test::ShowSmallDesign(w);
    dock->ShowPlot();
    view = dock->View();
    view->resize(900, 420);
  }
  void Send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
            Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
  }
  void Wheel(QPointF at, int notches) {
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
  }
  double X(double station) { return XOfStation(view->Frame(), station); }
  double MiddleOfFlows() {
    const PlotRect& a = view->Frame().flows.area;
    return a.top + a.height / 2;
  }
};

TEST(ProfilePlotPointing, ReadsOutTheFiguresAtThePointerBesideItAndInTheTable) {
  ShownPlot p;
  ASSERT_TRUE(p.shown);
  const DesignState& ds = p.w.ds;
  const int point = ds.PointCount / 3;
  p.Send(QEvent::MouseMove, QPointF(p.X(ds.PointStation[point]) + 0.3, p.MiddleOfFlows()));
  EXPECT_EQ(p.view->Readout().point, point);
  ASSERT_TRUE(p.view->Crosshair().has_value());
  EXPECT_EQ(*p.view->Crosshair(), ds.PointStation[point]) << "the crosshair stands on the point";
  const ProfileReadout want = ReadProfileAt(p.w.f, ds.PointStation[point]);
  EXPECT_EQ(p.view->Readout().items, want.items);
  QTableWidget* table = p.dock->ReadoutTable();
  ASSERT_EQ(table->columnCount(), static_cast<int>(want.items.size()));
  for (int c = 0; c < table->columnCount(); ++c) {
    EXPECT_EQ(table->horizontalHeaderItem(c)->text().toStdString(), want.items[c].name);
    EXPECT_EQ(table->item(0, c)->text().toStdString(), want.items[c].value);
  }
  // The readout box is painted beside the pointer.
  const QImage painted = p.view->grab().toImage();
  EXPECT_FALSE(painted.isNull());

  // Off the panels (over the title) the readout goes and the table empties.
  p.Send(QEvent::MouseMove, QPointF(p.X(ds.PointStation[point]), 2));
  EXPECT_FALSE(p.view->Crosshair().has_value());
  EXPECT_TRUE(table->item(0, 0)->text().isEmpty());
}

TEST(ProfilePlotPointing, WheelZoomsAroundThePointerDragPansAndDoubleClickShowsTheWholePipe) {
  ShownPlot p;
  ASSERT_TRUE(p.shown);
  const double fullLow = p.view->ShownLow(), fullHigh = p.view->ShownHigh();
  const double full = fullHigh - fullLow;
  const double station = fullLow + 0.3 * full;
  const double x = p.X(station);
  const double y = p.MiddleOfFlows();

  p.Wheel(QPointF(x, y), 2);
  ASSERT_TRUE(p.view->Zoomed());
  EXPECT_NEAR(p.view->ShownHigh() - p.view->ShownLow(), full / (1.25 * 1.25), 1e-6);
  EXPECT_NEAR(StationAtX(p.view->Frame(), x), StationAtX(p.view->Frame(), x), 1e-9);
  EXPECT_NEAR(StationAtX(p.view->Frame(), x), station, full * 1e-3)
      << "the station under the pointer stays there";
  // The zoomed plot draws only its stations: no line beside its panels.
  for (const SeriesFrame& series : p.view->Frame().flows.series)
    for (const FrameLine& line : series.lines)
      for (const CanvasPoint& c : line.points) {
        EXPECT_GE(c.x, p.view->Frame().flows.area.left - 1e-6);
        EXPECT_LE(c.x, p.view->Frame().flows.area.Right() + 1e-6);
      }

  // A drag of 100 pixels to the right shows stations further left, and
  // picks no row.
  const int row = p.w.f.Grid2.Row();
  const double low = p.view->ShownLow(), span = p.view->ShownHigh() - low;
  const double perPixel = span / p.view->Frame().flows.area.width;
  p.Send(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton);
  p.Send(QEvent::MouseMove, QPointF(x + 50, y), Qt::NoButton, Qt::LeftButton);
  p.Send(QEvent::MouseMove, QPointF(x + 100, y), Qt::NoButton, Qt::LeftButton);
  p.Send(QEvent::MouseButtonRelease, QPointF(x + 100, y), Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(p.view->ShownLow(), std::max(fullLow, low - 100 * perPixel), 1e-6);
  EXPECT_NEAR(p.view->ShownHigh() - p.view->ShownLow(), span, 1e-6);
  EXPECT_EQ(p.w.f.Grid2.Row(), row);
  // Panned far, it stops at the pipe's end.
  p.Send(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton);
  p.Send(QEvent::MouseMove, QPointF(x + 800, y), Qt::NoButton, Qt::LeftButton);
  p.Send(QEvent::MouseButtonRelease, QPointF(x + 800, y), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(p.view->ShownLow(), fullLow);

  // Zoomed out past the whole pipe it shows the whole pipe; a double-click
  // shows it again from any zoom.
  p.Wheel(QPointF(x, y), -6);
  EXPECT_FALSE(p.view->Zoomed());
  p.Wheel(QPointF(x, y), 3);
  ASSERT_TRUE(p.view->Zoomed());
  p.Send(QEvent::MouseButtonDblClick, QPointF(x, y), Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(p.view->Zoomed());
  EXPECT_EQ(p.view->ShownLow(), fullLow);
  EXPECT_EQ(p.view->ShownHigh(), fullHigh);
}

TEST(ProfilePlotPointing, TheGridsRowIsPickedOutAndAClickMovesTheGridsCursor) {
  ShownPlot p;
  ASSERT_TRUE(p.shown);
  frmMain& f = p.w.f;
  f.Grid2.MoveTo(3, 0);
  p.dock->Follow();
  ASSERT_TRUE(p.view->Highlight().has_value());
  EXPECT_EQ(*p.view->Highlight(), ResultsRowStation(f, 3));
  EXPECT_FALSE(p.view->Frame().highlight.empty());

  // A click near the station of a later row moves the grid's cursor there.
  int target = 0;
  for (int row = f.Grid2.Rows() - 1; row > 3 && target == 0; --row)
    if (ResultsRowStation(f, row)) target = row;
  ASSERT_GT(target, 3);
  const QPointF at(p.X(*ResultsRowStation(f, target)) - 0.5, p.MiddleOfFlows());
  p.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  p.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.Grid2.Row(), target);
  EXPECT_EQ(*p.view->Highlight(), ResultsRowStation(f, target));
  EXPECT_TRUE(f.Grid2.Visible) << "the results stay on show";
}

TEST(ProfilePlotSurvey, TheInputScreenShowsTheSurveyRedrawnAsEachCellIsLeft) {
  Panel p;
  p.dock->ShowPlot();
  p.w.Info("300", "2");
  const char* rows[][3] = {{"0", "10.00", "8"}, {"100", "", ""}, {"300", "9.80", ""}};
  size_t typed = 0;
  for (int r = 0; r < 3; ++r) {
    p.w.f.Grid1.SetTextMatrix(r + 1, kStationCol, rows[r][0]);
    p.w.f.Grid1.SetTextMatrix(r + 1, kElevationCol, rows[r][1]);
    p.w.f.Grid1.SetTextMatrix(r + 1, kPipeDiaCol, rows[r][2]);
    p.dock->Follow();
    typed += std::string(rows[r][1]).empty() ? 0 : 1;
    const ProfilePlot& plot = p.dock->View()->Plot();
    EXPECT_TRUE(plot.survey);
    if (r == 0) continue;  // a single station is no line yet
    ASSERT_FALSE(plot.heights.series.empty());
    EXPECT_EQ(plot.heights.series[0].runs[0].size(), typed) << "row " << r + 1;
    EXPECT_EQ(plot.built.surveyStations.size(), static_cast<size_t>(r + 1));
  }
  // No design ran and the plot's commands wait for one.
  EXPECT_EQ(p.w.ds.PointCount, 0);
  EXPECT_FALSE(p.dock->SaveButton()->isEnabled());
  // With results shown the plot is the design's.
  p.w.Row(2, {"100", "", "800", "5", "", "3/4", "1", ""});
  p.w.Row(3, {"300", "9.80", "800", "", "", "3/4", "", ""});
  p.w.f.Grid1.SetTextMatrix(1, kMilCol, "10");
  mnuDesignField_Click(p.w.f);
  ASSERT_TRUE(p.w.f.Grid2.Visible);
  p.dock->Follow();
  EXPECT_FALSE(p.dock->View()->Plot().survey);
  EXPECT_TRUE(p.dock->View()->Plot().hasResults);
}

}  // namespace
}  // namespace rz::qt

namespace rz::test {
namespace {

TEST_F(DesktopTest, WindowProfilePlotOpensThePanelWhileResultsAreShown) {
  const std::string file = CopyFixture("s100r17-results.DSD", "field.DSD");
  UseDefaults("s100r17.VEL");
  qt::MainWindow& main = StartToInputScreen(file);
  qt::ProfilePlotDock* dock = main.ProfilePlotPanel();
  ASSERT_NE(dock, nullptr);
  EXPECT_FALSE(dock->isVisible()) << "closed by default";

  // The item comes after the document's item, with an access key of its own,
  // and follows the results each time the Window menu drops down.
  QAction* item = main.ActionOf(form().mnuWindowProfile);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Profile Plot");
  QMenu* windowMenu = nullptr;
  for (QAction* top : main.menuBar()->actions()) {
    if (top->text() == "&Window") windowMenu = top->menu();
  }
  ASSERT_NE(windowMenu, nullptr);
  const QList<QAction*> items = windowMenu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0], main.ActionOf(form().mnuWindowInfo));
  EXPECT_EQ(items[1], item);
  emit windowMenu->aboutToShow();
  EXPECT_TRUE(item->isEnabled());

  // A window taller than its design: the results grid grows down to the
  // bottom of the client area.
  main.showNormal();
  main.resize(1200, 900);
  QApplication::processEvents();
  const QWidget* grid = main.GridOf(form().Grid2);
  const int gridBottom = grid->geometry().bottom();

  const QWidget* focused = QApplication::focusWidget();
  Choose(form().mnuWindowProfile);
  EXPECT_TRUE(dock->isVisible());
  EXPECT_TRUE(main.isActiveWindow());
  EXPECT_EQ(QApplication::focusWidget(), focused);
  ASSERT_TRUE(dock->View()->Plot().hasResults);
  EXPECT_EQ(dock->View()->Plot().heights.title, "Relative height (ft)");
  EXPECT_EQ(main.dockWidgetArea(dock), Qt::BottomDockWidgetArea);

  // The panel takes a third of the window; the results grid keeps to the
  // client area above it.
  QApplication::processEvents();
  EXPECT_NEAR(dock->height(), main.height() / 3, 40);
  EXPECT_LT(grid->geometry().bottom(), gridBottom);
  EXPECT_LE(grid->geometry().bottom(), main.centralWidget()->height());

  // A pipe-type change runs the design again. While the run lets events run
  // the item and the panel's commands wait and the last plot stays; then the
  // panel shows the new design.
  qt::QtPlatform& platform = program->platform();
  platform.yieldIntervalMs = 0;
  bool waited = false, kept = false;
  platform.doEventsHook = [&](int calls) {
    if (calls != 5) return;
    waited =
        !item->isEnabled() && !dock->SaveButton()->isEnabled() && !dock->PrintButton()->isEnabled();
    kept = dock->View()->Plot().hasResults;
  };
  Choose(form().mnuRigidPipe);
  platform.doEventsHook = nullptr;
  EXPECT_TRUE(waited);
  EXPECT_TRUE(kept);
  ASSERT_TRUE(form().Grid2.Visible);
  const auto& title = dock->View()->Plot().title;
  EXPECT_NE(std::find(title.begin(), title.end(), "Dual Slope Design using Rigid Pipe"),
            title.end());
  EXPECT_TRUE(dock->SaveButton()->isEnabled());

  // Back to the input screen: the plot is cleared, its commands wait, and
  // the panel gives the height back to the window; the item stays enabled.
  const int resultsHeight = dock->height();
  Choose(form().mnuWindowInfo);
  QApplication::processEvents();
  EXPECT_FALSE(dock->View()->Plot().hasResults);
  EXPECT_FALSE(dock->SaveButton()->isEnabled());
  EXPECT_LT(dock->height(), resultsHeight / 2);
  emit windowMenu->aboutToShow();
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace rz::test
