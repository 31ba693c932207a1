// Edit > Copy for Spreadsheet and Edit > Paste from Spreadsheet: the survey to
// and from a spreadsheet through the system clipboard.
#include "survey/SpreadsheetCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "app/Dispatcher.h"
#include "files/FileCommands.h"
#include "fixtures/LoadedWindow.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TestWindow.h"
#include "form/Focus.h"
#include "survey/DefaultsPanel.h"
#include "survey/RowEditing.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;
using Matrix = test::CellMatrix;
using test::SurveyCells;

// Rows 2 to 4 of a survey typed on the input screen (row 1 as start-up leaves it).
void TypedSurvey(test::TestWindow& w) {
  // Stations 100, 200 and 300 rise from row 1's "0", so the survey is valid before any paste.
  // Cases lean on these rows: a cursor on row 3 sees station 100 above it, and a cursor on row 5
  // sees 300.
  w.Row(2, {"100", "9.90", "800", "5.00", "8.00", "3/4", "1", "10"});
  w.Row(3, {"200", "9.80", "800", "5.00", "8.00", "3/4", "1", "10"});
  w.Row(4, {"300", "9.70", "800", "5.00", "8.00", "3/4", "1", "10"});
}

// One expected survey cell after an accepted paste, in grid indices (row 0 is the title row), with
// its text as the grid shows it once formatted.
struct Cell {
  int row, col;
  const char* text;
};

// A clipboard text pasted at a cursor. An empty `refusal` means the paste is accepted and only
// `written` changes. Otherwise the grid must stay exactly as it was.
struct PasteCase {
  const char* what;
  std::string clipboard;
  int row, col;                      // the cursor
  std::vector<Cell> written;         // the cells a paste changes (all others keep their text)
  std::vector<const char*> refusal;  // parts of the one message of a refused paste
};

// The text of `count` lines, each the given field.
std::string Lines(int count, const std::string& field) {
  // With count 0 this is empty; every line, the last included, ends in "\n". Lines(20, "1") gives
  // 20 rows, one more than the 19 rows from 300 to 318.
  std::string lines;
  for (int i = 0; i < count; ++i)
    lines += field + "\n";
  return lines;
}

