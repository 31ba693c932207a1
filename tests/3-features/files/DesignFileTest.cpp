/*
 * Checks the design file layout. DesignFileText builds the whole text from the window's boxes and
 * grids and its DesignState. WriteDesignFileBytes hands the same file out in pieces after
 * converting it to Windows-1252. ReadDesignItems fills the window back from an ItemReader and
 * throws a numbered FileError on a bad item. FillSmallDesign sets one survey row and one point,
 * and kSmallDesign is the exact text those values must give, used both as expected output and as
 * input to read.
 */
#include "files/DesignFile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "files/FileCommands.h"
#include "filesyntax/Cp1252.h"
#include "filesyntax/FileError.h"
#include "filesyntax/ItemReader.h"
#include "fixtures/LoadedWindow.h"

namespace rz {
namespace {

using test::LoadedWindow;

// One survey row and one point, every field set to a value with a known text.
void FillSmallDesign(frmMain& f) {
  DesignState& ds = f.ds;
  ds.SurveyRows = 1;
  const char* info[] = {"Delta", "11-15-1998", "340", "1.85", "SE 1/4", "E"};
  for (int i = 0; i < 6; ++i)
    f.txtInfo[i].SetText(info[i]);
  const char* survey[] = {"0", "104.03", "300", "30.00", "14", "7/16", "1", "10"};
  for (int c = 0; c < 8; ++c)
    f.Grid1.SetTextMatrix(1, c, survey[c]);
  // Row 2 holds text, yet SurveyRows is 1, so the expected file has only one row of eight survey
  // items.
  f.Grid1.SetTextMatrix(2, kStationCol, "not written: beyond SurveyRows");
  ds.DesignType = kPlannedDesign;
  const char* defaults[] = {"100", "7/16", "0.65", "140.00", "1.00"};
  for (int i = 0; i < 5; ++i)
    f.txtDefault[i].SetText(defaults[i]);
  ds.DefaultHoleIndex = 14.0;
  ds.PointCount = 1;
  ds.FurrowCount = 1;
  // Values are binary fractions such as 4.75 and .625, exact in a float, so their written text is
  // fixed; a leading zero is dropped, as in ".25".
  ds.MaxFurrowFlow = 4.75f, ds.MinFurrowFlow = 4.5f;
  ds.DistUniformity = 95.5f, ds.CrownSlope = 0.25f;
  ds.MaxHead = 3.875f, ds.MinHead = 1.5f;
  ds.MaxHeadStation = 380, ds.MinHeadStation = -20;
  ds.HazenC = 140, ds.OrificeCoef = 0.625f;
  ds.AverageFurrowFlow = 3.25f, ds.CalcGpm = 340.125f;
  ds.TotalFurrowLength = 2373;
  ds.BreakStation = std::monostate{};
  ds.FilePath = "C:\\FIELDS\\x.PFD";
  ds.PipeType = "R";
  ds.TotalAcres = 0.0625f;
  // Twelve result columns are set, but the file holds eleven quoted results per point.
  const char* results[] = {"380",  "7/16",   "1", "4.79", "3.85", "1.55",
                           "2373", "103.57", "1", "10",   "14",   "column 11 is not kept"};
  for (int c = 0; c < 12; ++c)
    f.Grid2.SetTextMatrix(1, c, results[c]);
  ds.CrownElev[1] = -1.5f;
  ds.PointElev[1] = 104, ds.PointStation[1] = 380;
  ds.FurrowFlow[1] = 4.5f;
  ds.StationElev[1] = 103.5f, ds.PointHead[1] = 3.875f;
  ds.PointAux[1] = 0, ds.PointFurrowSpacing[1] = 30;
  ds.HoleFlow[1] = 4.75f, ds.HoleDiaInches[1] = 0.4375f, ds.HoleDia[1] = 0.0625f;
  ds.HoleArea[1] = 0.00125f, ds.HolesPerFurrow[1] = 2;
  ds.PipeDia[1] = 14, ds.TargetFurrowFlow[1] = 3.25f;
  ds.PipeArea[1] = 153.875f, ds.FurrowLength[1] = 2373, ds.FurrowLengthShare[1] = 2400;
  ds.HoleNumber[1] = 1, ds.PointMil[1] = "10";
}

// A blank line, the survey row count, six information lines and eight survey lines come first.
// Then follow the design kind, the five default boxes, the hole index "14" and lines of
// comma-separated numbers; the break station is empty, so its line starts with a comma before the
// file path and pipe type. Each point then adds eleven quoted results and ten lines of numbers.
constexpr const char* kSmallDesign =
    "\r\n"
    "1\r\n"
    "\"Delta\"\r\n\"11-15-1998\"\r\n\"340\"\r\n\"1.85\"\r\n\"SE 1/4\"\r\n\"E\"\r\n"
    "\"0\"\r\n\"104.03\"\r\n\"300\"\r\n\"30.00\"\r\n\"14\"\r\n\"7/16\"\r\n\"1\"\r\n\"10\"\r\n"
    "1\r\n"
    "\"100\"\r\n\"7/16\"\r\n\"0.65\"\r\n\"140.00\"\r\n\"1.00\"\r\n"
    "14\r\n"
    "1,1\r\n"
    "4.75,4.5\r\n"
    "95.5,.25\r\n"
    "3.875,1.5\r\n"
    "380,-20\r\n"
    "140,.625\r\n"
    "3.25,340.125\r\n"
    "1,2373\r\n"
    ",\"C:\\FIELDS\\x.PFD\",\"R\"\r\n"
    ".0625,,\r\n"
    ",,\r\n"
    "\"380\"\r\n\"7/16\"\r\n\"1\"\r\n\"4.79\"\r\n\"3.85\"\r\n\"1.55\"\r\n\"2373\"\r\n"
    "\"103.57\"\r\n\"1\"\r\n\"10\"\r\n\"14\"\r\n"
    "-1.5\r\n"
    "104,380\r\n"
    "4.5\r\n"
    "103.5,3.875\r\n"
    "0,30\r\n"
    "4.75,.4375,.0625\r\n"
    ".00125,2\r\n"
    "14,3.25\r\n"
    "153.875,2373,2400\r\n"
    "1,\"10\"\r\n";

TEST(DesignFile, WritesTheLayoutInOrder) {
  LoadedWindow w;
  FillSmallDesign(w.f());
  std::string text = DesignFileText(w.f());
  EXPECT_EQ(text, kSmallDesign);
  // Twenty-six fixed lines, eight for the survey row and twenty-one for the point (eleven results
  // plus ten).
  EXPECT_EQ(LoadedWindow::Lines(text).size(), 26u + 8 + 21);
}

TEST(DesignFile, ALargeDesignGoesOutInPiecesThatMakeTheWholeFile) {
  LoadedWindow w;
  FillSmallDesign(w.f());
  // Some thousands of points, with texts the code page holds in one byte.
  DesignState& ds = w.ds();
  // Two thousand points make the output long enough to come in more than two pieces.
  constexpr int kPoints = 2000;
  ds.PointCount = kPoints, ds.FurrowCount = kPoints;
  for (int i = 1; i <= kPoints; ++i) {
    ds.PointStation[i] = static_cast<float>(i) * 1.5f;
    ds.PointHead[i] = 2.0f + 0.001f * static_cast<float>(i);
    // Every third mil text carries a right double quote, which Windows-1252 holds in one byte.
    ds.PointMil[i] = i % 3 == 0 ? "10\u201D" : "7";
    w.f().Grid2.SetTextMatrix(i, kResultsStationCol, std::to_string(i));
    w.f().Grid2.SetTextMatrix(i, kResultsMilCol, "caf\u00E9");
  }
  std::vector<std::string> pieces;
  WriteDesignFileBytes(w.f(), [&](std::string_view piece) { pieces.emplace_back(piece); });
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_EQ(piece.substr(piece.size() - 2), "\r\n");  // never a line cut in two
    joined += piece;
  }
  EXPECT_GT(pieces.size(), 2u);
  // The joined pieces equal the whole text after conversion, and "café" appears with its é as one
  // byte.
  EXPECT_EQ(joined, Utf8ToCp1252(DesignFileText(w.f())));
  EXPECT_NE(joined.find("\"caf\xE9\""), std::string::npos);
}

TEST(DesignFile, ReadingGivesBackEveryField) {
  LoadedWindow w;
  ItemReader in(kSmallDesign);
  ReadDesignItems(w.f(), in);
  // Reading uses every item of the text, with none left over.
  EXPECT_TRUE(in.AtEnd());
  DesignState& ds = w.ds();
  EXPECT_EQ(ds.SurveyRows, 1);
  EXPECT_EQ(w.f().txtInfo[kLocationField].Text(), "SE 1/4");
  EXPECT_EQ(w.f().Grid1.TextMatrix(1, kHoleSizeCol), "7/16");
  EXPECT_EQ(ds.DesignType, kPlannedDesign);
  EXPECT_EQ(w.f().txtDefault[kHazenBox].Text(), "140.00");
  EXPECT_EQ(ds.HazenC, 140.0f);  // the file's HazenC stands over the box's change handler
  EXPECT_EQ(ds.OrificeCoef, 0.625f);
  EXPECT_EQ(ds.DefaultHoleIndex, DynamicValue(14.0));
  EXPECT_EQ(ds.MinHeadStation, -20);
  EXPECT_TRUE(IsEmpty(ds.BreakStation));
  EXPECT_EQ(ds.FilePath, "C:\\FIELDS\\x.PFD");
  EXPECT_EQ(ds.PipeType, "R");
  EXPECT_EQ(w.f().Grid2.TextMatrix(1, kResultsPipeDiaCol), "14");
  // The twelfth results column is not in the file, so it reads as empty.
  EXPECT_EQ(w.f().Grid2.TextMatrix(1, kResultsSpareCol), "");
  EXPECT_EQ(ds.HoleDia[1], 0.0625f);
  EXPECT_EQ(ds.FurrowLengthShare[1], 2400);
  EXPECT_EQ(ds.PointMil[1], "10");
  // Everything read writes back as it was read.
  EXPECT_EQ(DesignFileText(w.f()), kSmallDesign);
}

TEST(DesignFile, AStartUpDesignHasTwentySixLines) {
  LoadedWindow w;
  std::vector<std::string> lines = LoadedWindow::Lines(DesignFileText(w.f()));
  // With nothing set there are no survey rows and no points: only the twenty-six fixed lines.
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[14], "");             // DefaultHoleIndex never set
  EXPECT_EQ(lines[23], ",\"\",\"L\"");  // no BreakStation: the line begins with a comma
  // TotalAcres 0 followed by two empty items; the next line holds three empty items.
  EXPECT_EQ(lines[24], "0,,");
  EXPECT_EQ(lines[25], ",,");
}

