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
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "DesktopFixture.h"
#include "app/DesignCommands.h"
#include "desktop/GridView.h"
#include "desktop/plot/ProfilePlotView.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"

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
