// Edit > Undo and Redo in the real window: a sequence of edits as a user
// makes them (typing in cells and fields, Cut, Paste, Paste from
// Spreadsheet, Insert and Delete Row, Import Survey, a design run's survey
// completion), each undone back to the start and redone to the end, the
// form compared cell by cell and field by field after every key.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <fstream>
#include <functional>

#include "DesktopFixture.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

// The survey (below its title row, which follows the screen on show), the
// information fields and the defaults boxes.
struct Input {
  // Cells are stored row by row from row 1, every column. Texts hold the information fields
  // followed by the defaults boxes. The defaulted == compares both vectors element by element.
  std::vector<std::string> cells, texts;
  bool operator==(const Input&) const = default;
};

Input Read(const frmMain& f) {
  Input in;
  for (int r = 1; r < f.Grid1.Rows(); ++r) {
    for (int c = 0; c < f.Grid1.Cols(); ++c)
      in.cells.push_back(f.Grid1.TextMatrix(r, c));
  }
  for (const TextBox& box : f.txtInfo)
    in.texts.push_back(box.Text());
  for (const TextBox& box : f.txtDefault)
    in.texts.push_back(box.Text());
  return in;
}

// The first differing cell or field, to say where two states part.
std::string FirstDifference(const Input& a, const Input& b) {
  // Cell index i maps to row i / kSurveyColumnCount + 1, because row 0 is skipped, and to column i
  // % kSurveyColumnCount. With 8 columns, index 17 is cell 3,1. Only the common length is
  // compared, so states that differ only in length report no difference.
  for (size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i) {
    if (a.cells[i] != b.cells[i])
      return "cell " + std::to_string(i / kSurveyColumnCount + 1) + "," +
             std::to_string(i % kSurveyColumnCount) + ": \"" + a.cells[i] + "\" against \"" +
             b.cells[i] + "\"";
  }
  for (size_t i = 0; i < a.texts.size() && i < b.texts.size(); ++i) {
    if (a.texts[i] != b.texts[i])
      return "field " + std::to_string(i) + ": \"" + a.texts[i] + "\" against \"" + b.texts[i] +
             "\"";
  }
  return "no difference";
}

class UndoRedoTest : public DesktopTest {
 protected:
  // Unlike the typing helper elsewhere, this one has no Backspace. It runs pending events after
  // the whole string, so queued handlers finish before the form is read.
  void Keys(QWidget* widget, const std::string& keys) {
    for (char c : keys) {
      if (c == '\n') {
        QTest::keyClick(widget, Qt::Key_Return);
      } else {
        QTest::keyClick(widget, c);
      }
    }
    QApplication::processEvents();
  }
  // The modifier defaults to Control, so Key(w, Qt::Key_Z) is Ctrl+Z.
  void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(widget, key, modifiers);
    QApplication::processEvents();
  }
  void Select(int top, int left, int bottom, int right) {
    ClickCell(survey(), top, left);
    ClickCell(survey(), bottom, right, Qt::ShiftModifier);
  }
};

