// Keys and focus of the information fields: Enter and the arrows move on, the
// reading mode's Enter leads into the survey, a field selects its text when it
// receives the focus, and the design inputs re-run a shown design on leaving.
#include <gtest/gtest.h>

#include <string>

#include "app/DesignCommands.h"
#include "fixtures/Keyboard.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TestWindow.h"
#include "form/Focus.h"
#include "survey/DefaultsPanel.h"
#include "survey/InfoFields.h"

namespace rz {
namespace {

using test::PressInField;

FocusTarget Field(int index) {
  return {FocusTarget::Kind::TxtInfo, index};
}

TEST(InfoFieldKeys, EnterMovesToTheNextFieldAndSelectsItsText) {
  test::TestWindow w;
  SetFocus(w.f, Field(0));
  EXPECT_EQ(PressInField(w.f, 0, 13), 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Field(1));
  EXPECT_EQ(w.f.txtInfo[kDateField].SelStart.get(), 0);
  EXPECT_EQ(w.f.txtInfo[kDateField].SelLength.get(), 10);  // the whole date
  for (int i = 1; i <= 4; ++i)
    PressInField(w.f, i, 13);
  EXPECT_EQ(w.f.Window.Focus.get(), Field(5));
  // Other keys are left to the field.
  EXPECT_EQ(PressInField(w.f, 0, 'a'), 'a');
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(InfoFieldKeys, EnterInTheReadingModeLeadsIntoTheSurvey) {
  for (const char* mode : {"r", "E"}) {
    test::TestWindow w;
    w.f.txtInfo[kReadingModeField].SetText(mode);
    w.f.Grid1.MoveTo(40, kHoleSpacingCol);
    w.f.Grid1.SetTopRow(30);
    SetFocus(w.f, Field(5));
    EXPECT_EQ(PressInField(w.f, 5, 13), 0);
    EXPECT_EQ(w.f.Grid1.Row(), 1);
    EXPECT_EQ(w.f.Grid1.Col(), kStationCol);
    EXPECT_EQ(w.f.Grid1.TopRow(), 1);
    EXPECT_TRUE(w.f.Grid1.Visible.get());
    EXPECT_EQ(w.f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::Grid1}));
    EXPECT_TRUE(w.f.Grid1.HasFocus.get());
    const std::string title = std::string(mode) == "r" ? "Rod Readings" : "Elevations";
    EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), title);
    EXPECT_EQ(w.f.Grid2.TextMatrix(0, kResultsElevationCol), title);
  }
}

TEST(InfoFieldKeys, TheReadingModeIsUpperCasedOnEveryKeyAndOtherLettersLeaveTheTitles) {
  test::TestWindow w;
  const std::string title = w.f.Grid1.TextMatrix(0, kElevationCol);
  w.f.txtInfo[kReadingModeField].SetText("X");
  PressInField(w.f, 5, 'q');
  EXPECT_EQ(w.f.txtInfo[kReadingModeField].Text(), "X");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), title);
  // Enter in the field before it puts the key into the reading mode.
  w.f.txtInfo[kReadingModeField].SetText("r");
  PressInField(w.f, 4, 13);
  EXPECT_EQ(w.f.txtInfo[kReadingModeField].Text(), "R");
  EXPECT_EQ(w.f.Grid1.TextMatrix(0, kElevationCol), "Rod Readings");
}

TEST(InfoFieldKeys, ArrowsMoveBetweenTheFieldsButNotPastTheEnds) {
  test::TestWindow w;
  SetFocus(w.f, Field(2));
  int key = 40;  // Down
  txtInfo_KeyDown(w.f, 2, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Field(3));
  key = 38;  // Up
  txtInfo_KeyDown(w.f, 3, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Field(2));

  SetFocus(w.f, Field(0));
  key = 38;
  txtInfo_KeyDown(w.f, 0, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Field(0));

  // Down in the reading mode puts the survey cursor home; the focus stays.
  w.f.Grid1.MoveTo(12, kPipeDiaCol);
  SetFocus(w.f, Field(5));
  key = 40;
  txtInfo_KeyDown(w.f, 5, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Field(5));
  EXPECT_EQ(w.f.Grid1.Row(), 1);
  EXPECT_EQ(w.f.Grid1.Col(), kStationCol);
}

TEST(InfoFieldKeys, AFieldReceivingTheFocusClosesTheDefaultsPanel) {
  test::TestWindow w;
  mnuDefaults_Click(w.f);
  w.f.txtInfo[kNameField].SetText("Smith");
  SetFocus(w.f, Field(0));
  EXPECT_FALSE(w.f.Frame1.Visible.get());
  EXPECT_EQ(w.f.txtInfo[kNameField].SelLength.get(), 5);
  EXPECT_FALSE(w.f.Grid2.Visible.get());  // no design: the input screen stays
}

TEST(InfoFieldKeys, ClosingTheDefaultsPanelFromAFieldBringsBackAShownDesign) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  mnuDefaults_Click(w.f);
  ASSERT_FALSE(w.f.Grid2.Visible.get());
  SetFocus(w.f, Field(4));
  EXPECT_FALSE(w.f.Frame1.Visible.get());
  EXPECT_TRUE(w.f.Grid2.Visible.get());
  EXPECT_TRUE(w.f.cmdReCalc.Visible.get());
  EXPECT_TRUE(w.f.cmdDesignToggle.Visible.get());
}

TEST(InfoFieldKeys, LeavingADesignInputWithResultsShownRunsTheDesignAgain) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const float firstGpm = w.ds.CalcGpm;
  // Tabbing through a design input re-runs, changed or not.
  for (int field : {2, 3, 5}) {
    SetFocus(w.f, Field(field));
    const int yields = w.platform.doEventsCount;
    SetFocus(w.f, Field(field == 5 ? 0 : field + 1));
    EXPECT_GT(w.platform.doEventsCount, yields) << field;
  }
  // Tabbing through the name, date or location does not.
  for (int field : {0, 1, 4}) {
    SetFocus(w.f, Field(field));
    const int yields = w.platform.doEventsCount;
    SetFocus(w.f, Field(field == 4 ? 0 : field + 1));
    EXPECT_EQ(w.platform.doEventsCount, yields) << field;
  }
  // The results follow a changed GPM once the user moves on.
  SetFocus(w.f, Field(2));
  w.f.txtInfo[kGpmField].SetText("250");
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::Grid2});
  EXPECT_TRUE(w.f.Grid2.Visible.get());
  EXPECT_LT(w.ds.CalcGpm, firstGpm);
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(InfoFieldKeys, LeavingADesignInputOnTheInputScreenRunsNothing) {
  test::TestWindow w;
  w.Info("300", "2");
  SetFocus(w.f, Field(2));
  SetFocus(w.f, Field(3));
  SetFocus(w.f, Field(2));  // moving to the focused field again does nothing
  EXPECT_EQ(w.platform.doEventsCount, 0);
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_EQ(w.ds.DesignType, kNoDesign);
}

}  // namespace
}  // namespace rz
