#include "files/FileCommands.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/Numbers.h"
#include "files/DesignFile.h"
#include "files/RecentFiles.h"
#include "files/UnsavedChanges.h"
#include "filesyntax/Cp1252.h"
#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "filesyntax/ItemReader.h"
#include "form/frmMain.h"
#include "results/ResultsView.h"
#include "survey/DefaultsPanel.h"
#include "survey/GridLayout.h"

namespace rz {

namespace {

struct KindFiles {
  const char* extension;
  const char* openedCaption;
  const char* saveFilter;
};

// By DesignType 1 to 5.
constexpr KindFiles kKindFiles[] = {
    {".PFD", "RIDARAZ   RERIVOZOV  Planned Field Design", "Planned Field Design(*.PFD)|*.PFD"},
    {".CSD", "RIDARAZ   RERIVOZOV  Constant Slope Design", "Constant Slope(*.CSD)|*.CSD"},
    {".DSD", "RIDARAZ   RERIVOZOV  Dual Slope Design", "Dual Slope Crown(*.DSD)|*.DSD"},
    {".CSH", "RIDARAZ   RERIVOZOV  Computer Selected Hole Design",
     "Computer Selected Holes(*.CSH)|*.CSH"},
    {".XFD", "RIDARAZ   RERIVOZOV  Existing Field Conditions Design",
     "Existing Field Condition(*.XFD)|*.XFD"},
};

// All the kinds together first, so that a design of any kind shows at once.
constexpr const char* kOpenFilter =
    "RIDARAZ designs (*.PFD *.CSD *.DSD *.CSH *.XFD)|*.PFD *.CSD *.DSD *.CSH *.XFD|"
    "Planned Design (*.PFD)|*.PFD|Constant Slope (*.CSD)|*.CSD|Dual Slope Crown (*.DSD)|*.DSD|"
    "Computer Selected Holes (*.CSH)|*.CSH|Existing Field Design (*.XFD)|*.XFD|"
    "All file types (*.*) | *.*";

constexpr const char* kOpenErrorText = "Error opening file!,   Error number ";
constexpr const char* kSaveErrorText = "Error saving file, file not saved!  Error number  ";
constexpr const char* kNoNameTitle = "NoName";
// Where the file dialogs open: the folder of the design file last opened or saved.
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kLastFolderKey = "LastFolder";
constexpr const char* kAcresPrefix = "Total Acres = ";

const KindFiles* FilesOfKind(int designType) {
  if (designType < kPlannedDesign || designType > kExistingField) return nullptr;
  return &kKindFiles[designType - kPlannedDesign];
}

// A path without its last four characters when the fourth from the end is a
// point (a three-letter extension). Characters, not bytes, are counted.
std::string WithoutExtension(const std::string& path) {
  size_t pos = path.size();
  for (int characters = 0; characters < 4; ++characters) {
    if (pos == 0) return path;
    do {
      --pos;
    } while (pos > 0 && (static_cast<unsigned char>(path[pos]) & 0xC0) == 0x80);
  }
  return path[pos] == '.' ? path.substr(0, pos) : path;
}

// The arrays that New clears.
void ClearDesignArrays(DesignState& ds) {
  for (auto* values :
       {&ds.SelectedHoleDia, &ds.RequiredHoleDia, &ds.FurrowFlow, &ds.PointStation, &ds.PointElev,
        &ds.CrownElev, &ds.PointFurrowSpacing, &ds.PointAux, &ds.PointHead, &ds.StationElev,
        &ds.HoleDia, &ds.HoleDiaInches, &ds.HoleFlow, &ds.HoleArea, &ds.PipeArea,
        &ds.TargetFurrowFlow, &ds.PipeDia, &ds.HoleNumber}) {
    values->fill(0.0f);
  }
  for (auto* counts : {&ds.HolesPerFurrow, &ds.FurrowLengthShare, &ds.FurrowLength})
    counts->fill(0);
  ds.PointMil.fill(std::string());
}

std::string LastFolder(frmMain& f) {
  return f.platform.GetSetting(kAppTitle, kSettingsSection, kLastFolderKey, "");
}

// A design file was opened or saved: its folder is where the dialogs open
// next, and it heads File > Recent Files.
void RememberDesignFile(frmMain& f, const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) f.platform.SaveSetting(kAppTitle, kSettingsSection, kLastFolderKey, folder);
  RememberRecentFile(f, path);
}

// A file name proposed from the Name field (or "NoName" when it is empty),
// without an extension it may end in; a folder separator typed into the Name
// would send the file elsewhere, and becomes a hyphen.
std::string NameProposal(const frmMain& f) {
  const std::string& name = f.txtInfo[kNameField].Text();
  std::string proposal = WithoutExtension(name.empty() ? kNoNameTitle : name);
  std::replace(proposal.begin(), proposal.end(), '/', '-');
  return proposal;
}

// The save dialog: title "Save As", the kind's filter, a confirmation before a
// file is replaced. Nothing when the user cancels or chooses no name.
std::optional<std::string> AskSavePath(frmMain& f, const std::string& proposal) {
  const KindFiles* kind = FilesOfKind(f.ds.DesignType);
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = kind ? kind->saveFilter : "";
  request.proposedName = proposal;
  request.folder = LastFolder(f);
  request.confirmOverwrite = true;
  std::optional<std::string> chosen = f.platform.SaveFileDialog(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  return chosen;
}

// The survey grid and its button in place of the results controls.
void ShowSurveyControls(frmMain& f) {
  f.Grid1.Visible = true;
  f.cmdInterpolate.Visible = true;
  f.lblEffic.Visible = false;
  f.lblCrownSlope.Visible = false;
  f.frmDisplay.Visible = false;
  f.cmdDesignToggle.Visible = false;
  f.cmdReCalc.Visible = false;
}

void ShowOpenedDesign(frmMain& f) {
  DesignState& ds = f.ds;
  if (ds.PipeType.empty()) ds.PipeType = "L";
  const bool layflat = ds.PipeType == "L";
  f.mnuLayflatPipe.Checked = layflat;
  f.mnuRigidPipe.Checked = !layflat;

  MenuItem* designItems[] = {&f.mnuDesignField, &f.mnuDesignConstSlope, &f.mnuDesignDualSlope,
                             &f.mnuMultipleHole, &f.mnuExistingDesign};
  for (MenuItem* item : designItems)
    item->Checked = false;
  if (const KindFiles* kind = FilesOfKind(ds.DesignType)) {
    designItems[ds.DesignType - kPlannedDesign]->Checked = true;
    f.Window.Caption = kind->openedCaption;
  }

  // The opened file is the design's file from now on: Save writes beside it
  // under the kind's extension.
  ds.SavePath = ds.FileTitle;
  if (ds.PointCount == 0) {
    // A file without results (a survey saved before any run, or after a run
    // that ended without results) opens on the input screen, ready for a
    // design command; a results view of it would show nothing.
    f.Window.Caption = kInputScreenCaption;
  } else {
    f.lblAcresTotal.Caption = kAcresPrefix + ShortestText(RoundDecimals(ds.TotalAcres, 1));
    DisplayDesign(f);
    ds.ResultsValid = true;
    ds.ResultsGpm = ds.TargetGpm;
  }
  f.mnuWindowInfo.Enabled = true;
}

}  // namespace

std::string DesignExtension(int designType) {
  const KindFiles* kind = FilesOfKind(designType);
  return kind ? kind->extension : "";
}

void mnuFileNew_Click(frmMain& f) {
  DesignState& ds = f.ds;
  f.Grid1.Clear();
  f.Grid2.Clear();
  GridSet(f);

  ShowSurveyControls(f);
  f.mnuDesignField.Checked = false;
  ds.TotalAcres = 0;
  // The acreage of the design shown before is no figure of the new one.
  f.lblAcresTotal.Caption = "";

  for (TextBox& field : f.txtInfo)
    field.SetText("");
  f.txtInfo[kDateField].SetText(f.platform.TodayText());

  ClearDesignArrays(ds);
  ds.ResultsValid = false;
  // A new design has no file yet: a later Save asks for a name rather than
  // replacing the file of the design shown before.
  ds.SavePath.clear();
  Default_Values(f);

  CopyDefaultsToFirstSurveyRow(f);
  f.Grid1.SetTextMatrix(1, kElevationCol, "10.00");
  f.Window.StatusText = "New design";
  // A new or opened design starts a history of its own.
  ClearEditHistory(f);
  MarkDesignUnchanged(f);
}

void mnuFileOpen_Click(frmMain& f) {
  FileDialogRequest request;
  request.title = "Open";
  request.filter = kOpenFilter;
  request.folder = LastFolder(f);
  std::optional<std::string> chosen = f.platform.OpenFileDialog(request);
  if (!chosen || chosen->empty()) return;
  OpenChosenFile(f, *chosen);
}

bool OpenChosenFile(frmMain& f, const std::string& path) {
  f.ds.FileTitle = path;
  f.ds.FilePath = path;
  mnuFileNew_Click(f);
  const bool opened = OpenDesignFile(f);
  if (opened) RememberDesignFile(f, path);
  MarkDesignUnchanged(f);
  return opened;
}

void OpenFile(frmMain& f) {
  OpenDesignFile(f);
}

bool OpenDesignFile(frmMain& f) {
  f.ds.DesignType = kNoDesign;
  int errorNumber = 0;
  try {
    ItemReader in(Cp1252ToUtf8(ReadFileBytes(f.ds.FileTitle)));
    ReadDesignItems(f, in);
  } catch (const FileError& failure) {
    errorNumber = failure.number();
  } catch (const ArithmeticFailure& failure) {
    // Raised by a field's change handler while the file's texts were set.
    errorNumber = ErrorNumberOf(failure);
  }
  if (errorNumber == 0) {
    try {
      ShowOpenedDesign(f);
      f.Window.StatusText = "Opened " + f.ds.FileTitle;
      return true;
    } catch (const ArithmeticFailure& failure) {
      // Read, but values the results view cannot take (a target head beyond a
      // single real): an error of the open, and the survey stays in view.
      errorNumber = ErrorNumberOf(failure);
      f.Grid2.Visible = false;
      ShowSurveyControls(f);
    }
  }
  MsgBox(f, kOpenErrorText + std::to_string(errorNumber));
  return false;
}

void mnuFileSave_Click(frmMain& f) {
  SaveFile(f);
}

void mnuFileSaveAs_Click(frmMain& f) {
  DesignState& ds = f.ds;
  ds.FileTitle = WithoutExtension(ds.FileTitle);
  // The proposal becomes SavePath only when the user accepts a name: a
  // cancelled dialog must not leave a later Save writing to the proposal.
  // A design opened from a file proposes that file; one that has none, its Name.
  std::string proposal = ds.SavePath;
  if (FilesOfKind(ds.DesignType)) proposal = ds.FileTitle + DesignExtension(ds.DesignType);
  if (ds.FileTitle.empty()) {
    proposal = ds.SavePath.empty() ? NameProposal(f) : WithoutExtension(ds.SavePath);
    proposal += DesignExtension(ds.DesignType);
  }
  std::optional<std::string> chosen = AskSavePath(f, proposal);
  if (!chosen) return;
  ds.SavePath = *chosen;
  ds.FilePath = *chosen;
  SaveFile(f);
}

bool SaveFile(frmMain& f) {
  DesignState& ds = f.ds;
  if (ds.SavePath.empty()) {
    std::optional<std::string> chosen =
        AskSavePath(f, NameProposal(f) + DesignExtension(ds.DesignType));
    if (!chosen) return false;
    ds.SavePath = *chosen;
    ds.FilePath = *chosen;
  }
  ds.SavePath = WithoutExtension(ds.SavePath) + DesignExtension(ds.DesignType);
  if (ds.SavePath.empty()) {
    std::string folder = f.platform.ProgramFolder();
    if (folder.empty() || folder.back() != '/') folder += '/';
    ds.SavePath = folder + f.txtInfo[kNameField].Text();
  }
  if (!SaveDesignTo(f, ds.SavePath)) return false;
  RememberDesignFile(f, ds.SavePath);
  return true;
}

bool SaveDesignTo(frmMain& f, const std::string& path) {
  int errorNumber = 0;
  try {
    // The digest of the bytes as they are written: the design saved is the
    // one unsaved changes are measured from.
    std::uint64_t digest = kEmptyDigest;
    WriteFileAtomically(path, [&f, &digest](const PieceWriter& write) {
      WriteDesignFileBytes(f, [&](std::string_view piece) {
        digest = DigestBytes(digest, piece);
        write(piece);
      });
    });
    MarkDesignSaved(f, digest);
  } catch (const FileError& failure) {
    errorNumber = failure.number();
  } catch (const ArithmeticFailure& failure) {
    errorNumber = ErrorNumberOf(failure);
  }
  if (errorNumber == 0) {
    f.Window.StatusText = "Saved " + path;
    return true;
  }
  MsgBox(f, kSaveErrorText + std::to_string(errorNumber));
  return false;
}

}  // namespace rz
