// Typing into the survey grid: filling cells with Enter, the station rules,
// hole-size stepping, cursor moves and the clipboard keys.
#include "survey/SurveyGridEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/Keyboard.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;
using test::PressInGrid;
using test::TypeInGrid;

constexpr const char* kStationTooFar = "Station length can not be greater than 5280 feet.";

struct Cursor {
  int row, col;
  bool operator==(const Cursor&) const = default;
};

Cursor CursorOf(const frmMain& f) {
  return {f.Grid1.Row(), f.Grid1.Col()};
}

TEST(SurveyGridKeys, EnterOnAnEmptyStationAddsTheIntervalToTheStationAbove) {
  test::TestWindow w;
  w.f.Grid1.SetTextMatrix(4, kStationCol, "400");
  w.f.Grid1.MoveTo(5, kStationCol);
  EXPECT_EQ(PressInGrid(w.f, 13), 13);  // Enter is not consumed
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "500");
  EXPECT_EQ(CursorOf(w.f), (Cursor{6, 0}));

  w.f.Grid1.SetTextMatrix(6, kStationCol, "");
  w.f.Grid1.SetTextMatrix(5, kStationCol, "512.5");
  w.ds.StationInterval = 50;
  TypeInGrid(w.f, "\r");
  EXPECT_EQ(w.f.Grid1.TextMatrix(6, kStationCol), "563");  // 562.5, rounded when the cursor leaves
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(SurveyGridKeys, EnterFillsAnEmptyCellFromTheRowAboveInItsColumnsForm) {
  struct Case {
    int col;
    const char* above;
    const char* filled;  // after the cursor has left it
  } cases[] = {
      {1, "10.5", "10.50"}, {1, "0.5", ".50"}, {2, "600.6", "601"}, {3, "5", "5.00"},
      {6, "2", "2"},        {4, "8", "8.00"},  {4, "7.5", "8.00"},  {5, "3/4", "3/4"},
      {7, "10", "10"},      {2, "12a", "12a"}, {3, "", ""},
  };
  for (const Case& c : cases) {
    test::TestWindow w;
    w.f.Grid1.SetTextMatrix(7, c.col, c.above);
    w.f.Grid1.MoveTo(8, c.col);
    TypeInGrid(w.f, "\r");
    EXPECT_EQ(w.f.Grid1.TextMatrix(8, c.col), c.filled) << c.col << " " << c.above;
    EXPECT_EQ(CursorOf(w.f), (Cursor{9, c.col}));
  }
  // A filled cell is left as it is.
  test::TestWindow w;
  w.f.Grid1.SetTextMatrix(7, kFurrowLengthCol, "600");
  w.f.Grid1.SetTextMatrix(8, kFurrowLengthCol, "550");
  w.f.Grid1.MoveTo(8, kFurrowLengthCol);
  TypeInGrid(w.f, "\r");
  EXPECT_EQ(w.f.Grid1.TextMatrix(8, kFurrowLengthCol), "550");
}

TEST(SurveyGridKeys, StationsStayWithinOneMile) {
  test::TestWindow w;
  // Filled from the row above plus the interval.
  w.f.Grid1.SetTextMatrix(4, kStationCol, "5200");
  w.f.Grid1.MoveTo(5, kStationCol);
  TypeInGrid(w.f, "\r");
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "");
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_EQ(w.platform.messages[0].text, kStationTooFar);
  EXPECT_EQ(w.platform.messages[0].title, "Station Length");

  // Typed digit by digit: refused on the digit that reaches 5281.
  w.platform.messages.clear();
  w.f.Grid1.MoveTo(5, kStationCol);
  TypeInGrid(w.f, "528");
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "528");
  EXPECT_TRUE(w.platform.messages.empty());
  TypeInGrid(w.f, "1");
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "");
  EXPECT_EQ(w.platform.MessageTexts(), Texts{kStationTooFar});

  // 5280 itself is a station; other columns have no such limit.
  w.platform.messages.clear();
  TypeInGrid(w.f, "5280\r");
  EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "5280");
  w.f.Grid1.MoveTo(3, kElevationCol);
  TypeInGrid(w.f, "5300.25\r");
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kElevationCol), "5300.25");
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(SurveyGridKeys, AStationNotBeyondTheOneAboveIsEmptiedAndKeepsTheCursor) {
  test::TestWindow w;
  w.f.Grid1.SetTextMatrix(4, kStationCol, "400");
  for (const char* typed : {"300", "400"}) {
    w.platform.messages.clear();
    w.platform.beeps = 0;
    w.f.Grid1.MoveTo(5, kStationCol);
    TypeInGrid(w.f, typed);
    TypeInGrid(w.f, "\r");
    EXPECT_EQ(w.f.Grid1.TextMatrix(5, kStationCol), "") << typed;
    EXPECT_EQ(CursorOf(w.f), (Cursor{5, 0}));
    EXPECT_EQ(w.platform.MessageTexts(), Texts{"You must enter a value greater than 400"});
    EXPECT_EQ(w.platform.beeps, 1);
  }
}

