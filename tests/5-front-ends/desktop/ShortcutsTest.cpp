// The window's keys as a user presses them: every command key bound once and
// shown beside its menu item, each reaching its command, Alt+S the Design
// menu, F5 the design kind on show, Ctrl+P right after a run, and Go to
// Station on the survey and the results grid.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "DesktopFixture.h"
#include "engine/Numbers.h"

namespace rz::test {
namespace {

class ShortcutsTest : public DesktopTest {
 protected:
  int printDialogs = 0;
  std::vector<std::string> inputPrompts;
  std::deque<std::optional<std::string>> inputAnswers;

  void StartActive() {
    StartToInputScreen();
    Activate();
    program->platform().printDialogHook = [this] {
      ++printDialogs;
      return PrintDialogAnswer{};
    };
    program->platform().inputHook = [this](const std::string& prompt) {
      inputPrompts.push_back(prompt);
      std::optional<std::string> answer;
      if (!inputAnswers.empty()) {
        answer = inputAnswers.front();
        inputAnswers.pop_front();
      }
      return answer;
    };
  }

  void Press(QKeyCombination key) {
    QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
    QApplication::processEvents();
  }

  // The row Go to Station should reach: the smallest station at or after.
  static int RowAtOrAfter(const Grid& grid, double station) {
    int best = 0;
    double bestStation = 0;
    for (int row = 1; row < grid.Rows(); ++row) {
      const auto value = WholeNumber(grid.TextMatrix(row, 0));
      if (value && *value >= station && (best == 0 || *value < bestStation)) {
        best = row;
        bestStation = *value;
      }
    }
    return best;
  }
};

TEST_F(ShortcutsTest, EveryKeyIsBoundOnceShownInItsMenuAndReachesItsCommand) {
  StartActive();
  frmMain& f = form();
  const struct {
    MenuItem* item;
    QKeySequence key;
  } bound[] = {
      {&f.mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
      {&f.mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {&f.mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {&f.mnuFileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {&f.mnuPrintSummary, QKeySequence(Qt::CTRL | Qt::Key_P)},
      {&f.mnuFileExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {&f.mnuEditGoToStation, QKeySequence(Qt::CTRL | Qt::Key_G)},
      {&f.mnuHelpContents, QKeySequence(Qt::Key_F1)},
      {&f.mnuDesignField, QKeySequence(Qt::Key_F5)},
  };
  for (const auto& entry : bound) {
    EXPECT_EQ(window().ActionOf(*entry.item)->shortcut(), entry.key) << entry.item->Caption.get();
  }
  // No key is bound twice, and every bound action sits in a menu, which
  // shows its key.
  std::map<QString, int> uses;
  for (QAction* action : window().findChildren<QAction*>()) {
    if (action->shortcut().isEmpty()) continue;
    ++uses[action->shortcut().toString()];
    EXPECT_FALSE(action->associatedObjects().isEmpty()) << action->text().toStdString();
  }
  for (const auto& [key, count] : uses)
    EXPECT_EQ(count, 1) << key.toStdString();

  // Each key reaches its command.
  openAnswers.push_back(std::nullopt);  // the dialog, cancelled
  Press(Qt::CTRL | Qt::Key_O);
  EXPECT_TRUE(openAnswers.empty());
  const size_t saves = saveRequests.size();
  Press(Qt::CTRL | Qt::Key_S);
  Press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  EXPECT_EQ(saveRequests.size(), saves + 2);
  Press(Qt::CTRL | Qt::Key_G);
  EXPECT_EQ(inputPrompts.size(), 1u);
  Press(Qt::Key_F1);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back().text, "The help File is missing.");
  Press(Qt::CTRL | Qt::Key_Q);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(ShortcutsTest, AltSOpensTheDesignMenuAndAltEStillTheEditMenu) {
  StartActive();
  EXPECT_EQ(form().mnuDesign.Caption.get(), "De&sign");
  const struct {
    Qt::Key key;
    MenuItem* menu;
  } cases[] = {{Qt::Key_S, &form().mnuDesign}, {Qt::Key_E, &form().mnuEdit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu->Caption.get());
    QTest::keyClick(&window(), c.key, Qt::AltModifier);
    QApplication::processEvents();
    QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, window().ActionOf(*c.menu)->menu());
    open->close();
    QApplication::processEvents();
  }
}

TEST_F(ShortcutsTest, F5RunsTheKindOnShowAndCtrlPPrintsRightAfterTheRun) {
  StartActive();
  // No kind yet: F5 is a planned design.
  EXPECT_EQ(window().ActionOf(form().mnuDesignField)->shortcut(), QKeySequence(Qt::Key_F5));
  openAnswers.push_back(CopyFixture("s100r09.CSD", "slope.CSD"));
  Press(Qt::CTRL | Qt::Key_O);
  ASSERT_EQ(form().ds.DesignType, kConstantSlope);
  EXPECT_EQ(window().ActionOf(form().mnuDesignConstSlope)->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_TRUE(window().ActionOf(form().mnuDesignField)->shortcut().isEmpty());
  ASSERT_FALSE(form().Grid2.Visible);

  // Nothing valid to print before the run; the File menu is never opened.
  Press(Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(printDialogs, 0);
  Press(Qt::Key_F5);
  ASSERT_TRUE(form().Grid2.Visible);
  EXPECT_EQ(form().Window.Caption.get(), "RERIVOZOV  Constant Slope Design");
  Press(Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(printDialogs, 1);
}

TEST_F(ShortcutsTest, GoToStationMovesTheCursorOfTheGridOnShow) {
  StartActive();
  openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
  Press(Qt::CTRL | Qt::Key_O);
  ASSERT_TRUE(form().Grid2.Visible);

  struct Case {
    const char* screen;
    Grid* grid;
  };
  for (Case c : {Case{"results", &form().Grid2}, Case{"survey", &form().Grid1}}) {
    SCOPED_TRACE(c.screen);
    if (c.grid == &form().Grid1) Choose(form().mnuWindowInfo);
    ASSERT_TRUE(c.grid->Visible);
    // Between two stations: the next one; the last station itself; a text
    // that is no number and a station beyond the last stay put with a message.
    double lastStation = 0;
    for (int row = 1; row < c.grid->Rows(); ++row) {
      if (auto value = WholeNumber(c.grid->TextMatrix(row, 0)))
        lastStation = std::max(lastStation, *value);
    }
    const double middle = lastStation / 2 + 0.5;
    for (double wanted : {middle, lastStation}) {
      inputAnswers.push_back(ShortestText(wanted));
      Press(Qt::CTRL | Qt::Key_G);
      EXPECT_EQ(c.grid->Row(), RowAtOrAfter(*c.grid, wanted)) << wanted;
      EXPECT_TRUE(c.grid->HasFocus);
    }
    const int before = c.grid->Row();
    const size_t shown = messages().size();
    for (const char* refused : {"abc", "99999999"}) {
      inputAnswers.push_back(refused);
      Press(Qt::CTRL | Qt::Key_G);
      EXPECT_EQ(c.grid->Row(), before) << refused;
    }
    EXPECT_EQ(messages().size(), shown + 2);
  }
}

}  // namespace
}  // namespace rz::test
