// Commands every desktop program has, on the scripted window: Copy for
// Spreadsheet from the results, File > Recent Files, the Open dialog's filter
// and folder, the Save As proposal, dropped files, and the status bar's word on
// what the last command did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/EditCommands.h"
#include "files/FileCommands.h"
#include "files/RecentFiles.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TempFolder.h"
#include "survey/SpreadsheetCommands.h"

namespace rz {
namespace {

// The lines of a CR LF text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "a last line without its line end";
  return lines;
}

TEST(CopyForSpreadsheet, TakesTheSelectedResultRowsOrTheWholeTableWithTitles) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  Grid& grid = w.f.Grid2;
  int lastRow = 0;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (!grid.TextMatrix(r, kResultsStationCol).empty()) lastRow = r;
  }
  ASSERT_GE(lastRow, 3);

  // One cell: the whole table. A block: its rows, every shown column.
  struct Case {
    const char* name;
    int row, rowSel, col, colSel;
    int top, bottom;
  };
  for (const Case& c :
       {Case{"one cell", 2, 2, 3, 3, 1, lastRow}, Case{"rows 2 to 3", 3, 2, 4, 0, 2, 3}}) {
    SCOPED_TRACE(c.name);
    grid.MoveTo(c.row, c.col);
    grid.SetRowSel(c.rowSel);
    grid.SetColSel(c.colSel);
    mnuCopyForSpreadsheet_Click(w.f);
    const std::vector<std::string> lines = Lines(w.platform.clipboard);
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.bottom - c.top + 2));
    EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), "Station (Feet)");
    for (int r = c.top; r <= c.bottom; ++r) {
      const std::string& line = lines[r - c.top + 1];
      EXPECT_EQ(line.substr(0, line.find('\t')), grid.TextMatrix(r, kResultsStationCol));
      // The hole size as the CSV export writes it, and no decimal column.
      const std::string hole = grid.TextMatrix(r, kResultsHoleSizeCol);
      if (hole.find('/') != std::string::npos) {
        EXPECT_NE(line.find("\t\"" + hole + "\"\"\"\t"), std::string::npos) << line;
      }
    }
  }
  EXPECT_EQ(w.platform.clipboard.find("decimal inches"), std::string::npos);
  EXPECT_TRUE(w.platform.messages.empty());

  // On the input screen it is still the survey's copy.
  mnuWindowInfo_Click(w.f);
  w.f.Grid1.MoveTo(2, kStationCol);
  mnuCopyForSpreadsheet_Click(w.f);
  EXPECT_EQ(w.platform.clipboard.substr(0, w.platform.clipboard.find('\t')), "Station (feet)");
}

class FileHabits : public ::testing::Test {
 protected:
  test::TempFolder folder;
  test::TestWindow w;

  // A design file of the small layout, saved as a user saves it.
  std::string SaveDesign(const std::string& name) {
    const std::string path = folder / name;
    // From the input screen a design has no kind, and its file no extension.
    if (w.ds.DesignType == kNoDesign) w.ds.DesignType = kPlannedDesign;
    w.platform.saveDialogAnswers.push_back(path);
    mnuFileSaveAs_Click(w.f);
    return path;
  }

  std::vector<std::string> Listed() {
    std::vector<std::string> shown;
    for (const MenuItem& item : w.f.mnuRecentFile) {
      if (item.Visible) shown.push_back(item.Caption);
    }
    return shown;
  }
};

