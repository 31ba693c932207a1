// The desktop program's start-up, its command line, the window placement it
// keeps and the message boxes of its shell commands, driven through the real
// splash, window and menu actions.
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include "DesktopFixture.h"
#include "desktop/GridView.h"
#include "desktop/HelpWindow.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

using qt::DesktopCommandLine;

// Start() leaves the program at its splash alone. A key press on the splash builds the main window
// and shows it maximised.
TEST_F(DesktopTest, SplashGoesWithAnyKeyOrAClickOnItsContent) {
  Start();
  ASSERT_NE(program->Splash(), nullptr);
  EXPECT_EQ(program->Main(), nullptr);  // nothing else is loaded yet
  auto* version = program->Splash()->findChild<QLabel*>("lblVersion");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "Version 1.1.1");
  EXPECT_EQ(program->Splash()->findChild<QLabel*>("lblProductName")->text(), "RIDARAZ");

  // F7 stands for any key here; the splash treats every key alike.
  QTest::keyClick(program->Splash(), Qt::Key_F7);
  ASSERT_NE(program->Main(), nullptr);
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(window().isMaximized());
  EXPECT_EQ(window().windowTitle(), "RIDARAZ   RERIVOZOV             Input Screen");
  // Splash() turns null only once pending events have run, so this check waits for processEvents.
  QApplication::processEvents();
  EXPECT_EQ(program->Splash(), nullptr);

  // A click on a picture dismisses a new splash as well.
  TearDown();
  // TearDown followed by Start gives a fresh program and a new splash within the same test, so the
  // click path starts from the same state as the key path.
  Start();
  QTest::mouseClick(program->Splash()->findChild<QLabel*>("Image2"), Qt::LeftButton);
  ASSERT_NE(program->Main(), nullptr);
  // The input screen after start-up: the first survey row and the focus on Name.
  EXPECT_EQ(form().Grid1.TextMatrix(1, kStationCol), "0");
  EXPECT_EQ(form().Grid1.TextMatrix(1, kElevationCol), "10.00");
  EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 0}));
  // Straight after start-up, the Window menu's info item is disabled and the layflat pipe option
  // is checked.
  EXPECT_FALSE(window().ActionOf(form().mnuWindowInfo)->isEnabled());
  EXPECT_TRUE(window().ActionOf(form().mnuLayflatPipe)->isChecked());
}

// The parser takes the arguments after the program name. None means Run with no file, one bare
// name is the file to open, and --version asks for the version line. Two files, an unknown option
// with its value, or a single empty string each give UsageError; wrong[0] names the failing case.
TEST_F(DesktopTest, CommandLineOfTheWindowProgram) {
  using Action = DesktopCommandLine::Action;
  EXPECT_EQ(qt::ParseDesktopCommandLine({}).action, Action::Run);
  EXPECT_FALSE(qt::ParseDesktopCommandLine({}).file);
  EXPECT_EQ(qt::ParseDesktopCommandLine({"a.PFD"}).file, "a.PFD");
  EXPECT_EQ(qt::ParseDesktopCommandLine({"--version"}).action, Action::Version);
  EXPECT_EQ(qt::DesktopVersionLine(), "ridaraz 1.1.1");
  for (const std::vector<std::string>& wrong :
       std::vector<std::vector<std::string>>{{"a.PFD", "b.PFD"}, {"--kind", "1"}, {""}}) {
    EXPECT_EQ(qt::ParseDesktopCommandLine(wrong).action, Action::UsageError) << wrong[0];
  }
}

