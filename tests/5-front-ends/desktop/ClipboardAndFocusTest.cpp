// The Edit commands reached by every route of the real window (shortcut,
// menu, toolbar, the grid's Delete key, a text box's own keys), each keystroke
// acting once; the text boxes' typing limits; and the focus changes that must
// not run a shown design again (menus, message boxes, another window).
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "DesktopFixture.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

// A block of survey cells, rows 3 and 4, columns 1 to 3.
constexpr int kTop = 3, kBottom = 4, kLeft = 1, kRight = 3;

void FillBlock(Grid& grid) {
  for (int row = kTop; row <= kBottom; ++row) {
    for (int col = kLeft; col <= kRight; ++col)
      grid.SetTextMatrix(row, col, std::to_string(row * 10 + col));
  }
}

bool BlockFilled(const Grid& grid) {
  for (int row = kTop; row <= kBottom; ++row) {
    for (int col = kLeft; col <= kRight; ++col) {
      if (grid.TextMatrix(row, col) != std::to_string(row * 10 + col)) return false;
    }
  }
  return true;
}

bool BlockEmpty(const Grid& grid) {
  for (int row = kTop; row <= kBottom; ++row) {
    for (int col = kLeft; col <= kRight; ++col) {
      if (!grid.TextMatrix(row, col).empty()) return false;
    }
  }
  return true;
}

class ClipboardTest : public DesktopTest {
 protected:
  // Selects the block with the mouse: a press on its top-left cell, a drag to
  // its bottom-right cell.
  void DragOverBlock() {
    QWidget* viewport = survey()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(survey(), kTop, kLeft));
    QTest::mouseMove(viewport, CellCentre(survey(), kBottom, kRight));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(survey(), kBottom, kRight));
  }

  void Route(const std::string& route, const char* command) {
    const std::string which = command;
    if (route == "shortcut") {
      const Qt::Key key = which == "Cut" ? Qt::Key_X : which == "Copy" ? Qt::Key_C : Qt::Key_V;
      QTest::keyClick(survey(), key, Qt::ControlModifier);
    } else if (route == "menu") {
      Choose(which == "Cut"    ? form().mnuEditCut
             : which == "Copy" ? form().mnuEditCopy
                               : form().mnuEditPaste);
    } else if (route == "toolbar") {
      auto* button = qobject_cast<QToolButton*>(
          window().ToolBar()->widgetForAction(window().ToolbarAction(command)));
      ASSERT_NE(button, nullptr);
      QTest::mouseClick(button, Qt::LeftButton);
    } else if (route == "Delete key") {
      ASSERT_EQ(which, "Cut");
      QTest::keyClick(survey(), Qt::Key_Delete);
    }
  }
};

TEST_F(ClipboardTest, CutByEachRouteEmptiesTheCellsOnceAndPasteBringsThemBack) {
  for (const char* route : {"shortcut", "menu", "toolbar", "Delete key"}) {
    SCOPED_TRACE(route);
    StartToInputScreen();
    Activate();
    Grid& grid = form().Grid1;
    FillBlock(grid);
    window().Sync();
    DragOverBlock();
    ASSERT_EQ(grid.SelTopRow(), kTop);
    ASSERT_EQ(grid.SelBottomRow(), kBottom);
    ASSERT_EQ(grid.SelLeftCol(), kLeft);
    ASSERT_EQ(grid.SelRightCol(), kRight);

    Route(route, "Cut");
    EXPECT_TRUE(BlockEmpty(grid));
    // A second Cut would have stored the emptied cells.
    EXPECT_EQ((form().ds.ClipCells[{kTop, kLeft}]), std::to_string(kTop * 10 + kLeft));
    EXPECT_EQ((form().ds.ClipCells[{kBottom, kRight}]), std::to_string(kBottom * 10 + kRight));
    EXPECT_EQ(survey()->CellText(kTop, kLeft), "");

    DragOverBlock();
    Route(std::string(route) == "Delete key" ? "shortcut" : route, "Paste");
    EXPECT_TRUE(BlockFilled(grid));
    EXPECT_EQ(grid.Row(), kTop);
    EXPECT_EQ(grid.Col(), kLeft);
    EXPECT_TRUE(messages().empty());
    TearDown();
  }
}

