// The main window as data: every control of the window as a plain value, the
// design state it owns, and the platform it runs on. Procedures keep their names
// and take the window as their argument.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/DesignInput.h"
#include "engine/DesignState.h"
#include "engine/InputFields.h"
#include "engine/LargeBlocks.h"
#include "form/Controls.h"
#include "form/EditHistory.h"
#include "form/Grid.h"
#include "form/ResultsViewIndices.h"
#include "platform/Platform.h"

namespace rz {

inline constexpr const char* kAppTitle = "RIDARAZ";
inline constexpr const char* kInputScreenCaption = "RIDARAZ   RERIVOZOV             Input Screen";
// The caption a failed run leaves (two blanks after the company name).
inline constexpr const char* kFailedRunCaption = "RIDARAZ   RERIVOZOV  Input Screen";

// The status bar's text before any command has told what it did.
inline constexpr const char* kIdleStatus = "Status";

// File > Recent Files lists this many design files.
inline constexpr int kRecentFileCount = 8;

inline constexpr int kVersionMajor = 1, kVersionMinor = 1, kVersionRevision = 1;

// Survey grid shape: row 0 titles, rows 1..319 data (kLastSurveyRow).
inline constexpr int kSurveyGridRows = kLastSurveyRow + 1;
inline constexpr int kSurveyGridCols = kSurveyColumnCount;
// Results grid shape: row 0 titles, rows 1..5283 results, one column per
// ResultsColumn.
inline constexpr int kResultsGridRows = 5284;
inline constexpr int kResultsGridCols = kResultsColumnCount;

enum class MousePointer { Default, Hourglass };

// The control holding the keyboard focus.
struct FocusTarget {
  enum class Kind { None, TxtInfo, TxtDefault, Grid1, Grid2, Button, Other } kind = Kind::None;
  int index = 0;
  bool operator==(const FocusTarget&) const = default;
};

// The window's own properties.
class WindowProps : public Control {
 public:
  Prop<std::string> Caption{&changes_};
  Prop<MousePointer> Pointer{&changes_, MousePointer::Default};
  Prop<bool> Minimized{&changes_, false};
  Prop<FocusTarget> Focus{&changes_};
  // The status bar's text: what the last command did.
  Prop<std::string> StatusText{&changes_, kIdleStatus};
};

class frmMain {
 public:
  explicit frmMain(Platform& platform);
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;

  // The form holds the design's arrays (most of a megabyte): one made with new
  // gets a large block of its own (see LargeBlocks.h).
  static void* operator new(std::size_t bytes) { return AllocateLargeBlock(bytes); }
  static void operator delete(void* form, std::size_t bytes) { FreeLargeBlock(form, bytes); }

  Platform& platform;
  DesignState ds;

  WindowProps Window;

  // Information fields and their labels.
  std::array<TextBox, kInfoFieldCount> txtInfo;
  Label lblName, lblDate, lblGPM, lblHead, lblLocation, lblRodOrElev;

  // Input screen and results view.
  Label lblEffic, lblCrownSlope, lblAcresTotal;
  CommandButton cmdInterpolate, cmdCancel, cmdDesignToggle, cmdReCalc;
  Frame frameAcres, frmDisplay, frameHoleEquiv;
  std::array<Label, kPanelLabelCount> frmDisplayLbl;
  Label lblHoleEquiv;
  Grid Grid1, Grid2;

  // Defaults panel.
  Frame Frame1;
  std::array<TextBox, kDefaultBoxCount> txtDefault;
  std::array<Label, kDefaultBoxCount> lblDefault;
  CommandButton farmeExit;

  // Menus.
  MenuItem mnuFile, mnuFileNew, mnuFileOpen, mnuFileSave, mnuFileSaveAs, mnuPrintSummary,
      mnuPrintComplete, mnuPrtHoleSummary, mnuImportSurvey, mnuExportResults, mnuFileExit;
  // File > Print Preview and its reports.
  MenuItem mnuPrintPreview, mnuPreviewSummary, mnuPreviewComplete, mnuPreviewHoles;
  // File > Recent Files: one item per design file listed, then Clear.
  MenuItem mnuRecentFiles;
  std::array<MenuItem, kRecentFileCount> mnuRecentFile;
  MenuItem mnuClearRecentFiles;
  MenuItem mnuEdit, mnuEditCut, mnuEditCopy, mnuEditPaste, mnuInsertRow, mnuDeleteRow,
      mnuCopyForSpreadsheet, mnuPasteFromSpreadsheet;
  // Edit > Go to Station.
  MenuItem mnuEditGoToStation;
  // Edit > Undo and Redo, and the steps they go through.
  MenuItem mnuEditUndo, mnuEditRedo;
  EditHistory History;
  MenuItem mnuDefaults;
  MenuItem mnuDesign, mnuDesignField, mnuDesignConstSlope, mnuDesignDualSlope, mnuMultipleHole,
      mnuExistingDesign, mnuTypeOfPipe, mnuLayflatPipe, mnuRigidPipe;
  MenuItem mnuWindow, mnuWindowInfo, mnuWindowProfile;
  MenuItem mnuHelp, mnuHelpContents, mnuHelpAbout;

  // The last GPM text the GPM field accepted; a refused figure puts it back.
  std::string AcceptedGpmText;

  // Whether the design differs from what was last opened, saved or begun,
  // judged by the text File > Save would write (see files/UnsavedChanges.h).
  struct UnsavedWork {
    // Kept only where someone can be asked about it: the window turns it on,
    // the command line leaves it off.
    bool tracked = false;
    // Digest of the text last opened, saved or begun; none while the design
    // counts as changed whatever it holds (a restored design).
    std::optional<std::uint64_t> savedDigest;
    // The design differed from it when last looked at.
    bool changed = false;
    // The counters of what the text depends on when last looked at, so that
    // a cursor move does not cost a rendering of the whole text.
    std::uint64_t seenInputs = 0;
  } Unsaved;

  // True while a design run is in progress: every handler but Cancel is dropped.
  bool RunInProgress = false;
  // Set by Exit: the front end closes the window (running its unload) and ends
  // the program when no window is left.
  bool CloseRequested = false;
};

// A modal message box; an empty title shows the application title.
MsgResult MsgBox(frmMain& f, const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                 const std::string& title = "");

// The reading mode field holds "E" for elevations; anything else is rod readings.
inline bool ElevationMode(const frmMain& f) {
  return f.txtInfo[kReadingModeField].Text() == "E";
}

}  // namespace rz
