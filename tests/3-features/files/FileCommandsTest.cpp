/*
 * Drives the File menu commands New, Open, Save and Save As through a LoadedWindow whose platform
 * fake hands out queued dialog answers and records each dialog request and message box. The
 * helpers queue an answer before clicking, since the command reads it while it runs. WriteDesign
 * saves a design from a second window, so the window under test is untouched. The tests check what
 * New clears and keeps; how an opened file sets captions, menu checks and the view; the numbered
 * message for a bad or missing file; and where Save writes: the name it proposes, the extension
 * each design kind takes, and what a failed save leaves.
 */
#include "files/FileCommands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "files/DesignFile.h"
#include "fixtures/LoadedWindow.h"

namespace rz {
namespace {

using test::LoadedWindow;
using test::ReadBytes;
using test::WriteBytes;

// Expected message prefixes; the tests append the error number and compare the whole text, so the
// spaces here are part of what is checked.
constexpr const char* kOpenError = "Error opening file!,   Error number ";
constexpr const char* kSaveError = "Error saving file, file not saved!  Error number  ";

// Saves through Save As with the dialog answering the path.
void SaveAs(LoadedWindow& w, const std::string& path) {
  w.platform.saveDialogAnswers.push_back(path);
  mnuFileSaveAs_Click(w.f());
}

void Open(LoadedWindow& w, const std::string& path) {
  w.platform.openDialogAnswers.push_back(path);
  mnuFileOpen_Click(w.f());
}

// A design of the given kind saved at path by another window.
void WriteDesign(const std::string& path, int kind, const std::string& name = "Field",
                 const std::string& pipe = "L", float acres = 0) {
  // A second window, so saving this design leaves the window under test as it was.
  LoadedWindow other;
  other.f().txtInfo[kNameField].SetText(name);
  other.ds().DesignType = static_cast<int16_t>(kind);
  other.ds().PipeType = pipe;
  other.ds().TotalAcres = acres;
  other.ds().SurveyRows = 1;
  other.ds().FilePath = path;
  // One point of results, so that the file opens on the results view.
  other.ds().PointCount = 1;
  other.ds().ResultsValid = true;
  // ASSERT in this void helper ends only the helper on failure; the calling test goes on.
  ASSERT_TRUE(SaveDesignTo(other.f(), path));
}

TEST(FileNew, ResetsTheWindowToAnEmptyDesign) {
  // Defaults with pipe diameter 18, hole size 3/16, reading mode R and target head 2.05; New
  // reloads these.
  LoadedWindow w(
      "100\r\n3/16\r\n.65\r\n140\r\n1\r\n18\r\n5\r\n2\r\n13\r\nR\r\n2.05\r\nR\r\n1.2\r\n 5 \r\n");
  frmMain& f = w.f();
  DesignState& ds = w.ds();
  ds.DesignType = kConstantSlope;
  ds.PointCount = 12;
  ds.SurveyRows = 3;
  ds.FilePath = "kept";
  ds.PointHead[3] = 2.5f;
  ds.PointMil[3] = "10";
  ds.TotalAcres = 9;
  f.lblAcresTotal.Caption = "Total Acres = 9";
  f.Window.Caption = "RERIVOZOV  Constant Slope Design";
  f.mnuDesignField.Checked = true;
  f.Grid1.SetTextMatrix(2, kStationCol, "100");
  f.Grid2.SetTextMatrix(1, kResultsStationCol, "380");
  f.txtInfo[kNameField].SetText("Old name");
  f.txtDefault[kPipeDiaBox].SetText("99");  // New reloads the panel from the file
  f.frmDisplay.Visible = true;
  f.Grid1.Visible = false;

  mnuFileNew_Click(f);

  EXPECT_EQ(f.Grid1.TextMatrix(2, kStationCol), "");
  EXPECT_EQ(f.Grid2.TextMatrix(1, kResultsStationCol), "");
  EXPECT_EQ(f.Grid1.TextMatrix(0, kStationCol), "Station (feet)");
  // Row 1 is refilled from the reloaded panel: "18.00" from the sixth defaults line and "3/16"
  // from the second, though the pipe box held "99" before New.
  const char* row1[] = {"0", "10.00", "", "5.00", "18.00", "3/16", "2", "13"};
  for (int c = 0; c < 8; ++c)
    EXPECT_EQ(f.Grid1.TextMatrix(1, c), row1[c]) << c;
  EXPECT_TRUE(f.Grid1.Visible.get());
  EXPECT_FALSE(f.frmDisplay.Visible.get());
  EXPECT_FALSE(f.mnuDesignField.Checked.get());
  EXPECT_EQ(f.lblAcresTotal.Caption.get(), "");
  EXPECT_EQ(f.txtInfo[kNameField].Text(), "");
  // The date field takes the platform's today.
  EXPECT_EQ(f.txtInfo[kDateField].Text(), w.platform.today);
  EXPECT_EQ(f.txtInfo[kTargetHeadField].Text(), "2.05");
  EXPECT_EQ(f.txtInfo[kReadingModeField].Text(), "R");
  EXPECT_EQ(ds.PointHead[3], 0.0f);
  EXPECT_EQ(ds.PointMil[3], "");
  EXPECT_EQ(ds.TotalAcres, 0.0f);
  // What New leaves as it was.
  EXPECT_EQ(ds.DesignType, kConstantSlope);
  EXPECT_EQ(ds.PointCount, 12);
  EXPECT_EQ(ds.SurveyRows, 3);
  EXPECT_EQ(ds.FilePath, "kept");
  EXPECT_EQ(f.Window.Caption.get(), "RERIVOZOV  Constant Slope Design");
}

TEST(FileOpen, ShowsTheDialogAndLoadsTheChosenFile) {
  LoadedWindow w;
  std::string path = w.folder / "design.txt";
  // A dual slope design with rigid pipe ("R") and 179.5097 acres.
  WriteDesign(path, kDualSlope, "Smith", "R", 179.5097f);

  Open(w, path);

  ASSERT_EQ(w.platform.openDialogRequests.size(), 1u);
  EXPECT_EQ(w.platform.openDialogRequests[0].title, "Open");
  EXPECT_EQ(w.platform.openDialogRequests[0].filter,
            "RIDARAZ designs (*.PFD *.CSD *.DSD *.CSH *.XFD)|*.PFD *.CSD *.DSD *.CSH *.XFD|"
            "Planned Design (*.PFD)|*.PFD|Constant Slope (*.CSD)|*.CSD|Dual Slope Crown "
            "(*.DSD)|*.DSD|Computer Selected Holes (*.CSH)|*.CSH|Existing Field Design "
            "(*.XFD)|*.XFD|All file types (*.*) | *.*");
  frmMain& f = w.f();
  // A good open shows no message box.
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_EQ(w.ds().DesignType, kDualSlope);
  EXPECT_EQ(w.ds().FileTitle, path);
  EXPECT_EQ(f.txtInfo[kNameField].Text(), "Smith");
  // The five design-kind menu items are counted so that exactly one, the file's kind, is checked.
  int checked = 0;
  for (const MenuItem* item : {&f.mnuDesignField, &f.mnuDesignConstSlope, &f.mnuDesignDualSlope,
                               &f.mnuMultipleHole, &f.mnuExistingDesign})
    checked += item->Checked.get();
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(f.mnuDesignDualSlope.Checked.get());
  EXPECT_EQ(f.Window.Caption.get(), "RIDARAZ   RERIVOZOV  Dual Slope Design");
  EXPECT_TRUE(f.mnuRigidPipe.Checked.get());
  EXPECT_FALSE(f.mnuLayflatPipe.Checked.get());
  // 179.5097 shows with one decimal.
  EXPECT_EQ(f.lblAcresTotal.Caption.get(), "Total Acres = 179.5");
  EXPECT_TRUE(f.mnuWindowInfo.Enabled.get());
  // The file has one point of valid results, so it opens on the results grid.
  EXPECT_TRUE(f.Grid2.Visible.get());
}

TEST(FileOpen, CaptionsPipeTypeAndAcresFollowTheFile) {
  // Acres show with one decimal, and a zero decimal is dropped: 0.25 gives 0.3, 0.04 gives 0, 3.95
  // gives 4. Kinds 0 and 9 are no design kind: the caption stays and no kind item is checked.
  struct Case {
    int kind;
    const char* pipe;
    float acres;
    const char* caption;  // nullptr: the caption stays
    const char* acresText;
  } cases[] = {
      {1, "L", 0.25f, "RIDARAZ   RERIVOZOV  Planned Field Design", "Total Acres = 0.3"},
      {2, "", 12.0f, "RIDARAZ   RERIVOZOV  Constant Slope Design", "Total Acres = 12"},
      {4, "L", 0.04f, "RIDARAZ   RERIVOZOV  Computer Selected Hole Design", "Total Acres = 0"},
      {5, "X", 3.95f, "RIDARAZ   RERIVOZOV  Existing Field Conditions Design", "Total Acres = 4"},
      {0, "L", 0, nullptr, "Total Acres = 0"},
      {9, "L", 0, nullptr, "Total Acres = 0"},
  };
  for (const Case& c : cases) {
    LoadedWindow w;
    std::string path = w.folder / "x.PFD";
    WriteDesign(path, c.kind, "n", c.pipe, c.acres);
    Open(w, path);
    frmMain& f = w.f();
    EXPECT_EQ(f.Window.Caption.get(), c.caption ? c.caption : kInputScreenCaption) << c.kind;
    EXPECT_EQ(f.lblAcresTotal.Caption.get(), c.acresText) << c.kind;
    // An empty pipe type reads as "L"; of these cases only "X" checks rigid pipe.
    EXPECT_EQ(w.ds().PipeType, std::string(c.pipe).empty() ? "L" : c.pipe);
    EXPECT_EQ(f.mnuLayflatPipe.Checked.get(), std::string(c.pipe) != "X");
    EXPECT_EQ(f.mnuRigidPipe.Checked.get(), std::string(c.pipe) == "X");
    int checked = f.mnuDesignField.Checked + f.mnuDesignConstSlope.Checked +
                  f.mnuDesignDualSlope.Checked + f.mnuMultipleHole.Checked +
                  f.mnuExistingDesign.Checked;
    EXPECT_EQ(checked, c.kind >= 1 && c.kind <= 5 ? 1 : 0) << c.kind;
  }
}

TEST(FileOpen, CancellingChangesNothing) {
  LoadedWindow w;
  w.f().txtInfo[kNameField].SetText("typed");
  // Both a cancelled dialog (nullopt) and an empty answer leave the typed name, no file title and
  // no message.
  w.platform.openDialogAnswers.push_back(std::nullopt);
  mnuFileOpen_Click(w.f());
  w.platform.openDialogAnswers.push_back(std::string());
  mnuFileOpen_Click(w.f());
  EXPECT_EQ(w.f().txtInfo[kNameField].Text(), "typed");
  EXPECT_EQ(w.ds().FileTitle, "");
  EXPECT_TRUE(w.platform.messages.empty());
}

TEST(FileOpen, ReadErrorsShowTheirNumberAndKeepWhatWasRead) {
  LoadedWindow source;
  // A planned design with two survey rows and one point of valid results, so its file reaches into
  // the results.
  source.f().txtInfo[kNameField].SetText("Read before the error");
  source.ds().DesignType = kPlannedDesign;
  source.ds().SurveyRows = 2;
  source.ds().PointCount = 1;
  source.ds().ResultsValid = true;
  std::string good = DesignFileText(source.f());
  auto replaceLine = [&](int index, const std::string& line) {
    auto lines = LoadedWindow::Lines(good);
    lines[static_cast<size_t>(index)] = line;
    std::string text;
    for (const auto& l : lines)
      text += l + "\r\n";
    return text;
  };
  // Index of the design-kind line: a blank line, the row count, six information lines and sixteen
  // survey lines (two rows of eight) come first.
  const int kindLine = 8 + 16;
  // Each case gives the bytes, the number the message must end with, and whether the kind line was
  // read before the failure. Index 1 holds the survey row count: "two" gives 13, 319 and -1 give
  // 9, and 40000, beyond a 16-bit count, gives 6. kindLine + 7 is the point and furrow count line,
  // and kindLine + 8 the furrow flows.
  struct Case {
    std::string bytes;
    int number;
    bool kindRead;
  } cases[] = {
      {good.substr(0, good.size() / 2), 62, true},  // ends in the results
      {good.substr(0, 40), 62, false},              // ends in the information fields
      {replaceLine(1, "two"), 13, false},
      {replaceLine(1, "319"), 9, false},
      {replaceLine(1, "-1"), 9, false},
      {replaceLine(1, "40000"), 6, false},
      {replaceLine(kindLine + 7, "5284,0"), 9, true},
      {replaceLine(kindLine + 8, "1e39,0"), 6, true},
      {replaceLine(kindLine + 7, "x,0"), 13, true},
  };
  for (const Case& c : cases) {
    LoadedWindow w;
    WriteBytes(w.folder / "bad.PFD", c.bytes);
    Open(w, w.folder / "bad.PFD");
    ASSERT_EQ(w.platform.MessageTexts(),
              std::vector<std::string>{kOpenError + std::to_string(c.number)})
        << c.bytes.substr(0, 80);
    EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
    // A failure after the kind line keeps the kind read; one before it leaves no design kind.
    EXPECT_EQ(w.ds().DesignType, c.kindRead ? kPlannedDesign : kNoDesign);
    // The cut inside the information fields is skipped; in every other case the name is kept only
    // if the kind line was read.
    if (c.number != 62 || c.kindRead) {
      EXPECT_EQ(w.f().txtInfo[kNameField].Text(), c.kindRead ? "Read before the error" : "");
    }
    // Every failed open ends on the input grid with the results hidden.
    EXPECT_FALSE(w.f().Grid2.Visible.get());
    EXPECT_TRUE(w.f().Grid1.Visible.get());
  }
  LoadedWindow w;
  // A missing file and a folder both give 53.
  Open(w, w.folder / "missing.PFD");
  EXPECT_EQ(w.platform.MessageTexts(), std::vector<std::string>{std::string(kOpenError) + "53"});
  Open(w, w.folder.path().string());  // a folder is not a design
  EXPECT_EQ(w.platform.MessageTexts().back(), std::string(kOpenError) + "53");
}

TEST(FileSave, EveryTypedRowIsSavedAndASurveyWithoutResultsOpensOnTheInputScreen) {
  struct Case {
    const char* what;
    int completedRows;           // SurveyRows the last completion counted
    std::vector<int> typedRows;  // rows holding text
    int savedRows;
  } cases[] = {
      {"a survey never run", 0, {1, 2, 3, 4}, 4},
      {"rows typed past a completed survey", 2, {1, 2, 5}, 5},
      {"a completed survey longer than its text", 3, {1, 2}, 3},
      // Row 319 lies beyond any survey (the row after the last survey row must
      // stay empty) and beyond what a file may hold: the file stays readable.
      {"text in the grid's very last row", 0, {1, 319}, 1},
  };
  // The rows saved are the completed survey or the rows up to the last typed row, whichever is
  // longer: {1,2,5} after a survey of 2 saves 5, and {1,2} after a survey of 3 saves 3. Text in
  // row 319 is not counted, leaving 1.
  for (const Case& c : cases) {
    LoadedWindow w;
    frmMain& f = w.f();
    f.Grid1.Clear();
    for (int row : c.typedRows) {
      // Station 0 for row 1 and 400 for row 5; columns 1 and 5 are filled too.
      f.Grid1.SetTextMatrix(row, 0, std::to_string(100 * (row - 1)));
      f.Grid1.SetTextMatrix(row, 1, "10.00");
      f.Grid1.SetTextMatrix(row, 5, "1/2");
    }
    w.ds().SurveyRows = static_cast<int16_t>(c.completedRows);
    f.txtInfo[0].SetText("Typed");
    SaveAs(w, w.folder / "typed.PFD");
    ASSERT_TRUE(w.platform.messages.empty()) << c.what;

    LoadedWindow other;
    Open(other, w.ds().SavePath);  // from the input screen: no extension
    ASSERT_TRUE(other.platform.messages.empty())
        << c.what << ": " << other.platform.MessageTexts().front();
    EXPECT_EQ(other.ds().SurveyRows, c.savedRows) << c.what;
    for (int row = 1; row <= c.savedRows; ++row) {
      for (int col = 0; col < kSurveyGridCols; ++col)
        EXPECT_EQ(other.f().Grid1.TextMatrix(row, col), f.Grid1.TextMatrix(row, col)) << c.what;
    }
    // No results: the input screen, filled and ready for a design command.
    frmMain& opened = other.f();
    EXPECT_EQ(opened.Window.Caption.get(), kInputScreenCaption) << c.what;
    EXPECT_TRUE(opened.Grid1.Visible.get()) << c.what;
    EXPECT_FALSE(opened.Grid2.Visible.get()) << c.what;
    EXPECT_TRUE(opened.cmdInterpolate.Visible.get()) << c.what;
    EXPECT_FALSE(opened.frmDisplay.Visible.get()) << c.what;
    EXPECT_TRUE(opened.mnuWindowInfo.Enabled.get()) << c.what;
    EXPECT_EQ(opened.txtInfo[0].Text(), "Typed") << c.what;
    // A file saved from the input screen opens without valid results.
    EXPECT_FALSE(other.ds().ResultsValid) << c.what;
  }
}

TEST(FileSave, ANewDesignAsksForItsNameOnceAndThenSavesWithoutAsking) {
  // The dialog proposes the Name field plus .PFD, or NoName.PFD when the field is empty.
  struct Case {
    const char* name;
    const char* proposal;
  } cases[] = {{"", "NoName.PFD"}, {"Smith", "Smith.PFD"}};
  for (const Case& c : cases) {
    LoadedWindow w;
    w.f().txtInfo[kNameField].SetText(c.name);
    w.ds().DesignType = kPlannedDesign;
    std::string chosen = w.folder / c.proposal;
    w.platform.saveDialogAnswers.push_back(chosen);
    mnuFileSave_Click(w.f());
    ASSERT_EQ(w.platform.saveDialogRequests.size(), 1u);
    const FileDialogRequest& request = w.platform.saveDialogRequests[0];
    EXPECT_EQ(request.proposedName, c.proposal);
    EXPECT_EQ(request.title, "Save As");
    EXPECT_EQ(request.filter, "Planned Field Design(*.PFD)|*.PFD");
    EXPECT_TRUE(request.confirmOverwrite);
    // The file holds exactly what DesignFileText gives for the window.
    EXPECT_EQ(ReadBytes(chosen), DesignFileText(w.f()));
    EXPECT_EQ(w.ds().FilePath, chosen);

    w.f().txtInfo[kLocationField].SetText("changed");
    // Once FilePath is set, Save writes there without a second dialog.
    mnuFileSave_Click(w.f());
    EXPECT_EQ(w.platform.saveDialogRequests.size(), 1u);
    EXPECT_EQ(ReadBytes(chosen), DesignFileText(w.f()));
  }
}

TEST(FileSave, ADesignSavedAfterOpeningGoesBesideTheOpenedFileUnderItsKind) {
  LoadedWindow w;
  std::string csd = w.folder / "field.CSD";
  WriteDesign(csd, kConstantSlope);
  std::string before = ReadBytes(csd);
  Open(w, csd);
  w.ds().DesignType = kPlannedDesign;  // a planned design run on the opened survey
  mnuFileSave_Click(w.f());
  // No dialog: the file goes beside the opened one with the planned kind's .PFD, and the .CSD
  // stays as it was.
  EXPECT_TRUE(w.platform.saveDialogRequests.empty());
  EXPECT_EQ(ReadBytes(csd), before);
  EXPECT_EQ(ReadBytes(w.folder / "field.PFD"), DesignFileText(w.f()));
}

TEST(FileSave, FromTheInputScreenTheFileHasNoExtension) {
  LoadedWindow w;
  w.ds().DesignType = kPlannedDesign;
  SaveAs(w, w.folder / "a.PFD");
  EXPECT_TRUE(std::filesystem::exists(w.folder / "a.PFD"));
  // With no design kind, Save drops the extension from the chosen path.
  w.ds().DesignType = kNoDesign;
  mnuFileSave_Click(w.f());
  EXPECT_EQ(ReadBytes(w.folder / "a"), DesignFileText(w.f()));

  // A name that is nothing but an extension leaves the Name field in the
  // program's folder.
  w.f().txtInfo[kNameField].SetText("Smith");
  SaveAs(w, ".PFD");
  EXPECT_EQ(ReadBytes(w.folder / "program/Smith"), DesignFileText(w.f()));
}

TEST(FileSave, NeverReplacesTheFileOfAnEarlierDesign) {
  LoadedWindow w;
  w.ds().DesignType = kPlannedDesign;
  std::string first = w.folder / "first.PFD";
  SaveAs(w, first);
  std::string saved = ReadBytes(first);

  // After New, Save asks (and a cancelled dialog writes nothing).
  mnuFileNew_Click(w.f());
  w.f().txtInfo[kNameField].SetText("Second");
  mnuFileSave_Click(w.f());
  ASSERT_EQ(w.platform.saveDialogRequests.size(), 2u);
  // The proposal comes from the new Name field, not from first.PFD.
  EXPECT_EQ(w.platform.saveDialogRequests[1].proposedName, "Second.PFD");
  EXPECT_EQ(ReadBytes(first), saved);

  // After opening another file, Save writes beside that file.
  std::string other = w.folder / "other.PFD";
  WriteDesign(other, kPlannedDesign);
  Open(w, other);
  w.f().txtInfo[kLocationField].SetText("edited");
  mnuFileSave_Click(w.f());
  EXPECT_EQ(ReadBytes(first), saved);
  EXPECT_EQ(ReadBytes(other), DesignFileText(w.f()));

  // A cancelled Save As leaves Save writing where it wrote before.
  w.platform.saveDialogAnswers.push_back(std::nullopt);
  mnuFileSaveAs_Click(w.f());
  // The proposal is the opened file's full path.
  EXPECT_EQ(w.platform.saveDialogRequests.back().proposedName, w.folder / "other.PFD");
  w.f().txtInfo[kLocationField].SetText("edited again");
  mnuFileSave_Click(w.f());
  EXPECT_EQ(ReadBytes(first), saved);
  EXPECT_EQ(ReadBytes(other), DesignFileText(w.f()));
}

TEST(FileSaveAs, ProposesTheOpenedFileUnderTheCurrentKind) {
  LoadedWindow w;
  w.ds().DesignType = kExistingField;
  w.platform.saveDialogAnswers.push_back(std::nullopt);
  mnuFileSaveAs_Click(w.f());
  // No file opened: the Name field (empty here) proposes the name.
  EXPECT_EQ(w.platform.saveDialogRequests.back().proposedName, "NoName.XFD");
  // The filter names only the current kind's extension.
  EXPECT_EQ(w.platform.saveDialogRequests.back().filter, "Existing Field Condition(*.XFD)|*.XFD");

  w.ds().FileTitle = "/fields/north.CSD";
  w.ds().DesignType = kComputerSelectedHoles;
  SaveAs(w, w.folder / "chosen.txt");  // the kind's extension replaces the one typed
  EXPECT_EQ(w.platform.saveDialogRequests.back().proposedName, "/fields/north.CSH");
  // FileTitle loses its extension, while FilePath keeps the path as typed even though the file was
  // written as chosen.CSH.
  EXPECT_EQ(w.ds().FileTitle, "/fields/north");
  EXPECT_TRUE(std::filesystem::exists(w.folder / "chosen.CSH"));
  EXPECT_EQ(w.ds().FilePath, w.folder / "chosen.txt");

  w.ds().DesignType = kNoDesign;
  w.platform.saveDialogAnswers.push_back(std::nullopt);
  mnuFileSaveAs_Click(w.f());
  // With no design kind the filter is empty.
  EXPECT_EQ(w.platform.saveDialogRequests.back().filter, "");
}

TEST(FileSave, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  LoadedWindow w;
  w.ds().DesignType = kPlannedDesign;
  std::string path = w.folder / "kept.PFD";
  SaveAs(w, path);
  std::string saved = ReadBytes(path);

  // A folder where the file should be, and a folder that does not exist.
  std::filesystem::create_directory(w.folder / "taken.PFD");
  // Both failures give 53 and write nothing.
  SaveAs(w, w.folder / "taken.PFD");
  SaveAs(w, w.folder / "no/such/folder/x.PFD");
  EXPECT_EQ(w.platform.MessageTexts(), (std::vector<std::string>{std::string(kSaveError) + "53",
                                                                 std::string(kSaveError) + "53"}));
  EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");

  // A read-only file is not replaced.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  if (access(path.c_str(), W_OK) != 0) {  // not when the tests run as root
    w.f().txtInfo[kNameField].SetText("changed");
    SaveAs(w, path);
    EXPECT_EQ(w.platform.MessageTexts().back(), std::string(kSaveError) + "53");
  }
  EXPECT_EQ(ReadBytes(path), saved);
  // No temporary file is left behind.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(w.folder.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 3);  // program, kept.PFD, taken.PFD
}

TEST(FileSave, TextsGoToDiskInWindows1252AndQuotesCannotBreakTheFile) {
  LoadedWindow w;
  w.ds().DesignType = kPlannedDesign;
  w.ds().SurveyRows = 1;
  // Straight double quotes inside the text would end the quoted item early if they were written
  // unchanged.
  w.f().txtInfo[kNameField].SetText("Caf\u00E9 \"North\"");
  w.f().Grid1.SetTextMatrix(1, kPipeDiaCol, "12\"");
  std::string path = w.folder / "q.PFD";
  SaveAs(w, path);
  std::string bytes = ReadBytes(path);
  // é is written as one byte, and each straight quote inside a text becomes the byte for a right
  // double quote (0x94), so the item's own quotes stay the only straight ones.
  EXPECT_NE(bytes.find("\"Caf\xE9 \x94North\x94\"\r\n"), std::string::npos);
  // One survey row and no points: twenty-six fixed lines plus eight.
  EXPECT_EQ(LoadedWindow::Lines(bytes).size(), 26u + 8);

  LoadedWindow reader;
  Open(reader, path);
  EXPECT_TRUE(reader.platform.messages.empty());
  // Read back, the quotes come as right double quotes, not as the straight ones typed.
  EXPECT_EQ(reader.f().txtInfo[kNameField].Text(), "Caf\u00E9 \u201DNorth\u201D");
  EXPECT_EQ(reader.f().Grid1.TextMatrix(1, kPipeDiaCol), "12\u201D");
  // The hole size column, which the test did not type, reads back as it was saved.
  EXPECT_EQ(reader.f().Grid1.TextMatrix(1, kHoleSizeCol), w.f().Grid1.TextMatrix(1, kHoleSizeCol));
}

}  // namespace
}  // namespace rz