TEST(SurveyGridKeys, EnterAndStarMoveTheCursor) {
  test::TestWindow w;
  Grid& g = w.f.Grid1;
  g.SetTopRow(250);
  g.MoveTo(kLastSurveyRow, 3);
  TypeInGrid(w.f, "\r");
  EXPECT_EQ(CursorOf(w.f), (Cursor{1, 4}));
  EXPECT_EQ(g.TopRow(), 1);
  g.MoveTo(kLastSurveyRow, 7);
  TypeInGrid(w.f, "\r");
  EXPECT_EQ(CursorOf(w.f), (Cursor{1, 1}));

  g.MoveTo(40, 6);
  TypeInGrid(w.f, "*");
  EXPECT_EQ(CursorOf(w.f), (Cursor{1, 7}));
  g.MoveTo(40, 7);
  TypeInGrid(w.f, "*");
  EXPECT_EQ(CursorOf(w.f), (Cursor{40, 7}));
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(SurveyGridKeys, OnlyDigitsAndThePointCanBeTyped) {
  test::TestWindow w;
  w.f.Grid1.MoveTo(3, kFurrowLengthCol);
  TypeInGrid(w.f, "8a/0 ,.5");
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kFurrowLengthCol), "80.5");
  EXPECT_EQ(w.platform.beeps, 4);
  // The minus sign steps the hole size instead.
  TypeInGrid(w.f, "-");
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kFurrowLengthCol), "80.5");
  // Control characters other than Enter and Backspace do nothing.
  EXPECT_EQ(PressInGrid(w.f, 27), 27);
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kFurrowLengthCol), "80.5");
  EXPECT_EQ(w.platform.beeps, 4);
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(SurveyGridKeys, BackspaceRemovesTheLastCharacter) {
  test::TestWindow w;
  Grid& g = w.f.Grid1;
  g.MoveTo(3, 2);
  TypeInGrid(w.f, "\b");
  EXPECT_EQ(g.TextMatrix(3, 2), "");
  g.SetTextMatrix(3, 2, "12");
  TypeInGrid(w.f, "\b");
  EXPECT_EQ(g.TextMatrix(3, 2), "1");
  g.SetTextMatrix(3, 2, "   ");  // blanks only: nothing to remove
  TypeInGrid(w.f, "\b");
  EXPECT_EQ(g.TextMatrix(3, 2), "   ");
  g.SetTextMatrix(3, 2, "1\xC2\xB5");  // a pasted character of two bytes goes whole
  TypeInGrid(w.f, "\b");
  EXPECT_EQ(g.TextMatrix(3, 2), "1");
  EXPECT_TRUE(w.platform.messages.empty());

  // Row 1's station is always "0".
  g.MoveTo(1, 0);
  TypeInGrid(w.f, "\b");
  EXPECT_EQ(g.TextMatrix(1, 0), "0");
  TypeInGrid(w.f, "5");
  EXPECT_EQ(g.TextMatrix(1, 0), "0");
  EXPECT_EQ(w.platform.MessageTexts(),
            (Texts{"First Crown Station must be Zero.", "First Crown Station must be Zero."}));
}