TEST_F(ClipboardTest, TextBoxesCutCopyAndPasteThroughTheEditCommands) {
  qt::MainWindow& main = StartToInputScreen();
  Activate();
  QClipboard* clipboard = QApplication::clipboard();
  form().ds.ClipCells[{1, 1}] = "stored";
  qt::TextBoxWidget* name = main.BoxOf(form().txtInfo[kNameField]);
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, "North field");
  name->setSelection(0, 5);

  // Copy by the box's own key (Ctrl+Insert) acts as Edit > Copy: the grid's
  // block store is emptied too.
  QTest::keyClick(name, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "North");
  EXPECT_TRUE(form().ds.ClipCells.empty());
  QTest::keyClick(name, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form().txtInfo[kNameField].Text(), " field");
  EXPECT_EQ(name->text(), " field");

  // Paste by the box's own key (Shift+Insert) into the date field takes no
  // more than its twelve characters; typing more is refused.
  clipboard->setText("12-14-2026 sunny");
  qt::TextBoxWidget* date = main.BoxOf(form().txtInfo[kDateField]);
  QTest::mouseClick(date, Qt::LeftButton);
  date->selectAll();
  QTest::keyClick(date, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(form().txtInfo[kDateField].Text(), "12-14-2026 s");
  EXPECT_EQ(date->text(), "12-14-2026 s");
  QTest::keyClicks(date, "u");
  EXPECT_EQ(date->text(), "12-14-2026 s");
  EXPECT_EQ(form().txtInfo[kDateField].Text(), "12-14-2026 s");

  // A longer text the program put there is kept whole, and can be shortened.
  form().txtInfo[kLocationField].SetText(std::string(70, 'L'));
  main.Sync();
  qt::TextBoxWidget* location = main.BoxOf(form().txtInfo[kLocationField]);
  EXPECT_EQ(location->text().size(), 70);
  QTest::mouseClick(location, Qt::LeftButton);
  location->end(false);
  QTest::keyClicks(location, "x");
  EXPECT_EQ(form().txtInfo[kLocationField].Text().size(), 70u);
  QTest::keyClick(location, Qt::Key_Backspace);
  EXPECT_EQ(form().txtInfo[kLocationField].Text(), std::string(69, 'L'));
}

// ---- focus changes that are no move of the user's -------------------------------

class FocusTest : public DesktopTest {
 protected:
  // A design with results shown, and the focus in the GPM field.
  qt::TextBoxWidget* ResultsWithGpmFocused() {
    StartToInputScreen();
    Activate();
    openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
    Choose(form().mnuFileOpen);
    EXPECT_TRUE(form().Grid2.Visible);
    qt::TextBoxWidget* gpm = window().BoxOf(form().txtInfo[kGpmField]);
    QTest::mouseClick(gpm, Qt::LeftButton);
    EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 2}));
    return gpm;
  }
  int Runs() { return program->platform().DoEventsCalls(); }
};

// Counts the focus events a widget receives.
class FocusEvents : public QObject {
 public:
  explicit FocusEvents(QWidget* widget) { widget->installEventFilter(this); }
  int in = 0, out = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++in;
    if (event->type() == QEvent::FocusOut) ++out;
    return false;
  }
};

TEST_F(FocusTest, MenusMessageBoxesAndOtherWindowsDoNotRunTheDesignAgain) {
  qt::TextBoxWidget* gpm = ResultsWithGpmFocused();
  const int runs = Runs();
  const FocusTarget inGpm{FocusTarget::Kind::TxtInfo, 2};
  FocusEvents events(gpm);

  // A menu drops down and closes again: the field loses the focus to it and
  // gets it back.
  QMenu* edit = window().ActionOf(form().mnuEdit)->menu();
  edit->popup(gpm->mapToGlobal(QPoint(0, 0)));
  QApplication::processEvents();
  QTest::keyClick(edit, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(events.out, 1);
  EXPECT_EQ(events.in, 1);
  EXPECT_EQ(Runs(), runs);

  // A menu command that shows a real message box; the window is active again
  // when the box has gone.
  const auto answerBoxes = program->platform().messageHook;
  program->platform().messageHook = nullptr;
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) static_cast<QDialog*>(box)->accept();
  });
  Choose(form().mnuHelpAbout);
  // Later boxes (the question about unsaved work as the test's window
  // closes) are answered by the test again.
  program->platform().messageHook = answerBoxes;
  ASSERT_EQ(messages().size(), 1u);
  Activate();
  EXPECT_TRUE(gpm->hasFocus());
  EXPECT_EQ(events.in, 2);
  EXPECT_EQ(Runs(), runs);

  // Another window takes the focus, then the window is active again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Activate();
  EXPECT_TRUE(gpm->hasFocus());
  EXPECT_EQ(events.in, 3);
  EXPECT_EQ(form().Window.Focus.get(), inGpm);
  EXPECT_EQ(Runs(), runs);

  // The user moving on does.
  QTest::keyClick(gpm, Qt::Key_Tab);
  EXPECT_GT(Runs(), runs);
}

}  // namespace
}  // namespace rz::test
