// Work that outlives a crash, in the real window: a copy of the unsaved design
// is written to the recovery folder within 30 s of a change (time simulated),
// goes with a save and a normal exit, and is offered back when the window that
// wrote it did not close normally, also after its process was killed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QTest>
#include <chrono>
#include <fstream>
#include <thread>

#include "DesktopFixture.h"
#include "app/RecoveryKeeper.h"
#include "desktop/TextBoxWidget.h"
#include "files/RecoveryFiles.h"

namespace rz::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRestoreQuestion =
    "RIDARAZ did not close normally. Restore the design you were working on?";
// Set for the child process of the crash test: the folder it shares with
// the test that kills it.
constexpr const char* kChildFolderVariable = "RIDARAZ_RECOVERY_CHILD_FOLDER";

class RecoveryTest : public DesktopTest {
 protected:
  std::int64_t now = 1000000;

  std::string RecoveryFolder() { return folder / "state/RIDARAZ/recovery"; }

  // The copies in the recovery folder: files named *.design.
  int Copies() {
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(RecoveryFolder(), error))
      count += entry.path().extension() == ".design";
    return count;
  }

  void StartSimulated(std::optional<std::string> file = {}) {
    StartToInputScreen(std::move(file));
    Activate();
    window().Recovery().clock = [this] { return now; };
  }

  // Lets simulated time pass and the recovery timer fire.
  void Wait(std::int64_t ms) {
    now += ms;
    window().WriteRecoveryWhenDue();
  }

  void TypeName(const char* name) {
    qt::TextBoxWidget* box = window().BoxOf(form().txtInfo[kNameField]);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, name);
  }

  int Asked(const char* text) {
    int count = 0;
    for (const auto& message : messages())
      count += message.text == text;
    return count;
  }
};

// The survey typed key by key into the real grid: stations, elevations and
// furrow lengths of six rows, the sixth typed after the others' columns.
void TypeSurvey(QWidget* grid) {
  auto keys = [grid](const std::string& text) {
    for (char c : text)
      QTest::keyClick(grid, c == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(c));
  };
  keys("\n\n\n\n\n\n*\n9.85\n9.7\n9.52\n9.4\n9.3\n*600\n\n\n\n\n\n");
}

std::string SurveyText(const frmMain& f) {
  std::string text;
  for (int row = 1; row <= kLastSurveyRow; ++row) {
    for (int col = 0; col < kSurveyGridCols; ++col)
      text += f.Grid1.TextMatrix(row, col) + (col + 1 < kSurveyGridCols ? "\t" : "\n");
  }
  return text;
}

TEST_F(RecoveryTest, CopyIsWrittenWithinTheIntervalAndGoesWithSaveAndExit) {
  StartSimulated(CopyFixture("s100r01.PFD", "field.PFD"));
  Wait(RecoveryKeeper::kIntervalMs);
  EXPECT_EQ(Copies(), 0);  // nothing changed

  TypeName("Changed North");
  Wait(RecoveryKeeper::kIntervalMs - 1);
  EXPECT_EQ(Copies(), 0);
  Wait(1);
  EXPECT_EQ(Copies(), 1);
  // The copy is held by this running window: nobody is offered it.
  EXPECT_TRUE(FindLeftCopies(RecoveryFolder()).empty());

  Choose(form().mnuFileSave);
  EXPECT_EQ(Copies(), 0);

  TypeName("Changed South");
  Wait(RecoveryKeeper::kIntervalMs);
  EXPECT_EQ(Copies(), 1);
  Choose(form().mnuFileExit);  // answered No: the changes are let go
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(Copies(), 0);
  EXPECT_TRUE(fs::is_empty(RecoveryFolder()));
}

TEST_F(RecoveryTest, AnOpenedFilesCopyIsRestoredChangedAndSavedToItsOwnPath) {
  const std::string file = CopyFixture("s100r01.PFD", "field.PFD");
  StartSimulated(file);
  TypeName("Changed North");
  Wait(RecoveryKeeper::kIntervalMs);
  ASSERT_EQ(Copies(), 1);
  // The window ends without closing, as a crash ends it: its lock goes with it.
  program.reset();

  StartSimulated();
  EXPECT_EQ(Asked(kRestoreQuestion), 1);
  EXPECT_EQ(form().txtInfo[kNameField].Text(), "Changed North");
  EXPECT_EQ(window().windowTitle(), "RIDARAZ   RERIVOZOV             Input Screen - field.PFD*");
  // The restored design's own copy took the place of the one left behind.
  EXPECT_EQ(Copies(), 1);
  EXPECT_TRUE(FindLeftCopies(RecoveryFolder()).empty());

  Choose(form().mnuFileSave);
  EXPECT_TRUE(saveRequests.empty());  // no name asked: the file's own path
  EXPECT_NE(ReadBytes(file).find("Changed North"), std::string::npos);
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(window().windowTitle(), "RIDARAZ   RERIVOZOV             Input Screen - field.PFD");
}