// NameFilters splits the bar-separated text into description and pattern pairs and keeps the
// description. A description that already holds its pattern in parentheses stays as it is, spaces
// around a bar are dropped, and one without it gains " (pattern)". For example, "Designs|*.PFD"
// becomes "Designs (*.PFD)".
TEST_F(DesktopTest, DialogFiltersBecomeQtNameFilters) {
  const QStringList open = qt::NameFilters(
      "Planned Design (*.PFD)|*.PFD|Constant Slope (*.CSD)|*.CSD|Dual Slope Crown (*.DSD)|*.DSD|"
      "Computer Selected Holes (*.CSH)|*.CSH|Existing Field Design (*.XFD)|*.XFD|"
      "All file types (*.*) | *.*");
  EXPECT_EQ(open, (QStringList{"Planned Design (*.PFD)", "Constant Slope (*.CSD)",
                               "Dual Slope Crown (*.DSD)", "Computer Selected Holes (*.CSH)",
                               "Existing Field Design (*.XFD)", "All file types (*.*)"}));
  EXPECT_EQ(qt::NameFilters("Dual Slope Crown(*.DSD)|*.DSD"),
            QStringList{"Dual Slope Crown(*.DSD)"});
  EXPECT_EQ(qt::NameFilters("Designs|*.PFD"), QStringList{"Designs (*.PFD)"});
}

// CopyFixture copies a stored design into the test folder under a new name and returns its full
// path. StartToInputScreen hands that path to the program as its file argument.
TEST_F(DesktopTest, FileNamedOnTheCommandLineOpensAsFileOpenWould) {
  const std::string file = CopyFixture("s100r17-results.DSD", "field.DSD");
  qt::MainWindow& main = StartToInputScreen(file);
  EXPECT_EQ(main.windowTitle(), "RIDARAZ   RERIVOZOV  Dual Slope Design - field.DSD");
  EXPECT_TRUE(main.GridOf(form().Grid2)->isVisible());
  EXPECT_FALSE(main.GridOf(form().Grid1)->isVisible());
  EXPECT_TRUE(main.ActionOf(form().mnuDesignDualSlope)->isChecked());
  EXPECT_EQ(form().ds.FileTitle, file);  // the full path, as the open dialog gives it
  EXPECT_TRUE(messages().empty());

  // A file that cannot be read: File > Open's message, and the window stays usable.
  TearDown();
  // This file is never created, so opening it fails. The message's text, error number included,
  // must match what File > Open gives.
  qt::MainWindow& again = StartToInputScreen(folder / "missing.PFD");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, "RIDARAZ");
  EXPECT_EQ(messages()[0].text, "Error opening file!,   Error number 53");
  EXPECT_TRUE(again.ActionOf(form().mnuDesignField)->isEnabled());
  EXPECT_TRUE(again.GridOf(form().Grid1)->isVisible());
}

// Reads one value from the Settings group as text, so numbers are compared as strings; a key that
// is absent reads as an empty string.
QString Setting(const char* key) {
  QSettings settings("RIDARAZ", "RIDARAZ");
  settings.beginGroup("Settings");
  return settings.value(key).toString();
}

// Stores all four placement keys as strings, which lets a case store a value that is not a number
// at all.
void StorePlacement(const char* left, const char* top, const char* width, const char* height) {
  QSettings settings("RIDARAZ", "RIDARAZ");
  settings.beginGroup("Settings");
  settings.setValue("MainLeft", left);
  settings.setValue("MainTop", top);
  settings.setValue("MainWidth", width);
  settings.setValue("MainHeight", height);
}