TEST(SurveyGridKeys, PlusAndMinusStepTheRowsHoleSizeFromAnyColumn) {
  test::TestWindow w;
  Grid& g = w.f.Grid1;
  g.SetTextMatrix(4, 5, "1/2");  // index 10
  g.MoveTo(4, 2);
  EXPECT_EQ(PressInGrid(w.f, '+'), 0);  // consumed
  EXPECT_EQ(g.TextMatrix(4, 5), "9/16");
  EXPECT_EQ(g.TextMatrix(4, 2), "");
  TypeInGrid(w.f, "--");
  EXPECT_EQ(g.TextMatrix(4, 5), "7/16");
  EXPECT_EQ(std::get<double>(w.ds.DefaultHoleIndex), 9.0);

  // The ends of the series wrap round.
  g.SetTextMatrix(4, 5, "3");
  TypeInGrid(w.f, "+");
  EXPECT_EQ(g.TextMatrix(4, 5), "0");
  TypeInGrid(w.f, "-");
  EXPECT_EQ(g.TextMatrix(4, 5), "3");
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(SurveyGridKeys, AnEmptyRowTakesItsHoleSizeFromAbove) {
  test::TestWindow w;
  Grid& g = w.f.Grid1;
  // Filled from the nearest size above, then stepped from it.
  g.SetTextMatrix(2, 5, "1/2");
  g.MoveTo(5, 0);
  TypeInGrid(w.f, "+");
  EXPECT_EQ(g.TextMatrix(5, 5), "9/16");
  g.MoveTo(6, 0);
  TypeInGrid(w.f, "-");
  EXPECT_EQ(g.TextMatrix(6, 5), "1/2");

  // Below a row holding index 49 the remembered step reaches the end: "0".
  g.SetTextMatrix(8, 5, "2-15/16");
  g.MoveTo(9, 0);
  TypeInGrid(w.f, "+");
  EXPECT_EQ(g.TextMatrix(9, 5), "0");
}

TEST(SurveyGridKeys, PlusOnAnEmptyFirstRowWritesTheRememberedSize) {
  test::TestWindow w;
  w.ds.DefaultHoleIndex = 14.0;
  w.f.Grid1.MoveTo(1, kHoleSpacingCol);
  TypeInGrid(w.f, "+");
  EXPECT_EQ(w.f.Grid1.TextMatrix(1, kHoleSizeCol), "3/4");
  // No remembered size counts as index 0; "-" from there wraps to the top.
  test::TestWindow fresh;
  fresh.f.Grid1.MoveTo(1, kHoleSpacingCol);
  TypeInGrid(fresh.f, "-");
  EXPECT_EQ(fresh.f.Grid1.TextMatrix(1, kHoleSizeCol), "3");
  EXPECT_EQ(std::get<double>(fresh.ds.DefaultHoleIndex), 50.0);
}

TEST(SurveyGridKeys, LeavingACellFormatsItsNumber) {
  struct Case {
    int col;
    const char* text;
    const char* left;
  } cases[] = {{1, "10", "10.00"},  {1, "0.5", ".50"}, {2, "600.6", "601"}, {4, "6", "6.00"},
               {0, "102.5", "103"}, {5, "1/2", "1/2"}, {2, "12a", "12a"},   {7, "", ""}};
  for (const Case& c : cases) {
    test::TestWindow w;
    w.f.Grid1.MoveTo(3, c.col);
    w.f.Grid1.SetTextMatrix(3, c.col, c.text);
    w.f.Grid1.MoveTo(4, c.col);
    EXPECT_EQ(w.f.Grid1.TextMatrix(3, c.col), c.left) << c.col << " " << c.text;
  }
}

TEST(SurveyGridKeys, CtrlKeysRunTheClipboardCommandsAndDeleteCuts) {
  test::TestWindow w;
  Grid& g = w.f.Grid1;
  g.SetTextMatrix(3, 2, "800");
  g.MoveTo(3, 2);
  int key = 67;  // Ctrl+C
  Grid1_KeyUp(w.f, key, 2);
  EXPECT_EQ(key, 0);
  g.MoveTo(4, 2);
  key = 86;  // Ctrl+V
  Grid1_KeyUp(w.f, key, 2);
  EXPECT_EQ(g.TextMatrix(4, 2), "800");
  g.MoveTo(4, 2);
  key = 88;  // Ctrl+X
  Grid1_KeyUp(w.f, key, 2);
  EXPECT_EQ(g.TextMatrix(4, 2), "");

  // Other modifiers leave C, V and X alone; Delete cuts with any of them.
  g.SetTextMatrix(5, 2, "700");
  g.MoveTo(5, 2);
  key = 88;
  Grid1_KeyUp(w.f, key, 3);
  EXPECT_EQ(key, 88);
  EXPECT_EQ(g.TextMatrix(5, 2), "700");
  key = 46;
  Grid1_KeyUp(w.f, key, 1);
  EXPECT_EQ(key, 46);
  EXPECT_EQ(g.TextMatrix(5, 2), "");
  EXPECT_EQ(w.ds.ClipCells.at({5, 2}), "700");
}

}  // namespace
}  // namespace rz
