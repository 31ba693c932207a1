// Typing into the real window key by key: a survey typed into the survey
// grid, the messages its keys give, the information fields, and the examples
// of survey editing, the fields and the clipboard played on the real widgets.
#include <QLabel>
#include <QTest>

#include "DesktopFixture.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

// Sends keys to a widget as a user types them: each character as its key,
// '\n' as Enter and '\b' as Backspace.
void Keys(QWidget* widget, const std::string& keys) {
  for (char c : keys) {
    if (c == '\n') {
      QTest::keyClick(widget, Qt::Key_Return);
    } else if (c == '\b') {
      QTest::keyClick(widget, Qt::Key_Backspace);
    } else {
      QTest::keyClick(widget, c);
    }
  }
}

std::vector<std::string> Column(const Grid& grid, int col, int rows) {
  std::vector<std::string> texts;
  for (int row = 1; row <= rows; ++row)
    texts.push_back(grid.TextMatrix(row, col));
  return texts;
}

using Texts = std::vector<std::string>;

TEST_F(DesktopTest, SurveyTypedKeyByKeyIntoTheRealGrid) {
  qt::MainWindow& main = StartToInputScreen();
  Activate();
  const Grid& grid = form().Grid1;

  // Stations by Enter: row 1 is 0, each Enter adds the station interval.
  ClickCell(survey(), 1, 0);
  Keys(survey(), "\n\n\n\n");
  EXPECT_EQ(Column(grid, 0, 4), (Texts{"0", "100", "200", "300"}));
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_TRUE(messages().empty());

  // The fourth digit of 5281 passes one mile: refused, the cell emptied.
  Keys(survey(), "528");
  EXPECT_EQ(grid.TextMatrix(5, 0), "528");
  Keys(survey(), "1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, "Station Length");
  EXPECT_EQ(messages()[0].text, "Station length can not be greater than 5280 feet.");
  EXPECT_EQ(grid.TextMatrix(5, 0), "");

  // A station not beyond the one above is refused; the cursor stays on it.
  Keys(survey(), "250\n");
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].title, "RIDARAZ");
  EXPECT_EQ(messages()[1].text, "You must enter a value greater than 300");
  EXPECT_EQ(grid.TextMatrix(5, 0), "");
  EXPECT_EQ(grid.Row(), 5);
  Keys(survey(), "400\n");
  EXPECT_EQ(grid.TextMatrix(5, 0), "400");

  // "*" goes to the top of the next column; elevations, furrow lengths by
  // Enter's fill from above, spacing and pipe diameter on the first row.
  Keys(survey(), "*\n9.85\n9.7\n9.52\n9.4\n");
  EXPECT_EQ(Column(grid, 1, 5), (Texts{"10.00", "9.85", "9.70", "9.52", "9.40"}));
  Keys(survey(), "*600\n\n\n\n\n");
  EXPECT_EQ(Column(grid, 2, 5), (Texts{"600", "600", "600", "600", "600"}));
  Keys(survey(), "*2.5\n*12\n*");
  EXPECT_EQ(grid.TextMatrix(1, 3), "2.50");
  EXPECT_EQ(grid.TextMatrix(1, 4), "12.00");
  ASSERT_EQ(grid.Row(), 1);
  ASSERT_EQ(grid.Col(), 5);

  // Hole sizes by + and -: the first press writes the remembered size, each
  // further press steps it; a row below starts from the row above.
  Keys(survey(), "++++++++");
  EXPECT_EQ(grid.TextMatrix(1, 5), "5/16");
  QTest::keyClick(survey(), Qt::Key_Down);
  Keys(survey(), "+");
  EXPECT_EQ(grid.TextMatrix(2, 5), "3/8");
  QTest::keyClick(survey(), Qt::Key_Down);
  Keys(survey(), "+-");
  QTest::keyClick(survey(), Qt::Key_Down);
  Keys(survey(), "+");
  QTest::keyClick(survey(), Qt::Key_Down);
  Keys(survey(), "+");
  EXPECT_EQ(Column(grid, 5, 5), (Texts{"5/16", "3/8", "3/8", "7/16", "1/2"}));
  // Letters and the slash cannot be typed into a cell: a beep, nothing more.
  Keys(survey(), "a/");
  EXPECT_EQ(grid.TextMatrix(5, 5), "1/2");
  Keys(survey(), "*1\n*9\n");
  EXPECT_EQ(grid.TextMatrix(1, 6), "1");
  EXPECT_EQ(grid.TextMatrix(1, 7), "9");
  EXPECT_EQ(messages().size(), 2u);

  // The view shows the form's cells.
  for (int col = 0; col < 8; ++col)
    EXPECT_EQ(survey()->CellText(1, col).toStdString(), grid.TextMatrix(1, col));

  // The information fields, typed.
  QTest::mouseClick(main.BoxOf(form().txtInfo[kNameField]), Qt::LeftButton);
  QTest::keyClicks(main.BoxOf(form().txtInfo[kNameField]), "Smith North");
  QTest::keyClick(main.BoxOf(form().txtInfo[kNameField]), Qt::Key_Return);
  QTest::keyClick(main.BoxOf(form().txtInfo[kDateField]), Qt::Key_Return);  // the date stays
  QTest::keyClicks(main.BoxOf(form().txtInfo[kGpmField]), "450");
  EXPECT_EQ(form().txtInfo[kNameField].Text(), "Smith North");
  EXPECT_EQ(form().ds.TargetGpm, 450);

  // A planned design, then a new GPM: leaving the field runs the design again.
  Choose(form().mnuDesignField);
  ASSERT_TRUE(form().Grid2.Visible);
  EXPECT_EQ(form().frmDisplayLbl[kCalculatedGpm].Caption.get(), "450");
  qt::TextBoxWidget* gpm = main.BoxOf(form().txtInfo[kGpmField]);
  QTest::mouseClick(gpm, Qt::LeftButton);
  gpm->selectAll();
  QTest::keyClicks(gpm, "300");
  EXPECT_EQ(form().frmDisplayLbl[kCalculatedGpm].Caption.get(),
            "450");  // not yet: the user is still there
  QTest::keyClick(gpm, Qt::Key_Tab);
  EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 3}));
  EXPECT_EQ(form().frmDisplayLbl[kCalculatedGpm].Caption.get(), "300");
  EXPECT_EQ(main.LabelOf(form().frmDisplayLbl[kCalculatedGpm])->text(), "300");
  EXPECT_EQ(messages().size(), 2u);
}