// Built once, on first call. Worked examples: ".5\t600.6\t 7 \t7.456" at column 1 becomes ".50",
// "601" (furrow length in whole feet), "7.00" (blanks trimmed) and "7.46". A recognised title line
// is skipped, so the long-titles case only changes row 1's elevation, since its station is already
// "0". With row 2 at 100, pasting "100" at row 3 is refused.
const std::vector<PasteCase>& PasteCases() {
  // clang-format off
  static const std::vector<PasteCase> cases = {
      {"tabs, CR LF", "0\t10\r\n100\t9.5\r\n", 1, 0,
       {{1, 0, "0"}, {1, 1, "10.00"}, {2, 0, "100"}, {2, 1, "9.50"}}, {}},
      {"semicolons, LF", "790;4\n780;4.5\n", 2, 2,
       {{2, 2, "790"}, {2, 3, "4.00"}, {3, 2, "780"}, {3, 3, "4.50"}}, {}},
      {"commas, no last line end", "9.95,805\n9.85,795", 2, 1,
       {{2, 1, "9.95"}, {2, 2, "805"}, {3, 1, "9.85"}, {3, 2, "795"}}, {}},
      {"a trailing empty line", "150\t9.7\r\n250\t9.6\r\n\r\n", 2, 0,
       {{2, 0, "150"}, {2, 1, "9.70"}, {3, 0, "250"}, {3, 1, "9.60"}}, {}},
      {"a header of long titles", "Station (feet)\tElevation (feet)\r\n0\t10.2\r\n", 1, 0,
       {{1, 1, "10.20"}}, {}},
      {"a header of short titles", "hole  DIAMETER,No. of Holes\n1/2,2\n", 2, 5,
       {{2, 5, "1/2"}, {2, 6, "2"}}, {}},
      {"the other reading mode's title", "Rod Reading (feet)\n9.5\n", 2, 1,
       {{2, 1, "9.50"}}, {}},
      {"the layout's elevation title", "Elevations (feet)\n9.5\n", 2, 1,
       {{2, 1, "9.50"}}, {}},
      {"one column titled with commas", "Mil (7,10,etc.)\n12\n14\n", 2, 7,
       {{2, 7, "12"}, {3, 7, "14"}}, {}},
      {"quoted fields", "\"9.5\"\t\"810\"\r\n", 2, 1,
       {{2, 1, "9.50"}, {2, 2, "810"}}, {}},
      {"a quoted field keeps its comma", "\"1,5\",800\n", 2, 1, {},
       {"survey row 2, column \"Elevation (feet)\": \"1,5\" is not a number."}},
      {"a non-number, the first of two", "0\t1O.5\tx\r\n", 1, 0, {},
       {"survey row 1, column \"Elevation (feet)\": \"1O.5\" is not a number."}},
      {"a long field, cut in the message", std::string(60, 'x') + "\tab\x01\n", 2, 1, {},
       {"\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a number."}},
      {"a number too large", "1e999\n", 2, 1, {},
       {"\"1e999\" is too large a number."}},
      {"a station beyond 5280", "400\n5300\n", 5, 0, {},
       {"survey row 6, column \"Station (feet)\": \"5300\" is not a station from 0 to 5280 feet."}},
      {"a negative station", "-5\n", 5, 0, {},
       {"\"-5\" is not a station from 0 to 5280 feet."}},
      {"the last station of a mile", "5280\n", 5, 0,
       {{5, 0, "5280"}}, {}},
      {"falling stations", "400\n350\n", 5, 0, {},
       {"survey row 6, column \"Station (feet)\": \"350\" is not greater than the station above "
        "it, 400."}},
      {"a station not above the row above", "100\n", 3, 0, {},
       {"survey row 3", "\"100\" is not greater than the station above it, 100."}},
      {"stations equal in whole feet", "400.2\n400.4\n", 5, 0, {},
       {"survey row 6", "\"400.4\" (400 in whole feet) is not greater than the station above it, "
        "400."}},
      {"an empty station in between", "150\n\n250\n", 2, 0,
       {{2, 0, "150"}, {3, 0, ""}, {4, 0, "250"}}, {}},
      {"row 1's station not 0", "5\t10\n", 1, 0, {},
       {"survey row 1, column \"Station (feet)\": the first station must be 0, not \"5\"."}},
      {"row 1's station empty", "\t10\n", 1, 0, {},
       {"survey row 1", "the first station must be 0, not empty."}},
      {"\"2-1/8\", as the series does not write it", "2-1/8\n", 2, 5, {},
       {"survey row 2, column \"Hole Diameter (fractions)\": \"2-1/8\" is not a hole size as the "
        "series writes it; the series writes that size \"2-/8\"."}},
      {"\"2-/8\", as the series writes it", " 2-/8 \n", 2, 5,
       {{2, 5, "2-/8"}}, {}},
      {"labels with the inch mark a spreadsheet keeps them by", "5/8\"\n\"1-1/4\"\"\"\n 3/4 \" \n", 2, 5,
       {{2, 5, "5/8"}, {3, 5, "1-1/4"}, {4, 5, "3/4"}}, {}},
      {"an inch mark on a size the series does not write so", "2-1/8\"\n", 2, 5, {},
       {"\"2-1/8\"\" is not a hole size as the series writes it"}},
      {"the export's decimal diameters under their title are left out",
       "Hole Diameter (fractions),Hole Dia. (decimal inches),No. of Holes\n"
       "\"5/8\"\"\",0.625,2\n1/2\",.5,1\n", 2, 5,
       {{2, 5, "5/8"}, {2, 6, "2"}, {3, 5, "1/2"}, {3, 6, "1"}}, {}},
      {"without titles, a decimal column is data", "5/8\"\t0.625\t2\t10\n", 2, 5, {},
       {"the clipboard holds 4 columns"}},
      {"a decimal hole size", "0.5\n", 2, 5, {},
       {"the series writes that size \"1/2\"."}},
      {"no hole", "0.0\n", 2, 5,
       {{2, 5, "0.0"}}, {}},
      {"not a hole size at all", "3/5\n", 2, 5, {},
       {"\"3/5\" is not a hole size of the series"}},
      {"empty fields empty their cells", "\t4\n", 2, 2,
       {{2, 2, ""}, {2, 3, "4.00"}}, {}},
      {"short rows are empty at their ends", "790\t4\n780\n", 2, 2,
       {{2, 2, "790"}, {2, 3, "4.00"}, {3, 2, "780"}, {3, 3, ""}}, {}},
      {"each cell as leaving it formats it", ".5\t600.6\t 7 \t7.456\n", 2, 1,
       {{2, 1, ".50"}, {2, 2, "601"}, {2, 3, "7.00"}, {2, 4, "7.46"}}, {}},
      {"too many rows", Lines(20, "1"), 300, 2, {},
       {"Nothing was pasted: the clipboard holds 20 rows, but from survey row 300 only 19 fit, up "
        "to row 318, the last row a survey may use."}},
      {"no row fits on the last grid row", "1\n", kLastSurveyRow, 2, {},
       {"the clipboard holds 1 row, but no row fits below row 318"}},
      {"too many columns", "1/2\t1\t10\t5\n", 2, 5, {},
       {"Nothing was pasted: the clipboard holds 4 columns, but from column \"Hole Diameter "
        "(fractions)\" only 3 fit, up to the survey's last column, \"Mil (7,10,etc.)\"."}},
      {"an empty clipboard", "", 2, 0, {},
       {"Nothing was pasted: the clipboard is empty."}},
      {"titles only", "Station\tElevations\r\n\r\n", 2, 0, {},
       {"the clipboard holds no survey rows"}},
  };
  // clang-format on
  return cases;
}

