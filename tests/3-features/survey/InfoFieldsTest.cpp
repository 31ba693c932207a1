#include "survey/InfoFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(InfoFields, AGpmBeyondSixteenBitsIsRefusedAndTheLastFigureStays) {
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"40000", "The GPM can not be greater than 32767."},
      {"32767.5", "The GPM can not be greater than 32767."},
      {"1e999", "The GPM can not be greater than 32767."},
      {"-40000", "The GPM can not be less than -32768."},
      {" -1e999", "The GPM can not be less than -32768."},
  };
  for (const Case& c : cases) {
    test::TestWindow w;
    w.f.txtInfo[2].SetText("450");
    w.f.txtInfo[2].SetText(c.typed);
    EXPECT_EQ(w.f.txtInfo[2].Text(), "450") << c.typed;
    EXPECT_EQ(w.ds.TargetGpm, 450) << c.typed;
    EXPECT_EQ(w.platform.MessageTexts(), std::vector<std::string>{c.message}) << c.typed;
  }
  // The limits themselves are figures like any other.
  test::TestWindow w;
  w.f.txtInfo[2].SetText("32767");
  EXPECT_EQ(w.ds.TargetGpm, 32767);
  w.f.txtInfo[2].SetText("-32768");
  EXPECT_EQ(w.ds.TargetGpm, -32768);
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(InfoFields, ReadingModeIsUpperCasedAndRetitlesBothGrids) {
  test::TestWindow w;
  w.f.txtInfo[5].SetText("r");
  EXPECT_EQ(w.f.txtInfo[5].Text(), "R");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, 1), "Rod Reading (feet)");
  EXPECT_EQ(w.f.Grid2.TextMatrix(0, 7), "Rod Reading (feet)");
  w.f.txtInfo[5].SetText("x");
  EXPECT_EQ(w.f.txtInfo[5].Text(), "X");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, 1), "Rod Reading (feet)");
  w.f.txtInfo[5].SetText("e");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, 1), "Elevation (feet)");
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