// Each TearDown ends the program, so the next start reads the settings anew. Stored values are in
// twips, and Scale().Rect turns them into the window's pixel rectangle.
TEST_F(DesktopTest, PlacementIsRestoredFromTheSettingsAndStoredOnClosing) {
  // First start: no settings, the default placement (1000, 1000, 6500, 6500 twips).
  qt::MainWindow& first = StartToInputScreen();
  // RestoredGeometry is the normal placement behind the maximised window, the one that is read
  // from and written to the settings.
  EXPECT_EQ(first.RestoredGeometry(), first.Scale().Rect(Place{1000, 1000, 6500, 6500}));
  Choose(form().mnuFileExit);
  EXPECT_FALSE(first.isVisible());
  EXPECT_EQ(Setting("MainLeft"), "1000");
  EXPECT_EQ(Setting("MainHeight"), "6500");
  TearDown();

  StorePlacement("1500", "1200", "7500", "6000");
  qt::MainWindow& stored = StartToInputScreen();
  EXPECT_EQ(stored.RestoredGeometry(), stored.Scale().Rect(Place{1500, 1200, 7500, 6000}));
  EXPECT_TRUE(stored.isMaximized());
  stored.close();
  EXPECT_EQ(Setting("MainLeft"), "1500");
  EXPECT_EQ(Setting("MainTop"), "1200");
  EXPECT_EQ(Setting("MainWidth"), "7500");
  EXPECT_EQ(Setting("MainHeight"), "6000");
  TearDown();

  // A value that is not a number falls back alone; a placement off every
  // screen falls back as a whole.
  struct Case {
    const char* left;
    const char* top;
    Place expected;
  };
  for (const Case& c : {Case{"left", "1200", {1000, 1200, 7500, 6000}},
                        Case{"9000000", "1200", {1000, 1000, 6500, 6500}},
                        Case{"1500", "-900000", {1000, 1000, 6500, 6500}}}) {
    StorePlacement(c.left, c.top, "7500", "6000");
    qt::MainWindow& fallback = StartToInputScreen();
    EXPECT_EQ(fallback.RestoredGeometry(), fallback.Scale().Rect(c.expected))
        << c.left << " " << c.top;
    TearDown();
  }

  // Closed while minimised: nothing is stored.
  StorePlacement("1500", "1200", "7500", "6000");
  qt::MainWindow& minimised = StartToInputScreen();
  minimised.showMinimized();
  QApplication::processEvents();
  // If closing stored anything, this resize while minimised would change the stored width; the
  // unchanged 1500 and 7500 show nothing was written.
  minimised.resize(300, 300);
  minimised.close();
  EXPECT_EQ(Setting("MainLeft"), "1500");
  EXPECT_EQ(Setting("MainWidth"), "7500");
}

// messages() lists each message box in the order shown, with its title, text and buttons.
TEST_F(DesktopTest, MessageBoxesShowTheirExactTexts) {
  StartToInputScreen();
  Choose(form().mnuHelpAbout);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, "RIDARAZ");
  EXPECT_EQ(messages()[0].text,
            "           Version 1.1.1\n        Revised July 2001\nWritten by Verodizoz for "
            "RERIVOZOV");
  EXPECT_EQ(messages()[0].buttons, MsgButtons::Ok);

  // No help document beside the program.
  Choose(form().mnuHelpContents);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, "The help File is missing.");

  // With it, Help > Contents opens the help window on it.
  std::filesystem::copy_file(RIDARAZ_HELP_DOCUMENT, programFolder + "/RIDARAZHELP.html");
  Choose(form().mnuHelpContents);
  // The count staying at two shows that no new box appeared once the document exists.
  EXPECT_EQ(messages().size(), 2u);
  ASSERT_NE(program->platform().Help(), nullptr);
  EXPECT_TRUE(program->platform().Help()->isVisible());
  EXPECT_TRUE(program->platform().Help()->Browser()->toPlainText().contains(
      "The five designs, and when to use each"));
}

// The File menu sets its print items in its aboutToShow handler, so the test emits that signal
// itself rather than opening the menu. With no design loaded, Print Summary stays disabled.
TEST_F(DesktopTest, FileMenuEnablesThePrintItemsWhenItOpens) {
  qt::MainWindow& main = StartToInputScreen();
  QMenu* file = main.ActionOf(form().mnuFile)->menu();
  ASSERT_NE(file, nullptr);
  QAction* printSummary = main.ActionOf(form().mnuPrintSummary);
  emit file->aboutToShow();
  EXPECT_FALSE(printSummary->isEnabled());

  // openAnswers queues the path that the next open dialog returns.
  openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
  Choose(form().mnuFileOpen);
  emit file->aboutToShow();
  EXPECT_TRUE(printSummary->isEnabled());
  EXPECT_TRUE(main.ActionOf(form().mnuPrtHoleSummary)->isEnabled());
}

