// The spreadsheet exchange in the real window: File > Import Survey and Export
// Results, Edit > Copy for Spreadsheet and Paste from Spreadsheet with their
// shortcuts, each reaching its command through the menu action a user chooses.
#include <QClipboard>
#include <QMenu>
#include <fstream>
#include <iterator>

#include "DesktopFixture.h"

namespace rz::test {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DesktopTest, FileMenuImportsASurveyAndExportsTheResults) {
  qt::MainWindow& main = StartToInputScreen();
  QMenu* file = main.ActionOf(form().mnuFile)->menu();
  ASSERT_NE(file, nullptr);

  // Import Survey fills the survey grid from a spreadsheet's CSV file.
  const std::string survey = folder / "survey.csv";
  std::ofstream(survey, std::ios::binary)
      << "Station (feet),Elevation (feet)\r\n0,10.2\r\n100,9.9\r\n";
  openAnswers.push_back(survey);
  emit file->aboutToShow();
  Choose(form().mnuImportSurvey);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(form().Grid1.TextMatrix(1, kElevationCol), "10.20");
  EXPECT_EQ(form().Grid1.TextMatrix(2, kStationCol), "100");
  EXPECT_EQ(form().Grid1.TextMatrix(2, kElevationCol), "9.90");

  // Export Results is offered once a design with results is on show, and
  // writes its table to the file the user names.
  emit file->aboutToShow();
  EXPECT_FALSE(main.ActionOf(form().mnuExportResults)->isEnabled());
  answers.push_back(MsgResult::No);  // the imported survey is not saved
  openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
  Choose(form().mnuFileOpen);
  emit file->aboutToShow();
  const std::string csv = folder / "results.csv";
  saveAnswers.push_back(csv);
  Choose(form().mnuExportResults);
  ASSERT_EQ(saveRequests.size(), 1u);
  EXPECT_EQ(saveRequests[0].title, "Export Results");
  const std::string exported = FileText(csv);
  EXPECT_NE(exported.find("\r\n"), std::string::npos);
  EXPECT_GT(exported.size(), 1000u);
}

TEST_F(DesktopTest, SpreadsheetShortcutsCopyAndPasteTheSurveyApartFromEditCopy) {
  qt::MainWindow& main = StartToInputScreen();
  Activate();
  form().Grid1.SetTextMatrix(2, kStationCol, "100");
  form().Grid1.SetTextMatrix(2, kElevationCol, "9.90");
  form().ds.ClipCells[{1, 1}] = "stored";
  main.Sync();
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();

  // Ctrl+Shift+C on the survey grid is Copy for Spreadsheet: the whole survey
  // with its titles goes to the system clipboard, and the grid's own block
  // store (Edit > Copy's) is left alone.
  ClickCell(survey(), 1, 0);
  QTest::keyClick(survey(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  const QString copied = clipboard->text();
  EXPECT_TRUE(copied.startsWith("Station")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("100\t9.90")) << copied.toStdString();
  EXPECT_EQ(form().ds.ClipCells.size(), 1u);

  // Ctrl+Shift+V writes a spreadsheet's rows at the cursor, and selects them.
  clipboard->setText("200\t9.80\r\n300\t9.70\r\n");
  ClickCell(survey(), 3, 0);
  QTest::keyClick(survey(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(form().Grid1.TextMatrix(3, kStationCol), "200");
  EXPECT_EQ(form().Grid1.TextMatrix(4, kElevationCol), "9.70");
  EXPECT_EQ(form().Grid1.SelBottomRow(), 4);
  EXPECT_EQ(form().Grid1.SelRightCol(), kElevationCol);
}

}  // namespace
}  // namespace rz::test