TEST_F(RecoveryTest, NoDeletesTheCopyAndOneThatCannotBeReadIsSetAside) {
  StartSimulated();
  TypeName("Smith");
  Wait(RecoveryKeeper::kIntervalMs);
  program.reset();
  answers = {MsgResult::No};
  StartSimulated();
  EXPECT_EQ(Asked(kRestoreQuestion), 1);
  EXPECT_EQ(form().txtInfo[kNameField].Text(), "");
  EXPECT_TRUE(fs::is_empty(RecoveryFolder()));
  TearDown();

  // A copy cut short: reported, and kept under another name.
  std::ofstream(RecoveryFolder() + "/1-2.design") << "\r\n12\r\n\"Smith\"\r\n";
  StartSimulated();
  EXPECT_EQ(Asked(kRestoreQuestion), 1);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back().title, "RIDARAZ");
  EXPECT_NE(messages().back().text.find(RecoveryFolder() + "/1-2.unreadable"), std::string::npos);
  EXPECT_TRUE(fs::exists(RecoveryFolder() + "/1-2.unreadable"));
  EXPECT_EQ(Copies(), 0);
  EXPECT_FALSE(window().windowTitle().endsWith("*"));
  TearDown();
  StartSimulated();
  EXPECT_EQ(Asked(kRestoreQuestion), 0);
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenCostsOnlyTheCopy) {
  // The state folder's place is taken by a file.
  std::ofstream(folder / "blocked") << "x";
  setenv("XDG_STATE_HOME", (folder / "blocked").c_str(), 1);
  StartSimulated();
  // Changes go on over several intervals: one line, no message box.
  for (const char* name : {"Smith", "Smith North", "Smith North 40"}) {
    TypeName(name);
    Wait(RecoveryKeeper::kIntervalMs);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(window().StatusText()->text().startsWith(QString::fromStdString(
      "Unsaved work could not be kept for recovery in " + (folder / "blocked/RIDARAZ/recovery: "))))
      << window().StatusText()->text().toStdString();
  EXPECT_EQ(form().txtInfo[kNameField].Text(), "Smith North 40");
  EXPECT_TRUE(window().windowTitle().endsWith("*"));
}

// The child process of the crash test: types a survey into a new design,
// lets the copy be written, says so and waits to be killed.
TEST_F(RecoveryTest, DISABLED_ChildTypesASurveyAndWaitsToBeKilled) {
  const char* shared = std::getenv(kChildFolderVariable);
  if (!shared) GTEST_SKIP() << "run by the crash test only";
  setenv("XDG_STATE_HOME", (std::string(shared) + "/state").c_str(), 1);
  StartSimulated();
  ClickCell(survey(), 1, 0);
  TypeSurvey(survey());
  Wait(RecoveryKeeper::kIntervalMs);
  if (!window().Recovery().HasCopy()) std::_Exit(3);
  // The killed process leaves its own folder for the crash test to remove.
  std::ofstream(std::string(shared) + "/child-folder") << folder.path().string();
  std::ofstream(std::string(shared) + "/typed.tmp") << SurveyText(form());
  fs::rename(std::string(shared) + "/typed.tmp", std::string(shared) + "/typed");
  for (;;) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TEST_F(RecoveryTest, ATypedSurveyComesBackAfterTheWindowProcessIsKilled) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(kChildFolderVariable, folder.path().c_str(), 1);
    execl("/proc/self/exe", "test_desktop",
          "--gtest_filter=RecoveryTest.DISABLED_ChildTypesASurveyAndWaitsToBeKilled",
          "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  const std::string typed = folder / "typed";
  int status = 0;
  for (int tries = 0; tries < 600 && !fs::exists(typed); ++tries) {
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the child ended early: " << status;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(fs::exists(typed));
  // Its window runs: its copy is offered to no one.
  EXPECT_EQ(Copies(), 1);
  EXPECT_TRUE(FindLeftCopies(RecoveryFolder()).empty());
  ASSERT_EQ(kill(child, SIGKILL), 0);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  fs::remove_all(ReadBytes(folder / "child-folder"));

  StartSimulated();
  EXPECT_EQ(Asked(kRestoreQuestion), 1);
  const std::string survey = SurveyText(form());
  EXPECT_EQ(survey, ReadBytes(typed));
  EXPECT_EQ(form().Grid1.TextMatrix(6, kStationCol), "500");
  EXPECT_EQ(form().Grid1.TextMatrix(6, kFurrowLengthCol), "600");
  EXPECT_EQ(window().windowTitle(), QString(kInputScreenCaption) + "*");
}

}  // namespace
}  // namespace rz::test
