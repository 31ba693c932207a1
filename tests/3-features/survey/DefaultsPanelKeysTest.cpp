// Keys and focus of the defaults panel's boxes, and closing the panel.
#include <gtest/gtest.h>

#include "app/DesignCommands.h"
#include "fixtures/Keyboard.h"
#include "fixtures/TempFolder.h"
#include "fixtures/TestWindow.h"
#include "form/Focus.h"
#include "survey/DefaultsPanel.h"

namespace rz {
namespace {

using test::PressInBox;

FocusTarget Box(int index) {
  return {FocusTarget::Kind::TxtDefault, index};
}

TEST(DefaultsPanelKeys, PlusAndMinusStepTheHoleSizeBoxRoundTheSeries) {
  test::TestWindow w;
  struct Case {
    DynamicValue before;
    int key;
    double after;
    const char* label;
  } cases[] = {
      {50.0, '+', 0, "0"},
      {0.0, '-', 50, "3"},
      {DynamicValue{}, '+', 1, "1/32"},
      {13.0, '+', 14, "3/4"},
      {DynamicValue{}, '-', 50, "3"},
  };
  for (const Case& c : cases) {
    w.ds.DefaultHoleIndex = c.before;
    EXPECT_EQ(PressInBox(w.f, 1, c.key), 0);
    EXPECT_EQ(std::get<double>(w.ds.DefaultHoleIndex), c.after);
    EXPECT_EQ(w.f.txtDefault[kHoleSizeBox].Text(), c.label);
  }
  // Any other key is discarded, and the box shows the current size.
  w.ds.DefaultHoleIndex = 10.0;
  EXPECT_EQ(PressInBox(w.f, 1, '7'), 0);
  EXPECT_EQ(w.f.txtDefault[kHoleSizeBox].Text(), "1/2");
  // Other boxes take their keys.
  EXPECT_EQ(PressInBox(w.f, 2, '7'), '7');
}

TEST(DefaultsPanelKeys, EnterAndTheArrowsGoRoundTheBoxes) {
  test::TestWindow w;
  mnuDefaults_Click(w.f);
  SetFocus(w.f, Box(12));
  EXPECT_EQ(PressInBox(w.f, 12, 13), 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Box(0));
  int key = 38;  // Up
  txtDefault_KeyDown(w.f, 0, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Box(12));
  key = 40;  // Down
  txtDefault_KeyDown(w.f, 12, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Box(0));
  txtDefault_KeyDown(w.f, 0, key, 0);
  EXPECT_EQ(w.f.Window.Focus.get(), Box(1));

  // Enter into the hole-size box shows the remembered size there.
  w.ds.DefaultHoleIndex = 14.0;
  SetFocus(w.f, Box(0));
  PressInBox(w.f, 0, 13);
  EXPECT_EQ(w.f.Window.Focus.get(), Box(1));
  EXPECT_EQ(w.f.txtDefault[kHoleSizeBox].Text(), "3/4");
  EXPECT_EQ(std::get<double>(w.ds.DefaultHoleIndex), 14.0);
}

TEST(DefaultsPanelKeys, ABoxReceivingTheFocusSelectsItsText) {
  test::TestWindow w;
  w.f.txtDefault[kHazenBox].SetText("140.00");
  SetFocus(w.f, Box(3));
  EXPECT_EQ(w.f.txtDefault[kHazenBox].SelStart.get(), 0);
  EXPECT_EQ(w.f.txtDefault[kHazenBox].SelLength.get(), 6);
}

TEST(DefaultsPanelKeys, TheLetterBoxesKeepOnlyTheirLettersOnLeaving) {
  struct Case {
    int box;
    const char* typed;
    const char* left;
    int beeps;
  } cases[] = {{9, "r", "R", 0},  {9, "e", "E", 0},  {9, "x", "E", 1},  {9, "", "E", 1},
               {11, "c", "C", 0}, {11, "R", "R", 0}, {11, "x", "R", 1}, {11, "E", "R", 1}};
  for (const Case& c : cases) {
    test::TestWindow w;
    SetFocus(w.f, Box(c.box));
    w.f.txtDefault[c.box].SetText(c.typed);
    SetFocus(w.f, Box(c.box + 1));
    EXPECT_EQ(w.f.txtDefault[c.box].Text(), c.left) << c.box << c.typed;
    EXPECT_EQ(w.platform.beeps, c.beeps) << c.box << c.typed;
  }
}

TEST(DefaultsPanelKeys, ExitOnTheInputScreenGivesTheFocusToTheName) {
  test::TestWindow w;
  w.f.txtInfo[kNameField].SetText("Smith");
  mnuDefaults_Click(w.f);
  SetFocus(w.f, Box(0));
  w.f.txtDefault[kStationIntervalBox].SetText("50");
  farmeExit_Click(w.f);
  EXPECT_FALSE(w.f.Frame1.Visible.get());
  EXPECT_EQ(w.f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 0}));
  EXPECT_EQ(w.f.txtInfo[kNameField].SelLength.get(), 5);
  EXPECT_EQ(w.ds.StationInterval, 50);
}

TEST(DefaultsPanelKeys, ExitChecksTheFocusedLetterBoxBeforeWritingTheFile) {
  // Exit reached by its access key leaves the focus in the box: the box's
  // leaving check still runs before the file is written.
  for (int box : {9, 11}) {
    test::TestWindow w;
    test::TempFolder folder;
    w.platform.defaultsFile = folder / "Default.VEL";
    mnuDefaults_Click(w.f);
    SetFocus(w.f, Box(box));
    w.f.txtDefault[box].SetText("X");
    farmeExit_Click(w.f);
    const char* kept = box == 9 ? "E" : "R";
    EXPECT_EQ(w.f.txtDefault[box].Text(), kept);
    EXPECT_EQ(w.platform.beeps, 1);
    const std::string file = test::ReadBytes(folder / "Default.VEL");
    EXPECT_NE(file.find(std::string("\r\n") + kept + "\r\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("X\r\n"), std::string::npos) << file;
  }
}

}  // namespace
}  // namespace rz