// Hole index 50 is taken and 51 is not; 2.5 fails like an out-of-range count, a quoted text is a
// type mismatch, and a break station of 1e39 overflows. Empty items raise no error.
TEST(DesignFile, BreakStationAndHoleIndexAreCheckedAsTheyAreRead) {
  struct Case {
    const char* holeIndex;
    const char* breakStation;
    int error;
  } cases[] = {
      {"50", "1140", 0},
      {"", "", 0},
      {"51", "", kErrCountOutOfRange},
      {"2.5", "", kErrCountOutOfRange},
      {"\"x\"", "", kErrTypeMismatch},
      {"", "1e39", kErrOverflow},
      {"", "\"x\"", kErrTypeMismatch},
  };
  for (const Case& c : cases) {
    std::string text = kSmallDesign;
    // "14" followed by the counts line is the hole index; its two characters are replaced by the
    // case's text.
    text.replace(text.find("14\r\n1,1\r\n"), 2, c.holeIndex);
    // A zero-length replace inserts the break station before the comma that opens the file path
    // item.
    text.replace(text.find(",\"C:"), 0, c.breakStation);
    LoadedWindow w;
    ItemReader in(text);
    int error = 0;
    try {
      ReadDesignItems(w.f(), in);
    } catch (const FileError& failure) {
      error = failure.number();
    }
    EXPECT_EQ(error, c.error) << c.holeIndex << " " << c.breakStation;
  }
}

}  // namespace
}  // namespace rz
