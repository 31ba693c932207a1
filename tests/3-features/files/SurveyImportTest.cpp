// File > Import Survey: a survey from a spreadsheet's file in place of the one
// in the survey grid.
#include "files/SurveyImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "fixtures/LoadedWindow.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TestWindow.h"
#include "survey/SurveySpreadsheetText.h"

namespace rz {
namespace {

using test::SurveyCells;
using test::TempFolder;
using test::WriteBytes;
using Matrix = test::CellMatrix;

// Fills survey rows 1 to 6 (stations 0 to 500), so a refused import can be shown to leave them as
// they were and an accepted one to clear the rows it does not reach.
void TypedSurvey(test::TestWindow& w) {
  w.Row(1, {"0", "10.00", "", "5.00", "8.00", "3/4", "1", "10"});
  for (int r = 2; r <= 6; ++r)
    w.Row(r,
          {std::to_string((r - 1) * 100).c_str(), "9.90", "800", "5.00", "8.00", "3/4", "1", "10"});
}

// A name longer than any field a message quotes: a file's name is shown whole.
constexpr const char* kFileName =
    "the north field's survey, as the office spreadsheet saved it.csv";

// Imports bytes written to a file; the messages shown.
std::vector<std::string> Import(test::TestWindow& w, const TempFolder& folder,
                                const std::string& bytes, bool expected = true) {
  // Every call writes to the same long name in the folder, overwriting the last call's file, and
  // messages that quote the file show this whole path.
  const std::string path = folder / kFileName;
  WriteBytes(path, bytes);
  // The result must match whether the import was expected to succeed; the returned texts are every
  // message the window's platform has shown so far, not only this call's.
  EXPECT_EQ(ImportSurveyFrom(w.f, path), expected);
  return w.platform.MessageTexts();
}

TEST(SurveyImport, ReplacesTheSurveyFromRowOneAndEmptiesEverythingElse) {
  TempFolder folder;
  test::TestWindow w;
  TypedSurvey(w);
  // Moving the cursor to row 5 first shows that a successful import moves the cursor and selection
  // itself.
  w.f.Grid1.MoveTo(5, kHoleSpacingCol);
  // A UTF-8 byte order mark, then six named columns; empty fields stay empty, and numbers take the
  // grid's formats, e.g. 100.5 becomes "100.50" and 10 becomes "10.00", while stations and hole
  // sizes keep their text.
  const std::string file =
      "\xEF\xBB\xBF"
      "Station,Elevations,Furrow Length,Distance Between Holes,Pipe Diameter,Hole Diameter\r\n"
      "0,100.5,,10,12,0\r\n"
      "200,100.25,1000,,,1-1/16\r\n"
      "500,99.9,1100,,10,\r\n";
  EXPECT_TRUE(Import(w, folder, file).empty());
  const Matrix cells = SurveyCells(w.f);
  using Row = std::vector<std::string>;
  EXPECT_EQ(cells[1], (Row{"0", "100.50", "", "10.00", "12.00", "0", "", ""}));
  EXPECT_EQ(cells[2], (Row{"200", "100.25", "1000", "", "", "1-1/16", "", ""}));
  EXPECT_EQ(cells[3], (Row{"500", "99.90", "1100", "", "10.00", "", "", ""}));
  // Rows 4 to 6 held the typed survey; an import empties every row past its own.
  for (int r = 4; r < kSurveyGridRows; ++r)
    EXPECT_EQ(cells[r], Row(kSurveyGridCols)) << r;
  EXPECT_EQ(cells[0][0], "Station (feet)");
  EXPECT_EQ(w.f.Grid1.Row(), 1);
  EXPECT_EQ(w.f.Grid1.Col(), kStationCol);
  // After the import the selection covers the block it filled: rows 1 to 3, from the station
  // column to the hole size column.
  EXPECT_EQ(w.f.Grid1.SelBottomRow(), 3);
  EXPECT_EQ(w.f.Grid1.SelRightCol(), kHoleSizeCol);
  EXPECT_EQ(w.f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::Grid1}));
}

