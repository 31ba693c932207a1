// Hostile files and full disks in the real window: a named pipe wherever the
// window reads a file answers at once, a report printed to a PDF file or a
// plot saved as one on a full disk keeps the old file and says so, and texts
// from a design file reach message boxes without control characters.
#include <sys/stat.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <string>

#include "DesktopFixture.h"
#include "desktop/plot/ProfilePlotDock.h"
#include "desktop/printing/QtPdfPrinter.h"
#include "fixtures/FullDisk.h"

namespace rz::test {
namespace {

const std::string kOpenError = "Error opening file!,   Error number 53";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class HostileInputWindowTest : public DesktopTest {
 protected:
  std::string MakePipe(const std::string& name) {
    const std::string path = folder / name;
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
    return path;
  }
  bool Shown(const std::string& text) {
    for (const auto& message : messages())
      if (message.text.find(text) != std::string::npos) return true;
    return false;
  }
  void OpenWithResults() {
    openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
    Choose(form().mnuFileOpen);
    ASSERT_TRUE(form().Grid2.Visible);
  }
};

// Nobody writes into these pipes: a read that waited on one would never end.
TEST_F(HostileInputWindowTest, ANamedPipeIsRefusedAtOnceWhereverTheWindowReadsAFile) {
  // As the defaults file, read silently at start-up: the window still starts.
  MakePipe("program/Default.VEL");
  // As the file named on the command line: the open error, and the input screen.
  StartToInputScreen(MakePipe("start.PFD"));
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(Shown(kOpenError));
  EXPECT_TRUE(form().Grid1.Visible);

  // Chosen in File > Open, and in File > Import Survey.
  const size_t before = messages().size();
  openAnswers.push_back(MakePipe("open.PFD"));
  Choose(form().mnuFileOpen);
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back().text, kOpenError);

  emit window().ActionOf(form().mnuFile)->menu()->aboutToShow();
  openAnswers.push_back(MakePipe("survey.csv"));
  Choose(form().mnuImportSurvey);
  ASSERT_EQ(messages().size(), before + 2);
  EXPECT_NE(messages().back().text.find("survey.csv"), std::string::npos) << messages().back().text;
}

TEST_F(HostileInputWindowTest, EscapeSequencesFromADesignFileAreShownCleaned) {
  // The hole-spacing question quotes the stations of rows 5 and 6.
  std::string bytes = ReadAll(std::string(RIDARAZ_FIXTURES) + "/designs/s100e09.PFD");
  const auto replace = [&](const std::string& from, const std::string& to) {
    bytes.replace(bytes.find(from), from.size(), to);
  };
  replace("\"700\"", "\"700\x1b]0;owned\x07\x1b[2J\"");
  replace("\"720\"", "\"720\rforged\x9d\"");
  WriteAll(folder / "hostile.PFD", bytes);
  StartToInputScreen();
  openAnswers.push_back(folder / "hostile.PFD");
  Choose(form().mnuFileOpen);
  answers.push_back(MsgResult::No);  // the spacing is not accepted: the run stops
  Choose(form().mnuDesignField);
  ASSERT_FALSE(messages().empty());
  const std::string& question = messages().back().text;
  EXPECT_NE(question.find("720?forged?"), std::string::npos) << question;
  EXPECT_NE(question.find("700?]0;owned??[2J"), std::string::npos) << question;
  for (const auto& message : messages()) {
    for (unsigned char c : message.text) {
      EXPECT_FALSE(c < 0x20 && c != '\n') << int(c) << " in " << message.text;
      EXPECT_NE(c, 0x7f);
    }
  }
}

TEST_F(HostileInputWindowTest, PrintToAPdfFileOnAFullDiskKeepsTheOldFileAndSaysSo) {
  FullDisk disk;
  RIDARAZ_REQUIRE_FULL_DISK(disk);
  WriteAll(disk / "old.pdf", "%PDF- the report printed before");
  disk.Fill();
  StartToInputScreen();
  Activate();
  OpenWithResults();
  program->platform().printDialogHook = [&] {
    PrintDialogAnswer answer;
    answer.outcome = PrintDialogAnswer::Outcome::Print;
    answer.printer = OpenPdfPrinter(
        QString::fromStdString(disk / "old.pdf"),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    return answer;
  };
  for (MenuItem* item :
       {&form().mnuPrintSummary, &form().mnuPrintComplete, &form().mnuPrtHoleSummary}) {
    const size_t before = messages().size();
    emit window().ActionOf(form().mnuFile)->menu()->aboutToShow();
    Choose(*item);
    EXPECT_EQ(ReadAll(disk / "old.pdf"), "%PDF- the report printed before") << item->Caption.get();
    ASSERT_EQ(messages().size(), before + 1) << item->Caption.get();
    EXPECT_NE(messages().back().text.find("print Error"), std::string::npos)
        << messages().back().text;
  }
}

TEST_F(HostileInputWindowTest, APlotSavedAsPdfOnAFullDiskKeepsTheOldFileAndSaysSo) {
  FullDisk disk;
  RIDARAZ_REQUIRE_FULL_DISK(disk);
  WriteAll(disk / "old.pdf", "%PDF- the plot saved before");
  WriteAll(disk / "old.png", "the picture saved before");
  disk.Fill();
  StartToInputScreen();
  OpenWithResults();
  emit window().ActionOf(form().mnuWindow)->menu()->aboutToShow();
  Choose(form().mnuWindowProfile);
  auto* dock = window().findChild<qt::ProfilePlotDock*>();
  ASSERT_NE(dock, nullptr);
  for (const char* name : {"old.pdf", "old.png"}) {
    const std::string before = ReadAll(disk / name);
    const size_t shown = messages().size();
    saveAnswers.push_back(disk / name);
    dock->SaveButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(ReadAll(disk / name), before) << name;
    ASSERT_EQ(messages().size(), shown + 1) << name;
    EXPECT_NE(messages().back().text.find("no space left on the disk"), std::string::npos)
        << messages().back().text;
  }
}

}  // namespace
}  // namespace rz::test
