// The grids' cursor keys and mouse in the real window: moves and selections
// through the form, scrolling, the results grid's acres and hole-equivalent
// box, and the defaults panel's keys.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "DesktopFixture.h"
#include "desktop/TextBoxWidget.h"
#include "engine/Numbers.h"

namespace rz::test {
namespace {

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(widget, key, modifiers);
}

// Whether the view shows the grid's current cell whole.
bool CursorShown(qt::GridView* view) {
  const QRect cell = view->CellRect(view->grid().Row(), view->grid().Col());
  return cell.isValid() && view->viewport()->rect().contains(cell);
}

TEST_F(DesktopTest, SurveyGridKeysMoveTheCursorAndTheSelectionThroughTheForm) {
  qt::MainWindow& main = StartToInputScreen();
  Activate();
  Grid& grid = form().Grid1;
  qt::GridView* view = survey();
  ClickCell(view, 3, 2);

  // Shift with the arrows stretches the selection; the cursor stays.
  Press(view, Qt::Key_Down, Qt::ShiftModifier);
  Press(view, Qt::Key_Down, Qt::ShiftModifier);
  Press(view, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.RowSel(), 5);
  EXPECT_EQ(grid.ColSel(), 3);
  EXPECT_TRUE(view->IsSelected(5, 3));
  EXPECT_FALSE(view->IsSelected(3, 2));  // the cursor is painted as the cursor
  // Shift+click stretches it too.
  ClickCell(view, 7, 4, Qt::ShiftModifier);
  EXPECT_EQ(grid.SelBottomRow(), 7);
  EXPECT_EQ(grid.SelRightCol(), 4);
  EXPECT_EQ(grid.Row(), 3);

  // Home and End: the first and last column; with Ctrl the first row and
  // the last row holding text.
  Press(view, Qt::Key_End);
  EXPECT_EQ(grid.Col(), 7);
  EXPECT_EQ(grid.RowSel(), 3);  // a plain move ends the selection
  Press(view, Qt::Key_Home);
  EXPECT_EQ(grid.Col(), 0);
  grid.SetTextMatrix(12, 3, "2.50");
  Press(view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid.Row(), 12);
  Press(view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(grid.Row(), 1);
  // Never onto the titles.
  Press(view, Qt::Key_Up);
  EXPECT_EQ(grid.Row(), 1);
  QTest::mouseClick(view, Qt::LeftButton, {},
                    view->TitleRect(2).topLeft() + QPoint(5, view->TitleHeight() / 2));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 0);

  // Tab walks the cells of a row and on to the next row, reformatting the
  // cell it leaves; Shift+Tab walks back, and past the first cell leaves the
  // grid.
  ClickCell(view, 4, 6);
  QTest::keyClicks(view, "7");
  Press(view, Qt::Key_Tab);
  EXPECT_EQ(grid.Col(), 7);
  Press(view, Qt::Key_Tab);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_EQ(grid.TextMatrix(4, 6), "7");
  Press(view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.Col(), 7);
  ClickCell(view, 1, 0);
  Press(view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_FALSE(view->hasFocus());
  EXPECT_NE(form().Window.Focus.get().kind, FocusTarget::Kind::Grid1);
  EXPECT_EQ(grid.Row(), 1);

  // PageDown moves the cursor a page on and scrolls the view with it; the
  // form knows the first row shown.
  ClickCell(view, 1, 1);
  Press(view, Qt::Key_PageDown);
  EXPECT_EQ(grid.Row(), 1 + view->RowsPerPage());
  EXPECT_GT(view->FirstShownRow(), 1);
  EXPECT_EQ(grid.TopRow(), view->FirstShownRow());
  EXPECT_TRUE(CursorShown(view));
  Press(view, Qt::Key_PageUp);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(view->FirstShownRow(), 1);

  // Enter past the last row shown scrolls the view to keep the cursor in it.
  for (int i = 0; i < view->RowsPerPage() + 5; ++i)
    Press(view, Qt::Key_Return);
  EXPECT_TRUE(CursorShown(view));
  EXPECT_EQ(grid.TopRow(), view->FirstShownRow());

  // Scrolled with the wheel or the scroll bar, Enter in the reading-mode
  // field still brings the survey back to its first row.
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  EXPECT_EQ(grid.TopRow(), view->FirstShownRow());
  qt::TextBoxWidget* mode = main.BoxOf(form().txtInfo[kReadingModeField]);
  QTest::mouseClick(mode, Qt::LeftButton);
  Press(mode, Qt::Key_Return);
  EXPECT_TRUE(view->hasFocus());
  EXPECT_EQ(view->FirstShownRow(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_TRUE(messages().empty());
}

class ResultsMouseTest : public DesktopTest {
 protected:
  QPoint At(int row) { return CellCentre(results(), row, 0); }
  QString Acres() { return window().LabelOf(form().lblAcresTotal)->text(); }
  QString TotalAlone() {
    return QString::fromStdString("Total Acres = " + FormatPattern(form().ds.TotalAcres, "###0.0"));
  }
  // Drags over rows with the left button.
  void Drag(int from, int to) {
    QWidget* viewport = results()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, At(from));
    QTest::mouseMove(viewport, At(to));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, At(to));
  }
};

TEST_F(ResultsMouseTest, DraggingShowsAcresAndRigidPipeShowsTheHoleEquivalent) {
  StartToInputScreen();
  Activate();
  openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
  Choose(form().mnuFileOpen);
  ASSERT_TRUE(results()->isVisible());
  ASSERT_EQ(form().ds.PipeType, "L");
  QWidget* viewport = results()->viewport();

  // Rows 5 to 9 selected by a drag, either way.
  Drag(5, 9);
  EXPECT_EQ(form().Grid2.SelTopRow(), 5);
  EXPECT_EQ(form().Grid2.SelBottomRow(), 9);
  const QString selected = Acres();
  EXPECT_TRUE(selected.startsWith(TotalAlone() + "   Acres Selected = ")) << selected.toStdString();
  EXPECT_TRUE(selected.contains("  Percent = "));
  Drag(9, 5);
  EXPECT_EQ(Acres(), selected);
  // A move with no button held shows the total alone; so does a selection
  // changed by the keys.
  QTest::mouseMove(viewport, At(12));
  EXPECT_EQ(Acres(), TotalAlone());
  Drag(5, 9);
  Press(results(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form().Grid2.RowSel(), 10);
  EXPECT_EQ(Acres(), TotalAlone());

  // Dragged past the bottom of the view, the view scrolls a row at a time
  // and the selection follows.
  QTest::mousePress(viewport, Qt::LeftButton, {}, At(5));
  const int firstShown = results()->FirstShownRow();
  const int lastShown = firstShown + results()->RowsPerPage() - 1;
  QTest::mouseMove(viewport, QPoint(At(5).x(), viewport->height() + 10));
  QTest::qWait(300);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(At(5).x(), viewport->height() + 10));
  EXPECT_GT(results()->FirstShownRow(), firstShown);
  EXPECT_GT(form().Grid2.RowSel(), lastShown);
  EXPECT_EQ(form().Grid2.Row(), 5);
  EXPECT_EQ(form().Grid2.TopRow(), results()->FirstShownRow());

  // Layflat tubing: no hole-equivalent box.
  QTest::mousePress(viewport, Qt::LeftButton, {}, At(3));
  EXPECT_FALSE(form().frameHoleEquiv.Visible);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, At(3));

  // Rigid pipe: the box shows while the left button is held, follows the
  // pointer and the row under it, and goes when the button is released.
  Choose(form().mnuRigidPipe);
  ASSERT_TRUE(results()->isVisible());
  QWidget* box = window().WidgetOf(form().frameHoleEquiv);
  QLabel* text = window().LabelOf(form().lblHoleEquiv);
  QTest::mousePress(viewport, Qt::LeftButton, {}, At(3));
  EXPECT_TRUE(box->isVisible());
  const std::string opening = form().Grid2.TextMatrix(3, kResultsHoleSizeCol);
  EXPECT_EQ(text->text().toStdString().rfind(
                opening + " Gate opening of a Rectangular hole is equal to ", 0),
            0u)
      << text->text().toStdString();
  EXPECT_TRUE(text->text().endsWith(" in. Diameter Layflat hole"));
  QTest::mouseMove(viewport, At(8));
  const QPoint inGrid = results()->TwipsAt(At(8), window().Scale());
  EXPECT_EQ(form().frameHoleEquiv.Placement.get().Top, inGrid.y() + 1460);
  EXPECT_EQ(form().frameHoleEquiv.Placement.get().Left, 1680);
  EXPECT_EQ(form().Grid2.RowSel(), 8);
  EXPECT_EQ(text->text().toStdString().rfind(form().Grid2.TextMatrix(8, kResultsHoleSizeCol), 0),
            0u);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, At(8));
  EXPECT_FALSE(box->isVisible());
  // The right button never shows it.
  QTest::mousePress(viewport, Qt::RightButton, {}, At(3));
  EXPECT_FALSE(box->isVisible());
  QTest::mouseRelease(viewport, Qt::RightButton, {}, At(3));