// A survey kept in a spreadsheet: hole sizes with the inch mark that keeps
// them from turning into dates, and the export's decimal diameters beside them.
TEST(SurveyImport, TakesHoleSizesWithTheirInchMarkAndLeavesOutTheDecimalDiameters) {
  TempFolder folder;
  test::TestWindow w;
  // The third column has a header the import drops; "5/8""" is the CSV quoting of 5/8 followed by
  // an inch mark, and the inch mark is removed from both hole sizes.
  const std::string file =
      "Station,Elevations,Hole Dia. (decimal inches),Furrow Length,Distance Between Holes,"
      "Pipe Diameter,Hole Diameter\r\n"
      "0,100,,,10,12,0\r\n"
      "200,99.5,0.625,1000,,,\"5/8\"\"\"\r\n"
      "400,99,1.0625,,,,1-1/16\"\r\n";
  EXPECT_TRUE(Import(w, folder, file).empty());
  const Matrix cells = SurveyCells(w.f);
  using Row = std::vector<std::string>;
  EXPECT_EQ(cells[1], (Row{"0", "100.00", "", "10.00", "12.00", "0", "", ""}));
  EXPECT_EQ(cells[2], (Row{"200", "99.50", "1000", "", "", "5/8", "", ""}));
  EXPECT_EQ(cells[3], (Row{"400", "99.00", "", "", "", "1-1/16", "", ""}));
}

TEST(SurveyImport, ReadsWindows1252AndUtf16AsWellAsUtf8) {
  TempFolder folder;
  struct Case {
    std::string bytes;
    bool imported;
  };
  // The degree sign: Windows-1252 byte 0xB0, UTF-8 bytes C2 B0.
  const Case refused[] = {{"0;10\r\n100;9\xB0"
                           "5\r\n",
                           false},
                          {"0;10\r\n100;9\xC2\xB0"
                           "5\r\n",
                           false}};
  // Each file uses semicolons and has the degree sign inside the second elevation. Both encodings
  // must be refused with the same message, which shows the sign in UTF-8, so the Windows-1252 byte
  // was decoded first.
  for (const Case& c : refused) {
    test::TestWindow w;
    const Matrix before = SurveyCells(w.f);
    std::vector<std::string> messages = Import(w, folder, c.bytes, c.imported);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("line 2 (survey row 2), column \"Elevation (feet)\": \"9\xC2\xB0"
                               "5\" is not a number."),
              std::string::npos)
        << messages[0];
    // A refused file leaves every cell of the grid as it was.
    EXPECT_EQ(SurveyCells(w.f), before);
  }
  test::TestWindow w;
  // UTF-16LE with its FF FE mark, holding "0", tab, "10", CR LF, "5", tab, "9" with no final line
  // end. The explicit length 20 keeps the embedded zero bytes, which would otherwise end the
  // string at the first one.
  const std::string utf16(
      "\xFF\xFE"
      "0\0\t\0"
      "1\0"
      "0\0\r\0\n\0"
      "5\0\t\0"
      "9\0",
      20);
  EXPECT_TRUE(Import(w, folder, utf16).empty());
  EXPECT_EQ(w.f.Grid1.TextMatrix(1, kElevationCol), "10.00");
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kStationCol), "5");
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kElevationCol), "9.00");
}

TEST(SurveyImport, ARefusedFileChangesNothingAndItsMessageNamesFileLineRowAndColumn) {
  TempFolder folder;
  const std::string path = folder / kFileName;
  std::string tooLong;
  // Stations 0, 10, ... up to kLastUsableSurveyRow times 10: one row more than the survey can use,
  // hence 319 rows against 318 in the message.
  for (int i = 0; i <= kLastUsableSurveyRow; ++i)
    tooLong += std::to_string(i * 10) + "\n";
  // Cutting just before "3180" leaves exactly 318 rows, the last one at station 3170.
  std::string longest = tooLong.substr(0, tooLong.rfind("3180\n"));

  struct Case {
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"Station\tElevations\n0\t10\n100\t9.5\n50\t9\n",
       "Nothing was imported from the file \"PATH\": line 4 (survey row 3), column \"Station "
       "(feet)\": \"50\" is not greater than the station above it, 100.\nCorrect the file and "
       "import it again."},
      {"",
       "Nothing was imported: the file \"PATH\" holds no survey rows.\nChoose a file that holds "
       "the survey's rows and import it again."},
      {"0,1,2,3,4,1/2,6,7,8\n",
       "Nothing was imported: the file \"PATH\" holds 9 columns, but the survey has 8, from "
       "\"Station (feet)\" to \"Mil (7,10,etc.)\".\nRemove the extra columns from the file and "
       "import it again."},
      {tooLong,
       "Nothing was imported: the file \"PATH\" holds 319 survey rows, but a survey may use only "
       "318.\nShorten the survey in the file and import it again."},
  };
  for (const Case& c : cases) {
    test::TestWindow w;
    TypedSurvey(w);
    const Matrix before = SurveyCells(w.f);
    std::vector<std::string> messages = Import(w, folder, c.bytes, false);
    std::string expected = c.message;
    // The expected text names the file by its whole path.
    expected.replace(expected.find("PATH"), 4, path);
    EXPECT_EQ(messages, std::vector<std::string>{expected});
    EXPECT_EQ(SurveyCells(w.f), before);
  }

  // 318 rows fit; the row after them stays empty.
  test::TestWindow w;
  EXPECT_TRUE(Import(w, folder, longest).empty());
  EXPECT_EQ(w.f.Grid1.TextMatrix(kLastUsableSurveyRow, kStationCol), "3170");
  EXPECT_EQ(w.f.Grid1.TextMatrix(kLastSurveyRow, kStationCol), "");
}