// ---- the examples, played on the real widgets ---------------------------------

struct Step {
  enum Kind {
    SetCell,  // the program writes a survey cell (what the example starts from)
    Click,    // a click on a survey cell
    ShiftClick,
    Keys,   // keys typed to the widget that has the focus
    Chord,  // one key with modifiers, to the widget that has the focus
    Field,  // a click into an information field
    Open,   // File > Open of a design file with results
    Mark,   // remembers how often runs have let events run so far
  } kind;
  int row = 0, col = 0;
  std::string text = {};
  int key = 0;
  Qt::KeyboardModifiers modifiers = {};
};

Step MakeStep(Step::Kind kind, int row = 0, int col = 0, std::string text = {}) {
  Step step{kind};
  step.row = row;
  step.col = col;
  step.text = std::move(text);
  return step;
}
Step Set(int row, int col, std::string text) {
  return MakeStep(Step::SetCell, row, col, std::move(text));
}
Step ClickAt(int row, int col) {
  return MakeStep(Step::Click, row, col);
}
Step ShiftClickAt(int row, int col) {
  return MakeStep(Step::ShiftClick, row, col);
}
Step Type(std::string keys) {
  return MakeStep(Step::Keys, 0, 0, std::move(keys));
}
Step Press(int key, Qt::KeyboardModifiers modifiers = {}) {
  Step step = MakeStep(Step::Chord);
  step.key = key;
  step.modifiers = modifiers;
  return step;
}
Step InField(int index) {
  return MakeStep(Step::Field, 0, index);
}
Step OpenDesign(std::string fixture) {
  return MakeStep(Step::Open, 0, 0, std::move(fixture));
}
Step MarkRuns() {
  return MakeStep(Step::Mark);
}