TEST_F(UndoRedoTest, EveryStepUndoneToTheStartAndRedoneToTheEnd) {
  StartToInputScreen();
  Activate();
  // These two fields are set directly and synced before any state is read, so they belong to the
  // starting state and are not an undoable step.
  form().txtInfo[kTargetHeadField].SetText("2");
  form().txtInfo[kReadingModeField].SetText("E");
  window().Sync();
  const std::string survey = folder / "survey.csv";
  // Four rows for stations 0 to 300, with empty cells and CRLF line ends, for Import Survey to
  // read.
  std::ofstream(survey) << "0,10.00,,,8,,,10\r\n100,,800,5,,3/4,1,\r\n200,9.9,800,,,3/4,,\r\n"
                           "300,9.80,800,,,3/4,,\r\n";
  qt::TextBoxWidget* name = window().BoxOf(form().txtInfo[kNameField]);
  qt::TextBoxWidget* gpm = window().BoxOf(form().txtInfo[kGpmField]);

  struct Step {
    const char* name;
    std::function<void()> make;
  };
  const Step steps[] = {
      {"Import Survey",
       [&] {
         openAnswers.push_back(survey);
         Choose(form().mnuImportSurvey);
       }},
      {"station typed",
       [&] {
         // this->survey() is needed because the local string named survey hides the fixture's
         // method inside these lambdas.
         ClickCell(this->survey(), 5, kStationCol);
         Keys(this->survey(), "400\n");
       }},
      {"elevation typed",
       [&] {
         ClickCell(this->survey(), 5, kElevationCol);
         Keys(this->survey(), "9.7\n");
       }},
      {"Cut",
       [&] {
         Select(5, kStationCol, 5, kElevationCol);
         Key(this->survey(), Qt::Key_X);
       }},
      {"Paste",
       [&] {
         ClickCell(this->survey(), 5, kStationCol);
         Key(this->survey(), Qt::Key_V);
       }},
      {"Paste from Spreadsheet",
       [&] {
         QApplication::clipboard()->setText("500\t9.6\r\n600\t9.5\r\n");
         ClickCell(this->survey(), 6, kStationCol);
         Key(this->survey(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
       }},
      {"Insert Row",
       [&] {
         ClickCell(this->survey(), 3, kStationCol);
         Key(this->survey(), Qt::Key_I);
       }},
      {"Delete Row",
       [&] {
         ClickCell(this->survey(), 3, kStationCol);
         Key(this->survey(), Qt::Key_D);
       }},
      {"name typed",
       [&] {
         QTest::mouseClick(name, Qt::LeftButton);
         Keys(name, "North");
       }},
      {"GPM typed",
       [&] {
         QTest::mouseClick(gpm, Qt::LeftButton);
         gpm->selectAll();
         Keys(gpm, "300");
       }},
      {"a run's survey completion",
       [&] {
         // F5 goes to the window and starts a design run. The assertion shows the run succeeded
         // through the visible results grid, and prints the last message if it did not.
         Key(&window(), Qt::Key_F5, Qt::NoModifier);
         ASSERT_TRUE(form().Grid2.Visible) << (messages().empty() ? "" : messages().back().text);
       }},
  };

  // states[0] is the start, and states[k] is the form after k steps.
  std::vector<Input> states{Read(form())};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.make();
    states.push_back(Read(form()));
    // A step that changed nothing would leave two equal neighbouring states, so undo could not be
    // checked against it.
    ASSERT_NE(states.back(), states[states.size() - 2]) << "the step changed nothing";
  }

  // The first undo leaves the results as they were and shows the input screen.
  std::vector<std::string> results;
  // The results column is kept before undoing, so the later check shows that undo restores input
  // only and leaves the results intact.
  for (int r = 0; r < form().Grid2.Rows(); ++r)
    results.push_back(form().Grid2.TextMatrix(r, kResultsHeadCol));
  // After each undo the form must equal the state before that step, and the input screen must be
  // shown again.
  for (size_t i = states.size() - 1; i > 0; --i) {
    SCOPED_TRACE(steps[i - 1].name);
    Key(&window(), Qt::Key_Z);
    EXPECT_FALSE(form().Grid2.Visible);
    ASSERT_EQ(Read(form()), states[i - 1]) << FirstDifference(Read(form()), states[i - 1]);
  }
  for (int r = 0; r < form().Grid2.Rows(); ++r)
    ASSERT_EQ(form().Grid2.TextMatrix(r, kResultsHeadCol), results[r]);
  EXPECT_FALSE(window().ActionOf(form().mnuEditUndo)->isEnabled());

  // Redone by both keys, to the end.
  for (size_t i = 1; i < states.size(); ++i) {
    SCOPED_TRACE(steps[i - 1].name);
    // Redo alternates between Ctrl+Y and Ctrl+Shift+Z, so both keys are exercised along the way.
    if (i % 2 == 0) {
      Key(&window(), Qt::Key_Y);
    } else {
      Key(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    ASSERT_EQ(Read(form()), states[i]) << FirstDifference(Read(form()), states[i]);
  }
  EXPECT_FALSE(window().ActionOf(form().mnuEditRedo)->isEnabled());

  // New empties the history.
  Choose(form().mnuFileNew);
  EXPECT_FALSE(window().ActionOf(form().mnuEditUndo)->isEnabled());
}

// The first Ctrl+Z in the box gives back its empty text while the grid keeps 150. The second
// undoes the station typed before it.
TEST_F(UndoRedoTest, CtrlZInATextBoxGivesBackItsTextThenUndoesTheStepsBefore) {
  StartToInputScreen();
  Activate();
  ClickCell(survey(), 2, kStationCol);
  Keys(survey(), "150\n");
  qt::TextBoxWidget* location = window().BoxOf(form().txtInfo[kLocationField]);
  QTest::mouseClick(location, Qt::LeftButton);
  Keys(location, "Home");
  ASSERT_EQ(form().txtInfo[kLocationField].Text(), "Home");
  Key(location, Qt::Key_Z);
  EXPECT_EQ(form().txtInfo[kLocationField].Text(), "");
  EXPECT_EQ(location->text(), "");
  EXPECT_EQ(form().Grid1.TextMatrix(2, kStationCol), "150");
  Key(location, Qt::Key_Z);
  EXPECT_EQ(form().Grid1.TextMatrix(2, kStationCol), "");
}

// The star after the title marks changes since the save. It follows where undo stands in the
// history relative to the saved state.
TEST_F(UndoRedoTest, UndoingBackToTheSavedDesignClearsTheStar) {
  StartToInputScreen();
  Activate();
  ClickCell(survey(), 2, kStationCol);
  Keys(survey(), "150\n");
  saveAnswers.push_back(folder / "north.PFD");
  Choose(form().mnuFileSaveAs);
  const QString saved = window().windowTitle();
  ASSERT_FALSE(saved.endsWith("*")) << saved.toStdString();

  ClickCell(survey(), 3, kStationCol);
  Keys(survey(), "300\n");
  EXPECT_EQ(window().windowTitle(), saved + "*");
  Key(survey(), Qt::Key_Z);
  EXPECT_EQ(window().windowTitle(), saved);
  Key(survey(), Qt::Key_Y);
  EXPECT_EQ(window().windowTitle(), saved + "*");
  // Undone past the save: changed again.
  Key(survey(), Qt::Key_Z);
  // Two undos go one step below the saved state, so the form differs from the file again and the
  // star returns.
  Key(survey(), Qt::Key_Z);
  EXPECT_EQ(window().windowTitle(), saved + "*");
}

}  // namespace
}  // namespace rz::test