TEST(SurveyImport, AFileThatCannotBeASurveyIsNotRead) {
  TempFolder folder;
  test::TestWindow w;
  TypedSurvey(w);
  const Matrix before = SurveyCells(w.f);
  const std::string big = folder / "big.csv";
  // 1 << 20 is 1048576, so the file is one byte over the 1 MB limit named in the message.
  WriteBytes(big, std::string((1 << 20) + 1, '1'));
  // A missing file, the folder itself and the oversized file must each be refused with its own
  // message, in that order.
  for (const std::string& path : {folder / "missing.csv", folder.path().string(), big})
    EXPECT_FALSE(ImportSurveyFrom(w.f, path));
  const std::vector<std::string> messages = w.platform.MessageTexts();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Nothing was imported: the file \"" + folder / "missing.csv" +
                             "\" cannot be read (it is missing, a folder, or not readable).\n"
                             "Check the file and import it again.");
  EXPECT_NE(messages[1].find("cannot be read"), std::string::npos);
  EXPECT_EQ(messages[2], "Nothing was imported: the file \"" + big +
                             "\" holds 1048577 bytes, more than any survey (at most 1 MB).\n"
                             "Choose the survey's file and import it again.");
  EXPECT_EQ(SurveyCells(w.f), before);
}

TEST(SurveyImport, TheMenuAsksForAFileAndActsOnlyOnTheSurveyGridOnShow) {
  TempFolder folder;
  test::TestWindow w;
  const std::string path = folder / "survey.txt";
  WriteBytes(path, "0\t10\n100\t9\n");
  // The first dialog answer is a cancel, so the first click must import nothing; the second click
  // gets the path.
  w.platform.openDialogAnswers.push_back(std::nullopt);
  w.platform.openDialogAnswers.push_back(path);
  mnuImportSurvey_Click(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kStationCol), "");
  mnuImportSurvey_Click(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kStationCol), "100");
  // Both clicks opened the dialog, including the one that was cancelled.
  ASSERT_EQ(w.platform.openDialogRequests.size(), 2u);
  EXPECT_EQ(w.platform.openDialogRequests[0].title, "Import Survey");
  EXPECT_EQ(w.platform.openDialogRequests[0].filter,
            "Comma-separated values (*.csv)|*.csv|Tab-separated text (*.txt)|*.txt|"
            "Tab-separated values (*.tsv)|*.tsv|All file types (*.*)|*.*");

  test::TestWindow shown;
  // With a design shown, the survey grid is off screen.
  ASSERT_TRUE(test::ShowSmallDesign(shown));
  const Matrix before = SurveyCells(shown.f);
  shown.platform.openDialogAnswers.push_back(path);
  mnuImportSurvey_Click(shown.f);
  EXPECT_EQ(SurveyCells(shown.f), before);
  // The command refuses before asking for a file, so no dialog opens and the grid stays the same.
  EXPECT_TRUE(shown.platform.openDialogRequests.empty());
  ASSERT_EQ(shown.platform.MessageTexts().size(), 1u);
  EXPECT_EQ(shown.platform.MessageTexts()[0].rfind(
                "Import Survey writes into the survey grid, which is not on show; nothing was "
                "imported.",
                0),
            0u);
}

}  // namespace
}  // namespace rz
