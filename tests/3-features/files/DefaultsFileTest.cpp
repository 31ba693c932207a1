/*
 * Checks the defaults file of fourteen CRLF lines: the thirteen txtDefault boxes, then the default
 * hole index. A LoadedWindow built with bytes starts from them as its defaults file, and the boxes
 * are filled at load and again by mnuFileNew_Click. After mnuDefaults_Click opens the panel,
 * farmeExit_Click writes the boxes back and copies their values into DesignState. The tests also
 * pin where the file lives: the program's folder, the user's folder for an installed program, or a
 * file named for the session.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Numbers.h"
#include "files/FileCommands.h"
#include "fixtures/LoadedWindow.h"
#include "survey/DefaultsPanel.h"

namespace rz {
namespace {

using test::LoadedWindow;
using test::ReadBytes;
using test::WriteBytes;

// Boxes 2 to 6 holding a number come back with two decimals, so ".6" shows as "0.60"; the other
// boxes keep their text. The last line, " 5 ", is the hole index with a space on each side.
constexpr const char* kFullFile =
    "100\r\n3/16\r\n.6\r\n140\r\n1\r\n18\r\n5\r\n2\r\n13\r\nR\r\n2.05\r\nC\r\n1.5\r\n 5 \r\n";

// Collects every box's text in order, so one vector comparison covers the whole panel.
std::vector<std::string> BoxTexts(frmMain& f) {
  std::vector<std::string> texts;
  for (const TextBox& box : f.txtDefault)
    texts.push_back(box.Text());
  return texts;
}

TEST(DefaultsFile, AMissingFileLeavesTheStartUpValues) {
  LoadedWindow w;
  // With no file only boxes 2, 3 and 9 to 12 hold text; boxes 9 and 10 also give the reading mode
  // and target head fields their "E" and "2".
  EXPECT_EQ(BoxTexts(w.f()), (std::vector<std::string>{"", "", "0.65", "140", "", "", "", "", "",
                                                       "E", "2", "R", "1.2"}));
  EXPECT_EQ(w.f().txtInfo[kTargetHeadField].Text(), "2");
  EXPECT_EQ(w.f().txtInfo[kReadingModeField].Text(), "E");
  EXPECT_EQ(w.ds().OrificeCoef, 0.65f);
  EXPECT_EQ(w.ds().HazenC, 140.0f);
  EXPECT_TRUE(IsEmpty(w.ds().DefaultHoleIndex));
}

TEST(DefaultsFile, ReadsThirteenBoxesAndTheHoleIndex) {
  LoadedWindow w(kFullFile);
  EXPECT_EQ(BoxTexts(w.f()),
            (std::vector<std::string>{"100", "3/16", "0.60", "140.00", "1.00", "18.00", "5.00", "2",
                                      "13", "R", "2.05", "C", "1.5"}));
  EXPECT_EQ(w.ds().DefaultHoleIndex, DynamicValue(5.0));
  EXPECT_EQ(w.f().txtInfo[kTargetHeadField].Text(), "2.05");
  EXPECT_EQ(w.f().txtInfo[kReadingModeField].Text(), "R");
  EXPECT_EQ(w.ds().OrificeCoef, 0.6f);
  EXPECT_EQ(w.ds().HazenC, 140.0f);
}

TEST(DefaultsFile, ItemsNotReadOrNotUsableKeepTheBoxesValues) {
  // Five lines: boxes 5 to 12 and the hole index keep what they held.
  LoadedWindow shortFile("50\r\n1/4\r\nabc\r\n150\r\n2\r\n");
  // "abc" stays as typed in the orifice box, while "150" and "2" gain two decimals.
  EXPECT_EQ(BoxTexts(shortFile.f()),
            (std::vector<std::string>{"50", "1/4", "abc", "150.00", "2.00", "", "", "", "", "E",
                                      "2", "R", "1.2"}));
  // A hole index that names no hole size is not taken.
  std::string badIndex = kFullFile;
  // " 5 " occurs only on the last line, so just the hole index item changes.
  badIndex.replace(badIndex.find(" 5 "), 3, "77");
  LoadedWindow w(badIndex);
  EXPECT_TRUE(IsEmpty(w.ds().DefaultHoleIndex));
  // A box that does not fit its single real leaves the constants as they were.
  std::string huge = kFullFile;
  // The first "140" is the Hazen box's line; 1e39 is beyond a float's range.
  huge.replace(huge.find("140"), 3, "1e39");
  LoadedWindow h(huge);
  EXPECT_EQ(h.f().txtDefault[kHazenBox].Text(), FormatPattern(1e39, "0.00"));
  EXPECT_EQ(h.ds().HazenC, 140.0f);
}

TEST(DefaultsFile, ExitWritesFourteenLinesThatReadBack) {
  LoadedWindow w(kFullFile);
  frmMain& f = w.f();
  f.txtDefault[kCrownDifferenceBox].SetText("1,5");  // a comma would split the box when read back
  f.txtDefault[kMilBox].SetText(" 10");
  f.ds.DefaultHoleIndex = 12.0;
  mnuDefaults_Click(f);
  EXPECT_TRUE(f.Frame1.Visible.get());
  farmeExit_Click(f);
  EXPECT_FALSE(f.Frame1.Visible.get());
  // Texts with a comma or a leading space go out in quotes, and the hole index is written as " 12
  // ", with a space on each side.
  std::string written = ReadBytes(w.folder / "program/Default.VEL");
  EXPECT_EQ(written,
            "100\r\n3/16\r\n0.60\r\n140.00\r\n\"1,5\"\r\n18.00\r\n5.00\r\n2\r\n\" 10\"\r\nR\r\n"
            "2.05\r\nC\r\n1.5\r\n 12 \r\n");
  EXPECT_EQ(LoadedWindow::Lines(written).size(), 14u);

  // Reading the written file gives the same box texts, so the quotes are taken off on reading.
  LoadedWindow again(written);
  EXPECT_EQ(BoxTexts(again.f()), BoxTexts(f));
  EXPECT_EQ(again.ds().DefaultHoleIndex, DynamicValue(12.0));

  // An empty hole index writes an empty fourteenth line.
  f.ds.DefaultHoleIndex = std::monostate{};
  farmeExit_Click(f);
  EXPECT_EQ(LoadedWindow::Lines(ReadBytes(w.folder / "program/Default.VEL")).back(), "");
}

TEST(DefaultsFile, ExitRestoresTheViewAndTakesTheConstants) {
  LoadedWindow w;
  frmMain& f = w.f();
  mnuDefaults_Click(f);
  f.txtDefault[kStationIntervalBox].SetText("50.5");
  f.txtDefault[kOrificeBox].SetText("0.7");
  farmeExit_Click(f);
  // Exit puts focus on the first information field and hides the results grid; "50.5" gives a
  // StationInterval of 50.
  EXPECT_EQ(f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 0}));
  EXPECT_FALSE(f.Grid2.Visible.get());
  EXPECT_EQ(f.ds.StationInterval, 50);
  EXPECT_EQ(f.ds.OrificeCoef, 0.7f);

  // For a planned design, opening the panel hides the results grid and both command buttons, and
  // exit shows them again.
  f.ds.DesignType = kPlannedDesign;
  f.Grid2.Visible = true;
  f.cmdReCalc.Visible = true;
  f.cmdDesignToggle.Visible = true;
  mnuDefaults_Click(f);
  EXPECT_FALSE(f.Grid2.Visible.get());
  EXPECT_FALSE(f.cmdReCalc.Visible.get());
  EXPECT_FALSE(f.cmdDesignToggle.Visible.get());
  farmeExit_Click(f);
  EXPECT_TRUE(f.Grid2.Visible.get());
  EXPECT_TRUE(f.cmdReCalc.Visible.get());
  EXPECT_TRUE(f.cmdDesignToggle.Visible.get());
}

TEST(DefaultsFile, AnInstalledProgramKeepsTheUsersDefaultsInTheUsersFolder) {
  LoadedWindow w(kFullFile);
  // The program's folder cannot be written: the user's folder takes the file.
  std::filesystem::path program = w.folder.path() / "program";
  std::filesystem::rename(program, w.folder.path() / "installed");
  // A symlink to a path that does not exist stands where the program's folder was, so no file can
  // be written there.
  std::filesystem::create_symlink(w.folder.path() / "nowhere", program);
  w.f().txtDefault[kPipeDiaBox].SetText("16");
  farmeExit_Click(w.f());
  std::string users = w.folder / "user/Default.VEL";
  ASSERT_TRUE(std::filesystem::exists(users));
  // Item 5, the sixth line, is the pipe diameter box, written as typed.
  EXPECT_EQ(LoadedWindow::Lines(ReadBytes(users))[5], "16");
  EXPECT_EQ(DefaultsFilePath(w.f()), users);

  // From then on the user's copy is read, and written again.
  std::filesystem::remove(program);
  std::filesystem::rename(w.folder.path() / "installed", program);
  mnuFileNew_Click(w.f());
  // The user's copy is read, and the box reformats "16" to "16.00".
  EXPECT_EQ(w.f().txtDefault[kPipeDiaBox].Text(), "16.00");
  w.f().txtDefault[kPipeDiaBox].SetText("12");
  farmeExit_Click(w.f());
  EXPECT_EQ(LoadedWindow::Lines(ReadBytes(users))[5], "12");
  EXPECT_EQ(ReadBytes(w.folder / "program/Default.VEL"), kFullFile);
}

TEST(DefaultsFile, AnInstalledProgramNeverWritesItsOwnFolderEvenWhenItCould) {
  // Run from the bin folder of an installation (share/ridaraz beside it), as
  // root may: the system's folder keeps no user's defaults.
  LoadedWindow w(kFullFile);
  std::filesystem::create_directories(w.folder.path() / "share" / "ridaraz");
  w.f().txtDefault[kPipeDiaBox].SetText("16");
  farmeExit_Click(w.f());
  // The program's file stays as it was, although its folder can be written.
  EXPECT_EQ(ReadBytes(w.folder / "program/Default.VEL"), kFullFile);
  std::string users = w.folder / "user/Default.VEL";
  ASSERT_TRUE(std::filesystem::exists(users));
  EXPECT_EQ(LoadedWindow::Lines(ReadBytes(users))[5], "16");
  EXPECT_EQ(DefaultsFilePath(w.f()), users);
}

TEST(DefaultsFile, ADefaultsFileNamedForTheSessionIsTheOnlyOneUsed) {
  LoadedWindow w(kFullFile);
  w.platform.defaultsFile = w.folder / "named.VEL";
  // A one-line file: only the station interval box is read.
  WriteBytes(w.platform.defaultsFile, "25\r\n");
  mnuFileNew_Click(w.f());
  EXPECT_EQ(w.f().txtDefault[kStationIntervalBox].Text(), "25");
  EXPECT_EQ(w.f().txtDefault[kHoleSizeBox].Text(), "3/16");  // not read: as it was
  farmeExit_Click(w.f());
  // Exit writes all fourteen lines to the named file and leaves the program's file untouched.
  EXPECT_EQ(LoadedWindow::Lines(ReadBytes(w.platform.defaultsFile)).size(), 14u);
  EXPECT_EQ(ReadBytes(w.folder / "program/Default.VEL"), kFullFile);
}

}  // namespace
}  // namespace rz