TEST_F(DesktopTest, ClickingASurveyCellMovesTheCursorThroughTheForm) {
  qt::MainWindow& main = StartToInputScreen();
  qt::GridView* survey = main.GridOf(form().Grid1);
  // Sync copies the form's cells into the view. The unformatted "10.5" shows that a program write
  // does not reformat the cell.
  form().Grid1.SetTextMatrix(1, kElevationCol, "10.5");  // left as typed
  main.Sync();
  // Cell (3, 3) lies in the hole spacing column, as the column assertion below confirms.
  const QRect cell = survey->CellRect(3, 3);
  // Mouse events on a grid go to its viewport, at a point inside the cell.
  QTest::mouseClick(survey->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form().Grid1.Row(), 3);
  EXPECT_EQ(form().Grid1.Col(), kHoleSpacingCol);
  EXPECT_EQ(CurrentCellHeard(survey), QPoint(3, 3));
  EXPECT_EQ(form().Window.Focus.get().kind, FocusTarget::Kind::Grid1);

  // Keys reach the survey grid's handlers: a digit, Enter (which moves down,
  // reformatting the cell it leaves), an arrow.
  QTest::keyClick(survey, Qt::Key_5);
  EXPECT_EQ(form().Grid1.TextMatrix(3, kHoleSpacingCol), "5");
  // Enter both moves the cursor down and rewrites the cell it leaves, in the form and in the view;
  // for example, "5" becomes "5.00".
  QTest::keyClick(survey, Qt::Key_Return);
  EXPECT_EQ(form().Grid1.Row(), 4);
  EXPECT_EQ(form().Grid1.TextMatrix(3, kHoleSpacingCol), "5.00");
  EXPECT_EQ(survey->CellText(3, 3), "5.00");
  QTest::keyClick(survey, Qt::Key_Up);
  EXPECT_EQ(form().Grid1.Row(), 3);
  EXPECT_EQ(CurrentCellHeard(survey), QPoint(3, 3));
}

TEST_F(DesktopTest, InformationFieldsTakeTypingWithinTheirLimits) {
  qt::MainWindow& main = StartToInputScreen();
  // Activating the window lets focus changes, and the selection made on arrival by Tab, happen as
  // they would for a user.
  main.activateWindow();
  qt::TextBoxWidget* mode = main.BoxOf(form().txtInfo[kReadingModeField]);
  qt::TextBoxWidget* date = main.BoxOf(form().txtInfo[kDateField]);
  QTest::mouseClick(main.BoxOf(form().txtInfo[kNameField]), Qt::LeftButton);
  QTest::keyClick(main.BoxOf(form().txtInfo[kNameField]), Qt::Key_Tab);
  EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 1}));
  // The whole date is selected on arrival by Tab, so typing replaces it,
  // twelve characters at most.
  QTest::keyClicks(date, "12345678901234");
  EXPECT_EQ(form().txtInfo[kDateField].Text(), "123456789012");
  EXPECT_EQ(date->text(), "123456789012");
  // Enter moves on to the next field.
  QTest::keyClick(date, Qt::Key_Return);
  EXPECT_EQ(form().Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 2}));
  EXPECT_TRUE(main.BoxOf(form().txtInfo[kGpmField])->hasFocus());

  // The reading mode field upper-cases what is typed. The "R" also relabels the elevation column's
  // header in the form and in the grid's accessible description.
  QTest::mouseClick(mode, Qt::LeftButton);
  mode->selectAll();
  QTest::keyClicks(mode, "r");
  EXPECT_EQ(form().txtInfo[kReadingModeField].Text(), "R");
  EXPECT_EQ(mode->text(), "R");
  EXPECT_EQ(form().Grid1.TextMatrix(0, kElevationCol), "Rod Reading (feet)");
  EXPECT_EQ(AccessibleTable(main.GridOf(form().Grid1))->columnDescription(1), "Rod Reading (feet)");
}

}  // namespace
}  // namespace rz::test
