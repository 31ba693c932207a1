/*
 * Tests that text typed into the info and defaults boxes of a test window reaches the design state
 * at once. The target gpm box rounds halves to even and refuses values beyond sixteen bits with a
 * message. The reading-mode box upper-cases its letter and retitles the reading column of both
 * grids. The defaults boxes feed the design constants.
 */
#include "survey/InfoFields.h"

#include <gtest/gtest.h>

#include "fixtures/TestWindow.h"

namespace rz {
namespace {

TEST(InfoFields, GpmRoundsHalfToEvenIntoTargetGpm) {
  test::TestWindow w;
  struct Case {
    const char* text;
    int gpm;
  } cases[] = {{"250.5", 250}, {"251.5", 252}, {"1200 gpm", 1200}, {"", 0}, {"abc", 0}};
  for (const auto& c : cases) {
    w.f.txtInfo[2].SetText(c.text);
    EXPECT_EQ(w.ds.TargetGpm, c.gpm) << c.text;
  }
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(InfoFields, AGpmBeyondSixteenBitsIsRefusedWithAMessage) {
  test::TestWindow w;
  w.f.txtInfo[2].SetText("40000");
  // 40000 is over the 16-bit limit of 32767, so TargetGpm stays 0; "1e999" overflows and is
  // refused the same way, one message per refusal.
  EXPECT_EQ(w.ds.TargetGpm, 0);
  w.f.txtInfo[2].SetText("1e999");
  EXPECT_EQ(w.ds.TargetGpm, 0);
  EXPECT_EQ(w.platform.messages.size(), 2u);
}

TEST(InfoFields, ReadingModeIsUpperCasedAndRetitlesBothGrids) {
  test::TestWindow w;
  w.f.txtInfo[5].SetText("r");
  EXPECT_EQ(w.f.txtInfo[5].Text(), "R");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, 1), "Rod Reading (feet)");
  EXPECT_EQ(w.f.Grid2.TextMatrix(0, 7), "Rod Reading (feet)");
  // A letter other than R or E is kept in capitals but leaves the column titles as they were.
  w.f.txtInfo[5].SetText("x");
  EXPECT_EQ(w.f.txtInfo[5].Text(), "X");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, 1), "Rod Reading (feet)");
  w.f.txtInfo[5].SetText("e");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, 1), "Elevation (feet)");
  // The boxes' length limits: one letter for the mode, 60 and 12 for the first two info boxes.
  EXPECT_EQ(w.f.txtInfo[5].MaxLength.get(), 1);
  EXPECT_EQ(w.f.txtInfo[0].MaxLength.get(), 60);
  EXPECT_EQ(w.f.txtInfo[1].MaxLength.get(), 12);
}

TEST(DefaultsPanel, BoxesFeedTheConstantsAndKeepCapitals) {
  test::TestWindow w;
  w.f.txtDefault[2].SetText("0.6");
  w.f.txtDefault[3].SetText("150");
  EXPECT_EQ(w.ds.OrificeCoef, 0.6f);
  EXPECT_EQ(w.ds.HazenC, 150.0f);
  w.f.txtDefault[11].SetText("c");
  EXPECT_EQ(w.f.txtDefault[11].Text(), "C");
}

}  // namespace
}  // namespace rz