TEST_F(FileHabits, RecentFilesKeepTheLastEightNewestFirstOnceEach) {
  EXPECT_FALSE(w.f.mnuRecentFiles.Enabled);
  test::SmallSurvey(w);
  std::vector<std::string> saved;
  for (int i = 0; i < kRecentFileCount + 2; ++i)
    saved.push_back(SaveDesign("design" + std::to_string(i) + ".PFD"));
  // Opening one again brings it to the top, without a second entry.
  w.platform.openDialogAnswers.push_back(saved[5]);
  mnuFileOpen_Click(w.f);
  const std::vector<std::string> listed = RecentFiles(w.f);
  ASSERT_EQ(listed.size(), static_cast<size_t>(kRecentFileCount));
  EXPECT_EQ(listed[0], saved[5]);
  EXPECT_EQ(listed[1], saved[9]);
  EXPECT_EQ(listed[2], saved[8]);
  EXPECT_EQ(listed.back(), saved[2]);
  EXPECT_TRUE(w.f.mnuRecentFiles.Enabled);
  EXPECT_EQ(Listed().front(), "&1 " + saved[5]);

  // A file no longer there: taken off with a message, nothing opened.
  std::filesystem::remove(saved[9]);
  mnuRecentFile_Click(w.f, 1);
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_NE(w.platform.messages[0].text.find(saved[9]), std::string::npos);
  EXPECT_EQ(RecentFiles(w.f).size(), static_cast<size_t>(kRecentFileCount - 1));
  EXPECT_EQ(Listed().size(), static_cast<size_t>(kRecentFileCount - 1));
  EXPECT_EQ(w.ds.FileTitle, saved[5]);

  // Chosen: opened as File > Open opens it.
  mnuRecentFile_Click(w.f, 1);
  EXPECT_EQ(w.ds.FileTitle, saved[8]);
  EXPECT_EQ(RecentFiles(w.f)[0], saved[8]);

  mnuClearRecentFiles_Click(w.f);
  EXPECT_TRUE(RecentFiles(w.f).empty());
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(w.f.mnuRecentFiles.Enabled);
}

TEST_F(FileHabits, OpenOffersEveryKindFirstInTheFolderLastUsed) {
  test::SmallSurvey(w);
  const std::string saved = SaveDesign("north40.PFD");
  mnuFileOpen_Click(w.f);  // cancelled
  const FileDialogRequest& open = w.platform.openDialogRequests.back();
  EXPECT_EQ(open.filter.substr(0, open.filter.find('|')),
            "RIDARAZ designs (*.PFD *.CSD *.DSD *.CSH *.XFD)");
  EXPECT_EQ(open.folder, folder.path().string());
}

TEST_F(FileHabits, SaveAsProposesTheNameWithTheKindsExtensionUntilTheDesignHasAFile) {
  test::SmallSurvey(w);
  w.ds.DesignType = kExistingField;
  struct Case {
    const char* name;
    const char* proposal;
  };
  for (const Case& c :
       {Case{"North 40", "North 40.XFD"}, Case{"", "NoName.XFD"}, Case{"a/b", "a-b.XFD"}}) {
    w.f.txtInfo[kNameField].SetText(c.name);
    mnuFileSaveAs_Click(w.f);  // cancelled
    EXPECT_EQ(w.platform.saveDialogRequests.back().proposedName, c.proposal) << c.name;
  }
  const std::string saved = SaveDesign("field.XFD");
  mnuFileSaveAs_Click(w.f);
  EXPECT_EQ(w.platform.saveDialogRequests.back().proposedName, saved);
}

TEST_F(FileHabits, DroppedFilesOpenImportOrAreRefused) {
  test::SmallSurvey(w);
  const std::string design = SaveDesign("dropped.PFD");
  const std::string survey = folder / "survey.csv";
  std::ofstream(survey) << "Station,Elevation\r\n0,10\r\n50,9.5\r\n";
  mnuFileNew_Click(w.f);

  OpenDroppedFile(w.f, design);
  EXPECT_EQ(w.ds.FileTitle, design);
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kStationCol), "300");
  OpenDroppedFile(w.f, survey);
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kStationCol), "50");
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kStationCol), "");
  EXPECT_TRUE(w.platform.messages.empty());
  OpenDroppedFile(w.f, folder / "notes.doc");
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_NE(w.platform.messages[0].text.find("notes.doc"), std::string::npos);
}

TEST_F(FileHabits, TheStatusBarSaysWhatTheLastCommandDid) {
  EXPECT_EQ(w.f.Window.StatusText.get(), "Status");
  ASSERT_TRUE(test::ShowSmallDesign(w));
  const std::string run = w.f.Window.StatusText;
  EXPECT_EQ(run.rfind("Planned Design: " + std::to_string(w.ds.PointCount) +
                          " points, distribution uniformity " + ShortestText(w.ds.DistUniformity) +
                          " %, ",
                      0),
            0u)
      << run;
  EXPECT_EQ(run.substr(run.size() - 2), " s");
  const std::string saved = SaveDesign("north40.PFD");
  EXPECT_EQ(w.f.Window.StatusText.get(), "Saved " + saved);
  w.Info("30000", "2");  // a flow the pipe cannot carry
  mnuDesignField_Click(w.f);
  EXPECT_EQ(w.f.Window.StatusText.get(), "Planned Design: ended without results");
}

}  // namespace
}  // namespace rz