struct Expect {
  enum Kind { Cell, Cursor, Message, NoMessage, TargetGpm, FieldText, ReRun, NoReRun } kind;
  int row = 0, col = 0;
  std::string text = {}, title = {};
};

Expect CellIs(int row, int col, std::string text) {
  return {Expect::Cell, row, col, std::move(text)};
}
Expect CursorAt(int row, int col) {
  return {Expect::Cursor, row, col};
}
Expect Said(std::string title, std::string text) {
  return {Expect::Message, 0, 0, std::move(text), std::move(title)};
}
Expect NoMessage() {
  return {Expect::NoMessage};
}
Expect GpmIs(int gpm) {
  return {Expect::TargetGpm, gpm};
}
Expect FieldHolds(int index, std::string text) {
  return {Expect::FieldText, index, 0, std::move(text)};
}
Expect ReRuns() {
  return {Expect::ReRun};
}
Expect RunsNothing() {
  return {Expect::NoReRun};
}

struct Example {
  const char* what;
  std::vector<Step> steps;
  std::vector<Expect> expected;
};

const Texts kRowFive = {"400", "9.40", "600", "2.50", "12.00", "1/2", "1", "9"};

std::vector<Step> WithRowFive(std::vector<Step> steps) {
  std::vector<Step> all;
  for (int col = 0; col < 8; ++col)
    all.push_back(Set(5, col, kRowFive[col]));
  all.insert(all.end(), steps.begin(), steps.end());
  return all;
}

std::vector<Expect> RowsLikeRowFive(std::initializer_list<int> rows) {
  std::vector<Expect> expected;
  for (int row : rows) {
    for (int col = 0; col < 8; ++col)
      expected.push_back(CellIs(row, col, kRowFive[col]));
  }
  return expected;
}

const Example kExamples[] = {
    {"Enter on an empty station after 400 gives 500",
     {Set(4, 0, "400"), ClickAt(5, 0), Type("\n")},
     {CellIs(5, 0, "500"), CursorAt(6, 0), NoMessage()}},
    {"5200 + 100 is refused",
     {Set(4, 0, "5200"), ClickAt(5, 0), Type("\n")},
     {CellIs(5, 0, ""),
      Said("Station Length", "Station length can not be greater than 5280 feet.")}},
    {"+ on the largest hole gives the smallest",
     {Set(3, 5, "3"), ClickAt(3, 2), Type("+")},
     {CellIs(3, 5, "0"), CursorAt(3, 2)}},
    {"- on no hole gives the largest",
     {ClickAt(1, 5), Type("++"), Set(3, 5, "0"), ClickAt(3, 2), Type("-")},
     {CellIs(1, 5, "1/32"), CellIs(3, 5, "3")}},
    {"leaving an elevation of 0.5 leaves .50",
     {ClickAt(2, 1), Type("0.5"), Press(Qt::Key_Down)},
     {CellIs(2, 1, ".50"), CursorAt(3, 1)}},
    {"Backspace on the first station restores it",
     {ClickAt(1, 0), Type("\b")},
     {CellIs(1, 0, "0"), Said("RIDARAZ", "First Crown Station must be Zero.")}},
    {"GPM 250.5 gives 250", {InField(2), Type("250.5")}, {GpmIs(250), FieldHolds(2, "250.5")}},
    {"a GPM beyond 16 bits is refused and the last figure kept",
     {InField(2), Type("40000")},
     {Said("RIDARAZ", "The GPM can not be greater than 32767."), GpmIs(4000),
      FieldHolds(2, "4000")}},
    {"Enter fills an empty pipe diameter as whole inches",
     {Set(4, 4, "7.5"), ClickAt(5, 4), Type("\n")},
     {CellIs(5, 4, "8.00"), CursorAt(6, 4)}},
    {"tabbing through GPM with results shown runs the design again",
     {OpenDesign("s100r01-results.PFD"), InField(2), MarkRuns(), Press(Qt::Key_Tab)},
     {ReRuns()}},
    {"tabbing through Name with results shown does not",
     {OpenDesign("s100r01-results.PFD"), InField(0), MarkRuns(), Press(Qt::Key_Tab)},
     {RunsNothing()}},
    {"Copy of row 5 pasted onto rows 10 to 12 fills all three",
     WithRowFive({ClickAt(5, 0), ShiftClickAt(5, 7), Press(Qt::Key_C, Qt::ControlModifier),
                  ClickAt(10, 0), ShiftClickAt(12, 7), Press(Qt::Key_V, Qt::ControlModifier)}),
     RowsLikeRowFive({10, 11, 12})},
    {"Insert Row on row 1 moves station 0 to row 2",
     {ClickAt(1, 3), Press(Qt::Key_I, Qt::ControlModifier)},
     {CellIs(2, 0, "0"), CellIs(2, 1, "10.00"), CellIs(1, 0, ""), CursorAt(1, 3)}},
};