// Each case gets a fresh window, so no case sees another's writes. The snapshot is taken after the
// cursor move and before the paste. An accepted case patches only its written cells into it; a
// refused case compares against it untouched.
TEST(PasteFromSpreadsheet, WritesWhatFitsTheRulesAndRefusesAllOfAnythingElse) {
  for (const PasteCase& c : PasteCases()) {
    SCOPED_TRACE(c.what);
    test::TestWindow w;
    TypedSurvey(w);
    w.f.Grid1.MoveTo(c.row, c.col);
    Matrix expected = SurveyCells(w.f);
    w.platform.clipboard = c.clipboard;
    mnuPasteFromSpreadsheet_Click(w.f);
    if (c.refusal.empty()) {
      EXPECT_TRUE(w.platform.messages.empty()) << w.platform.messages[0].text;
      for (const Cell& cell : c.written)
        expected[cell.row][cell.col] = cell.text;
    } else {
      ASSERT_EQ(w.platform.messages.size(), 1u);
      const auto& message = w.platform.messages[0];
      EXPECT_EQ(message.title, "RIDARAZ");
      // rfind with position 0 matches only at the start, so this checks that the message begins
      // with the phrase.
      EXPECT_EQ(message.text.rfind("Nothing was pasted", 0), 0u) << message.text;
      for (const char* part : c.refusal)
        EXPECT_NE(message.text.find(part), std::string::npos) << message.text;
      // A refusal message has at least two lines: what was wrong, then a further line.
      EXPECT_NE(message.text.find('\n'), std::string::npos);  // and what the user can do
      // A refused paste leaves the cursor where it was.
      EXPECT_EQ(w.f.Grid1.Row(), c.row);
      EXPECT_EQ(w.f.Grid1.Col(), c.col);
    }
    EXPECT_EQ(SurveyCells(w.f), expected);
    // Pasting reads the clipboard but never rewrites it.
    EXPECT_EQ(w.platform.clipboard, c.clipboard);
  }
}

// Three lines pasted at row 3, column elevation, select rows 3 to 5. The widest line has two
// fields, so the selection reaches the furrow-length column. The short third line empties row 5's
// furrow length.
TEST(PasteFromSpreadsheet, SelectsThePastedBlockAndLeavesTheBlockStoreAlone) {
  test::TestWindow w;
  TypedSurvey(w);
  w.f.Grid1.MoveTo(2, kStationCol);
  w.f.Grid1.SetRowSel(2);
  w.f.Grid1.SetColSel(kFurrowLengthCol);
  // Edit > Copy fills the block store, ClipCells, from row 2's station through furrow length, for
  // the check further down.
  mnuEditCopy_Click(w.f);
  const auto store = w.ds.ClipCells;
  // Focus is moved off the grid to show that the paste brings it back to Grid1.
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtInfo, 0});

  w.f.Grid1.MoveTo(3, kElevationCol);
  w.platform.clipboard = "9.5\t790\n9.4\t780\n9.3\n";
  mnuPasteFromSpreadsheet_Click(w.f);
  ASSERT_TRUE(w.platform.messages.empty());
  EXPECT_EQ(w.f.Grid1.Row(), 3);
  EXPECT_EQ(w.f.Grid1.Col(), kElevationCol);
  EXPECT_EQ(w.f.Grid1.SelBottomRow(), 5);
  EXPECT_EQ(w.f.Grid1.SelRightCol(), kFurrowLengthCol);
  EXPECT_EQ(w.f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::Grid1}));
  // The spreadsheet paste does not replace the block that Edit > Copy stored.
  EXPECT_EQ(w.ds.ClipCells, store);
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kFurrowLengthCol), "");

  // The Edit menu's own Paste still pastes its block.
  w.f.Grid1.MoveTo(10, kStationCol);
  w.f.Grid1.SetColSel(kFurrowLengthCol);
  mnuEditPaste_Click(w.f);
  // Pasting the stored block at row 10 shows it is still row 2's cells, "100" through "800".
  EXPECT_EQ(w.f.Grid1.TextMatrix(10, kStationCol), "100");
  EXPECT_EQ(w.f.Grid1.TextMatrix(10, kFurrowLengthCol), "800");
}

