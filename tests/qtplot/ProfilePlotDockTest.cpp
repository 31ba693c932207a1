// The profile plot panel on the offscreen platform: closed until asked for,
// following the results view, keeping its plot during a run, taking no focus,
// and saving what it shows.
#include "platform/qt/plot/ProfilePlotDock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/DesignCommands.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"
#include "platform/qt/plot/ProfilePlotView.h"

namespace rz::qt {
namespace {

using test::TempFolder;
using test::TestWindow;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "test_qtplot";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

struct Panel {
  QApplication& application = Application();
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