class ExampleTest : public DesktopTest {
 protected:
  int marked = 0;

  QWidget* Focused() {
    QWidget* widget = QApplication::focusWidget();
    EXPECT_NE(widget, nullptr);
    return widget ? widget : survey();
  }

  void Play(const Step& step) {
    switch (step.kind) {
      case Step::SetCell:
        form().Grid1.SetTextMatrix(step.row, step.col, step.text);
        window().Sync();
        break;
      case Step::Click:
        ClickCell(survey(), step.row, step.col);
        break;
      case Step::ShiftClick:
        ClickCell(survey(), step.row, step.col, Qt::ShiftModifier);
        break;
      case Step::Keys:
        Keys(Focused(), step.text);
        break;
      case Step::Chord:
        QTest::keyClick(Focused(), Qt::Key(step.key), step.modifiers);
        break;
      case Step::Field:
        QTest::mouseClick(window().BoxOf(form().txtInfo[step.col]), Qt::LeftButton);
        break;
      case Step::Open:
        openAnswers.push_back(CopyFixture(step.text, step.text));
        Choose(form().mnuFileOpen);
        ASSERT_TRUE(form().Grid2.Visible);
        break;
      case Step::Mark:
        marked = program->platform().DoEventsCalls();
        break;
    }
  }

  void Check(const Expect& expect) {
    const Grid& grid = form().Grid1;
    switch (expect.kind) {
      case Expect::Cell:
        EXPECT_EQ(grid.TextMatrix(expect.row, expect.col), expect.text)
            << "cell " << expect.row << "," << expect.col;
        break;
      case Expect::Cursor:
        EXPECT_EQ(grid.Row(), expect.row);
        EXPECT_EQ(grid.Col(), expect.col);
        break;
      case Expect::Message:
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].title, expect.title);
        EXPECT_EQ(messages()[0].text, expect.text);
        break;
      case Expect::NoMessage:
        EXPECT_TRUE(messages().empty());
        break;
      case Expect::TargetGpm:
        EXPECT_EQ(form().ds.TargetGpm, expect.row);
        break;
      case Expect::FieldText:
        EXPECT_EQ(form().txtInfo[expect.row].Text(), expect.text);
        EXPECT_EQ(window().BoxOf(form().txtInfo[expect.row])->text().toStdString(), expect.text);
        break;
      case Expect::ReRun:
        EXPECT_GT(program->platform().DoEventsCalls(), marked);
        break;
      case Expect::NoReRun:
        EXPECT_EQ(program->platform().DoEventsCalls(), marked);
        break;
    }
  }
};

TEST_F(ExampleTest, ExamplesHoldWhenTypedIntoTheWindow) {
  for (const Example& example : kExamples) {
    SCOPED_TRACE(example.what);
    StartToInputScreen();
    Activate();
    for (const Step& step : example.steps)
      Play(step);
    for (const Expect& expect : example.expected)
      Check(expect);
    // The view shows what the form holds.
    for (const Expect& expect : example.expected) {
      if (expect.kind != Expect::Cell) continue;
      EXPECT_EQ(survey()->CellText(expect.row, expect.col).toStdString(), expect.text);
    }
    TearDown();
  }
}

}  // namespace
}  // namespace rz::test