// The small design leaves a grid other than the survey on show. Paste and copy are both refused
// with a message, and the clipboard keeps its text. After Window Info and Defaults, the defaults
// panel covers the survey, so a second paste is also refused. That makes three messages in all.
TEST(SpreadsheetCommands, ActOnlyWhileTheSurveyGridIsOnShow) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  w.f.Grid1.MoveTo(2, kElevationCol);
  const Matrix before = SurveyCells(w.f);
  w.platform.clipboard = "1\t2\n";
  mnuPasteFromSpreadsheet_Click(w.f);
  CopySurveyForSpreadsheet(w.f);
  EXPECT_EQ(w.platform.clipboard, "1\t2\n");
  mnuWindowInfo_Click(w.f);
  mnuDefaults_Click(w.f);  // the defaults panel over the survey grid
  mnuPasteFromSpreadsheet_Click(w.f);
  EXPECT_EQ(SurveyCells(w.f), before);
  // Window Info hides Grid2, yet the defaults panel still keeps the paste from the survey grid.
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  ASSERT_EQ(w.platform.MessageTexts().size(), 3u);
  for (const std::string& text : w.platform.MessageTexts())
    EXPECT_NE(text.find("which is not on show; nothing was"), std::string::npos) << text;

  // Once the defaults panel is closed, the same clipboard pastes: "1" goes to elevation and "2" to
  // furrow length on row 2.
  farmeExit_Click(w.f);
  mnuPasteFromSpreadsheet_Click(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kFurrowLengthCol), "2");
}

// With a selection, only the block is copied, with titles and CRLF line ends. The block runs from
// row 2 to 3 and its columns read left to right even though the selection was made right to left.
// Reading mode "R" gives the elevation column the title "Rod Reading (feet)".
TEST(CopyForSpreadsheet, PutsTheBlockOrTheWholeSurveyWithTitlesOnTheClipboard) {
  test::TestWindow w;
  TypedSurvey(w);
  // A tab, a comma and quotes in one cell exercise the quoting of copied fields.
  w.f.Grid1.SetTextMatrix(3, kMilCol, "7,10\t\"x\"");
  w.f.txtInfo[kReadingModeField].SetText("R");
  w.f.Grid1.MoveTo(2, kElevationCol);
  w.f.Grid1.SetRowSel(3);
  w.f.Grid1.SetColSel(kStationCol);
  w.platform.clipboard = "before";
  CopySurveyForSpreadsheet(w.f);
  EXPECT_EQ(w.platform.clipboard,
            "Station (feet)\tRod Reading (feet)\r\n100\t9.90\r\n200\t9.80\r\n");
  // Copy for Spreadsheet leaves the block store empty; only the system clipboard changes.
  EXPECT_TRUE(w.ds.ClipCells.empty());

  // One cell selected: the whole survey, up to its last row with text.
  w.f.Grid1.MoveTo(6, kHolesCol);
  CopySurveyForSpreadsheet(w.f);
  const std::string& text = w.platform.clipboard;
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "Station (feet)\tRod Reading (feet)\tFurrow Length (feet)\tDistance Between Holes "
            "(feet)\tPipe Diameter (inches)\tHole Diameter (fractions)\tNo. of Holes at Each "
            "Watered Furrow\t\"Mil (7,10,etc.)\"");
  // Hole sizes carry an inch mark, so that a spreadsheet keeps 3/4" a text
  // rather than reading it as a date.
  EXPECT_NE(text.find("\r\n200\t9.80\t800\t5.00\t8.00\t\"3/4\"\"\"\t1\t\"7,10\t\"\"x\"\"\"\r\n"),
            std::string::npos);
  // Row 4 is the last row with text, so the text ends there, with a CRLF, even though the cursor
  // is on row 6.
  const std::string lastRow = "\r\n300\t9.70\t800\t5.00\t8.00\t\"3/4\"\"\"\t1\t10\r\n";
  EXPECT_EQ(text.substr(text.size() - lastRow.size()), lastRow);
  EXPECT_TRUE(w.ds.ClipCells.empty());
  // Copying does not move the cursor.
  EXPECT_EQ(w.f.Grid1.Row(), 6);
}

