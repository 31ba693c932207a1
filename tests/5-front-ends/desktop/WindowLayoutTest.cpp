// The window's layout on the screens users have: at each size every control of
// both screens, the defaults panel and the docked profile plot lie inside the
// window, and no control covers another. The grids take the window's width,
// the summary panel and its buttons standing beside the results grid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <cmath>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "desktop/plot/ProfilePlotDock.h"

namespace rz::test {
namespace {

struct ScreenCase {
  int width, height;
  double scale;  // the device pixel ratio the case needs (the test runs again at 1.5)
};

// What a maximised window leaves of a screen: its title bar and a desktop panel.
constexpr int kTitleAndPanel = 60;

std::string Describe(const QWidget* widget) {
  std::string text = widget->metaObject()->className();
  if (!widget->objectName().isEmpty()) text += " " + widget->objectName().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    text += " \"" + label->text().toStdString() + "\"";
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    text += " \"" + button->text().toStdString() + "\"";
  return text;
}

// What a control shows of itself: a label its text (its box may touch the
// next control by a pixel, as the design places them), a boxed label its box
// less the edge it shares with the box below or beside it, anything else all
// of it.
QRect Shown(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  if (!label) return widget->geometry();
  if (label->frameShape() != QFrame::NoFrame) return widget->geometry().adjusted(0, 0, -1, -1);
  const QRect text = QFontMetrics(label->font())
                         .boundingRect(label->geometry(), int(label->alignment()), label->text());
  return text.intersected(label->geometry());
}

// The visible children of a container lie inside it, and none covers
// another; `onTop` (a panel over the screen) may cover the others when it is
// stacked above them.
void ExpectLaidOut(const QWidget* container, const std::string& where,
                   const QWidget* onTop = nullptr) {
  std::vector<const QWidget*> shown;
  for (const QObject* child : container->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && widget->isVisible() && !widget->isWindow()) shown.push_back(widget);
  }
  const QRect inside = container->rect();
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(inside.contains(shown[i]->geometry()))
        << where << ": " << Describe(shown[i]) << " at " << shown[i]->geometry().x() << ","
        << shown[i]->geometry().y() << " " << shown[i]->width() << "x" << shown[i]->height()
        << " outside " << inside.width() << "x" << inside.height();
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (!Shown(shown[i]).intersects(Shown(shown[j]))) continue;
      // Children are stacked in order: the later one is above.
      if (shown[j] == onTop) continue;
      ADD_FAILURE() << where << ": " << Describe(shown[i]) << " covered by " << Describe(shown[j]);
    }
  }
}

class WindowLayoutTest : public DesktopTest {
 protected:
  qt::MainWindow& OpenAt(const ScreenCase& screen) {
    const std::string file = CopyFixture("s100r17-results.DSD", "field.DSD");
    UseDefaults("s100r17.VEL");
    qt::MainWindow& main = StartToInputScreen(file);
    main.showNormal();
    main.resize(screen.width, screen.height - kTitleAndPanel);
    QApplication::processEvents();
    return main;
  }

  // Every control the screen shows, the frames' contents too.
  void ExpectScreenLaidOut(const std::string& where) {
    qt::MainWindow& main = window();
    EXPECT_EQ(main.size(), wanted_) << where << ": the window could not take its size";
    QWidget* client = main.centralWidget();
    const QWidget* panel = main.WidgetOf(form().Frame1);
    ExpectLaidOut(client, where, panel);
    for (const Control* frame : {static_cast<const Control*>(&form().frmDisplay),
                                 static_cast<const Control*>(&form().Frame1)}) {
      const QWidget* widget = main.WidgetOf(*frame);
      if (widget->isVisible()) ExpectLaidOut(widget, where + " (in a frame)");
    }
    // The client area and the docked plot share the window and do not meet.
    const QDockWidget* dock = main.ProfilePlotPanel();
    if (dock->isVisible()) {
      EXPECT_TRUE(main.rect().contains(dock->geometry())) << where << ": the plot";
      EXPECT_FALSE(dock->geometry().intersects(client->geometry())) << where << ": the plot";
    }
    EXPECT_TRUE(main.rect().contains(client->geometry())) << where;
    EXPECT_LE(main.ToolBar()->childrenRect().right(), main.width()) << where;
  }

  // The grid fills its room: its columns end at the viewport's right edge.
  void ExpectGridFillsItsWidth(const Grid& grid, const std::string& where) {
    qt::GridView* view = window().GridOf(grid);
    EXPECT_NEAR(view->ColumnsWidth(), view->viewport()->width(), 1) << where;
  }

  QSize wanted_;
};

TEST_F(WindowLayoutTest, EveryControlLiesInTheWindowUncoveredAtEachScreenSize) {
  const ScreenCase cases[] = {
      {1024, 768, 1.0}, {1366, 768, 1.0}, {1920, 1080, 1.0}, {1600, 1000, 1.5}};
  Application();
  const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
  int tried = 0;
  for (const ScreenCase& screen : cases) {
    if (std::abs(screen.scale - scale) > 0.01) continue;
    ++tried;
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    SCOPED_TRACE(size);
    wanted_ = QSize(screen.width, screen.height - kTitleAndPanel);
    OpenAt(screen);
    ASSERT_TRUE(form().Grid2.Visible);

    ExpectScreenLaidOut("results");
    ExpectGridFillsItsWidth(form().Grid2, "results");
    // The summary panel and its buttons stand right of the grid.
    const int gridRight = window().GridOf(form().Grid2)->geometry().right();
    for (const Control* control : {static_cast<const Control*>(&form().frmDisplay),
                                   static_cast<const Control*>(&form().cmdReCalc),
                                   static_cast<const Control*>(&form().cmdDesignToggle)})
      EXPECT_GT(window().WidgetOf(*control)->geometry().left(), gridRight);

    QTest::mouseClick(window().ButtonOf(form().cmdDesignToggle), Qt::LeftButton);
    ExpectScreenLaidOut("summary table");

    Choose(form().mnuWindowProfile);
    ASSERT_TRUE(window().ProfilePlotPanel()->isVisible());
    QApplication::processEvents();
    ExpectScreenLaidOut("results, plot docked");

    Choose(form().mnuWindowInfo);
    QApplication::processEvents();
    ASSERT_TRUE(form().Grid1.Visible);
    ExpectScreenLaidOut("input, plot docked");
    ExpectGridFillsItsWidth(form().Grid1, "input");
    // Without results the docked plot takes little of the height.
    EXPECT_LT(window().ProfilePlotPanel()->height(), window().height() / 6);

    Choose(form().mnuDefaults);
    ASSERT_TRUE(form().Frame1.Visible);
    ExpectScreenLaidOut("defaults panel, plot docked");

    TearDown();
  }
  if (tried == 0) GTEST_SKIP() << "no screen size of this device pixel ratio";
}

}  // namespace
}  // namespace rz::test
