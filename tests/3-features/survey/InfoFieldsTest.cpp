/*
 * Tests that typing into the information fields and the defaults boxes updates the stored values
 * at once, inside SetText. The GPM field is rounded half to even and must fit a 16-bit signed
 * range, or it is refused with a message and the old figure is restored. The reading-mode field is
 * upper-cased and retitles both grids, and the maximum field lengths are checked.
 */
#include "survey/InfoFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/TestWindow.h"

namespace rz {
namespace {

// One window serves every case, so each SetText overwrites the last. 250.5 goes down to even 250
// and 251.5 goes up to 252. "1200 gpm" keeps its leading number, and empty or non-numeric text
// gives 0 without any message.
TEST(InfoFields, GpmRoundsHalfToEvenIntoTargetGpm) {
  test::TestWindow w;
  struct Case {
    const char* text;
    int gpm;
  } cases[] = {{"250.5", 250}, {"251.5", 252}, {"1200 gpm", 1200}, {"", 0}, {"abc", 0}};
  for (const auto& c : cases) {
    w.f.txtInfo[kGpmField].SetText(c.text);
    EXPECT_EQ(w.ds.TargetGpm, c.gpm) << c.text;
  }
  EXPECT_TRUE(w.platform.messages.empty());
}

// 32767.5 is refused because half to even rounds it to 32768. An exponent beyond double range
// counts as too large or too small, not as zero, and a leading space before the sign is still
// read.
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
  // A fresh window per case means exactly one message is expected each time.
  for (const Case& c : cases) {
    test::TestWindow w;
    w.f.txtInfo[kGpmField].SetText("450");
    w.f.txtInfo[kGpmField].SetText(c.typed);
    EXPECT_EQ(w.f.txtInfo[kGpmField].Text(), "450") << c.typed;
    EXPECT_EQ(w.ds.TargetGpm, 450) << c.typed;
    EXPECT_EQ(w.platform.MessageTexts(), std::vector<std::string>{c.message}) << c.typed;
  }
  // The limits themselves are figures like any other.
  test::TestWindow w;
  // 32767 and -32768 themselves are accepted and raise no message.
  w.f.txtInfo[kGpmField].SetText("32767");
  EXPECT_EQ(w.ds.TargetGpm, 32767);
  w.f.txtInfo[kGpmField].SetText("-32768");
  EXPECT_EQ(w.ds.TargetGpm, -32768);
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(InfoFields, ReadingModeIsUpperCasedAndRetitlesBothGrids) {
  test::TestWindow w;
  w.f.txtInfo[kReadingModeField].SetText("r");
  EXPECT_EQ(w.f.txtInfo[kReadingModeField].Text(), "R");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), "Rod Reading (feet)");
  EXPECT_EQ(w.f.Grid2.TextMatrix(0, kResultsElevationCol), "Rod Reading (feet)");
  // "x" is upper-cased but is not a known mode, so the titles set by "r" stay.
  w.f.txtInfo[kReadingModeField].SetText("x");
  EXPECT_EQ(w.f.txtInfo[kReadingModeField].Text(), "X");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), "Rod Reading (feet)");
  w.f.txtInfo[kReadingModeField].SetText("e");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), "Elevation (feet)");
  EXPECT_EQ(w.f.txtInfo[kReadingModeField].MaxLength.get(), 1);
  EXPECT_EQ(w.f.txtInfo[kNameField].MaxLength.get(), 60);
  EXPECT_EQ(w.f.txtInfo[kDateField].MaxLength.get(), 12);
}

// Exact float equality holds because the boxes' text is converted to float just as the literals
// are.
TEST(DefaultsPanel, BoxesFeedTheConstantsAndKeepCapitals) {
  test::TestWindow w;
  w.f.txtDefault[kOrificeBox].SetText("0.6");
  w.f.txtDefault[kHazenBox].SetText("150");
  EXPECT_EQ(w.ds.OrificeCoef, 0.6f);
  EXPECT_EQ(w.ds.HazenC, 150.0f);
  w.f.txtDefault[kHoleTypeBox].SetText("c");
  EXPECT_EQ(w.f.txtDefault[kHoleTypeBox].Text(), "C");
}

}  // namespace
}  // namespace rz