// Copy for Spreadsheet from one design and Paste from Spreadsheet into a new
// one: the same survey, so the same design run gives the same results.
TEST(SpreadsheetCommands, ASurveyCopiedAndPastedIntoANewDesignRunsTheSame) {
  // Each of three design files is loaded into one window and its survey copied. A second window
  // gets the same information, defaults and pipe type by hand and the survey by pasting. Both then
  // run the design command, and the messages, counts and every results cell must match.
  const std::string designs = std::string(RIDARAZ_FIXTURES) + "/designs/";
  struct Design {
    const char* file;
    const char* defaults;
    void (*command)(frmMain&);
  };
  const Design cases[] = {{"s100r01.PFD", nullptr, mnuDesignField_Click},
                          {"s100r17.DSD", "s100r17.VEL", mnuDesignDualSlope_Click},
                          {"s100r20.CSH", "s100r20.VEL", mnuMultipleHole_Click}};
  for (const Design& d : cases) {
    SCOPED_TRACE(d.file);
    // Designs without a defaults file start both windows from an empty defaults text.
    const std::string defaults = d.defaults ? test::ReadBytes(designs + d.defaults) : "";
    test::LoadedWindow from(defaults), to(defaults);
    // Yes answers every question the load or the design run may ask, in both windows alike.
    from.platform.defaultAnswer = to.platform.defaultAnswer = MsgResult::Yes;
    from.ds().FileTitle = designs + d.file;
    ASSERT_TRUE(OpenDesignFile(from.f()));
    mnuWindowInfo_Click(from.f());
    CopySurveyForSpreadsheet(from.f());

    // The rest of the design as the file gave it: information, defaults, pipe.
    for (int i = 0; i < 6; ++i)
      to.f().txtInfo[i].SetText(from.f().txtInfo[i].Text());
    for (int i = 0; i < 5; ++i)
      to.f().txtDefault[i].SetText(from.f().txtDefault[i].Text());
    (from.ds().PipeType == "L" ? mnuLayflatPipe_Click : mnuRigidPipe_Click)(to.f());
    // The paste starts at row 1's station, so the copied title line is taken as titles and the
    // first station, 0, lands on row 1.
    to.f().Grid1.MoveTo(1, kStationCol);
    to.platform.clipboard = from.platform.clipboard;
    mnuPasteFromSpreadsheet_Click(to.f());
    ASSERT_TRUE(to.platform.messages.empty()) << to.platform.messages[0].text;

    // Each command runs through the dispatcher, as a menu click would.
    Dispatch(from.f(), [&] { d.command(from.f()); });
    Dispatch(to.f(), [&] { d.command(to.f()); });
    ASSERT_TRUE(from.f().Grid2.Visible.get());
    ASSERT_TRUE(to.f().Grid2.Visible.get());
    EXPECT_EQ(to.platform.MessageTexts(), from.platform.MessageTexts());
    EXPECT_EQ(to.ds().PointCount, from.ds().PointCount);
    EXPECT_EQ(to.ds().DistUniformity, from.ds().DistUniformity);
    EXPECT_EQ(to.ds().CalcGpm, from.ds().CalcGpm);
    // Rows run from 0 through PointCount inclusive, so the results grid's title row is compared
    // too.
    for (int r = 0; r <= from.ds().PointCount; ++r) {
      for (int c = 0; c < kResultsGridCols; ++c)
        ASSERT_EQ(to.f().Grid2.TextMatrix(r, c), from.f().Grid2.TextMatrix(r, c)) << r << "," << c;
    }
  }
}

}  // namespace
}  // namespace rz