  // On the summary table the acreage line is left alone.
  QTest::mouseClick(window().ButtonOf(form().cmdDesignToggle), Qt::LeftButton);
  ASSERT_EQ(form().cmdDesignToggle.Caption.get(), "Summary");
  const QString before = Acres();
  Drag(2, 4);
  QTest::mouseMove(viewport, At(6));
  EXPECT_EQ(Acres(), before);
  EXPECT_TRUE(messages().empty());
}

TEST_F(DesktopTest, DefaultsPanelKeysAndItsExitByAccessKey) {
  qt::MainWindow& main = StartToInputScreen();
  Activate();
  Choose(form().mnuDefaults);
  ASSERT_TRUE(main.WidgetOf(form().Frame1)->isVisible());

  // The hole-size box is stepped with + and -, and takes no other typing.
  qt::TextBoxWidget* holes = main.BoxOf(form().txtDefault[kHoleSizeBox]);
  EXPECT_EQ(holes->toolTip(), "Use the plus or minus key to change hole sizes");
  QTest::mouseClick(holes, Qt::LeftButton);
  QTest::keyClicks(holes, "++");
  EXPECT_EQ(holes->text(), "1/16");
  QTest::keyClicks(holes, "-");
  EXPECT_EQ(holes->text(), "1/32");
  QTest::keyClicks(holes, "a7");
  holes->selectAll();
  Press(holes, Qt::Key_Delete);
  Press(holes, Qt::Key_Backspace);
  Press(holes, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(holes->text(), "1/32");
  EXPECT_EQ(form().txtDefault[kHoleSizeBox].Text(), "1/32");
  // Ctrl+Z and Ctrl+Y are the program's Undo and Redo: the last step back and again.
  Press(holes, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(holes->text(), "1/16");
  Press(holes, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form().txtDefault[kHoleSizeBox].Text(), "1/32");

  // Up from the first box goes round to the last; Enter in the last to the
  // first.
  QTest::mouseClick(main.BoxOf(form().txtDefault[kStationIntervalBox]), Qt::LeftButton);
  Press(main.BoxOf(form().txtDefault[kStationIntervalBox]), Qt::Key_Up);
  EXPECT_TRUE(main.BoxOf(form().txtDefault[kGateSizeBox])->hasFocus());
  Press(main.BoxOf(form().txtDefault[kGateSizeBox]), Qt::Key_Return);
  EXPECT_TRUE(main.BoxOf(form().txtDefault[kStationIntervalBox])->hasFocus());
  EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtDefault, 0}));

  // Box 9 holding x: Exit by its access key checks the box first, so the
  // file never holds it.
  qt::TextBoxWidget* mode = main.BoxOf(form().txtDefault[kReadingModeBox]);
  QTest::mouseClick(mode, Qt::LeftButton);
  mode->selectAll();
  QTest::keyClicks(mode, "x");
  EXPECT_EQ(mode->text(), "X");
  Press(mode, Qt::Key_E, Qt::AltModifier);
  EXPECT_FALSE(main.WidgetOf(form().Frame1)->isVisible());
  EXPECT_EQ(form().txtDefault[kReadingModeBox].Text(), "E");
  const std::string written = ReadBytes(programFolder + "/Default.VEL");
  EXPECT_NE(written.find("\r\n1/32\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\nE\r\n"), std::string::npos);
  EXPECT_EQ(written.find("\r\nX\r\n"), std::string::npos);
  // Closed on the input screen: the focus goes to the Name field.
  EXPECT_TRUE(main.BoxOf(form().txtInfo[kNameField])->hasFocus());
  EXPECT_TRUE(messages().empty());
}

TEST_F(DesktopTest, TheFormFollowsTheFocusTheProgramPassesOn) {
  qt::MainWindow& main = StartToInputScreen();
  Activate();
  openAnswers.push_back(CopyFixture("s100r01.PFD", "field.PFD"));
  Choose(form().mnuFileOpen);
  Choose(form().mnuWindowInfo);
  ClickCell(survey(), 2, 1);
  ASSERT_EQ(form().Window.Focus.get().kind, FocusTarget::Kind::Grid1);

  // The design hides the survey grid, which had the focus: the form learns
  // where Qt passed it on, and nothing runs for it.
  Choose(form().mnuDesignField);
  ASSERT_TRUE(form().Grid2.Visible);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_NE(focused, survey());
  const FocusTarget target = form().Window.Focus;
  EXPECT_NE(target.kind, FocusTarget::Kind::Grid1);
  if (target.kind == FocusTarget::Kind::TxtInfo) {
    EXPECT_EQ(focused, main.BoxOf(form().txtInfo[target.index]));
  } else if (target.kind == FocusTarget::Kind::Grid2) {
    EXPECT_EQ(focused, results());
  }
}

}  // namespace
}  // namespace rz::test
