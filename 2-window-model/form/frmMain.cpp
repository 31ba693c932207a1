/*
 * Sets up the main window's initial state. The constructor places each control in twips and sets
 * its captions, colours, visibility, tooltips and typing limits, and gives each menu item its
 * caption and starting enabled state. The summary panel's labels and the defaults panel's rows are
 * laid out by index from shared constants, so they follow kPanelLabelCount and kDefaultBoxCount.
 * Several controls start hidden, among them the summary panel, the hole-equivalent and defaults
 * frames, and the results buttons. MsgBox brings the platform's view up to date before it shows a
 * dialog.
 */
#include "form/frmMain.h"

#include "filesyntax/ShownText.h"
#include "form/ShownTable.h"

namespace rz {

namespace {

// Sets caption, placement and visibility in one call; a control is visible unless told otherwise.
void Init(Label& label, const std::string& caption, Place place, bool visible = true) {
  label.Caption = caption;
  label.Placement = place;
  label.Visible = visible;
}

void Init(CommandButton& button, const std::string& caption, Place place, bool visible = true) {
  button.Caption = caption;
  button.Placement = place;
  button.Visible = visible;
}

// Menu items get a caption and an enabled state; their visibility is left as it is.
void Init(MenuItem& item, const std::string& caption, bool enabled = true) {
  item.Caption = caption;
  item.Enabled = enabled;
}

// Labels of the defaults panel, by box.
constexpr const char* kDefaultLabels[kDefaultBoxCount] = {
    "Distance Between Stations (feet):",
    "Change Hole Size (Press + or -):",
    "Orifice Coeficient:",
    "Hazen William C:",
    "Crown Elevation Difference (feet):",
    " Pipe Diameter (inches):",
    "Distance between watered furrows (ft.):",
    "Number of Holes Per Furrow:",
    "Mil:",
    "Elevations or Rod Readings (R or E):",
    "Target Head:",
    "Hole Type Rectangle or Circular (R or C):",
    "Diameter or Height of gated hole (inches):",
};

// Titles of the summary panel's values, by pair.
constexpr const char* kDisplayTitles[kPanelLabelCount / 2] = {
    "Highest Head",     "Max Head Station", "Lowest Head",    "Low Head Station",
    "Max. Furrow Flow", "Min. Furrow Flow", "Calculated GPM", "Crown Differential"};

// Summary panel labels: 1575 x 255 twips, 120 from the frame's left edge, title
// and value 240 twips apart, pairs 600 twips apart.
constexpr int kDisplayLabelWidth = 1575, kDisplayLabelHeight = 255, kDisplayLabelLeft = 120;
// Label i sits at top 120 + (i / 2) * 600 + (i % 2) * 240. Label 5 (kLowestHead), for example,
// sits at 120 + 1200 + 240 = 1560.
constexpr int kDisplayFirstTop = 120, kDisplayValueOffset = 240, kDisplayPairStep = 600;

// Defaults panel: one row per box, its label at the left and the box at the
// right; the Exit button below the last row.
constexpr int kDefaultFirstTop = 360, kDefaultRowStep = 405;
// Row i's top is 360 + i * 405. Each label is lowered by half the height difference, (285 - 255) /
// 2 = 15 twips, to centre it on its box.
constexpr int kDefaultLabelLeft = 120, kDefaultLabelWidth = 3735, kDefaultLabelHeight = 255;
// The box's right edge, 3960 + 1335 = 5295, falls inside the defaults frame's width of 5535.
constexpr int kDefaultBoxLeft = 3960, kDefaultBoxWidth = 1335, kDefaultBoxHeight = 285;
// The last row (box 12) starts at 360 + 12 * 405 = 5220, and its box ends at 5505. The button's
// top at 5640 leaves 135 twips below it.
constexpr Place kDefaultsExitPlace{2160, 5640, 1215, 300};

}  // namespace

frmMain::frmMain(Platform& p) : platform(p) {
  Window.Placement = Place{1000, 1000, 6500, 6500};

  // One place per information field, in index order, as two rows at tops 600 and 1080.
  const Place infoPlaces[kInfoFieldCount] = {{840, 600, 2175, 285},  {840, 1080, 2175, 285},
                                             {4080, 600, 735, 285},  {4080, 1080, 735, 285},
                                             {5640, 600, 3615, 285}, {8400, 1080, 855, 285}};
  for (int i = 0; i < kInfoFieldCount; ++i)
    txtInfo[i].Placement = infoPlaces[i];
  Init(lblName, "Name:", {240, 600, 615, 255});
  Init(lblDate, "Date:", {240, 1080, 615, 255});
  Init(lblGPM, "GPM:", {3120, 600, 495, 255});
  Init(lblHead, "Target Head:", {3120, 1080, 1095, 255});
  Init(lblLocation, "Location:", {4920, 600, 615, 255});
  Init(lblRodOrElev, "Enter Rod Readings or Elevations (R or E):", {4920, 1080, 3135, 255});

  // lblEffic and lblCrownSlope start hidden. They share the row at top 1440 with cmdInterpolate
  // and the hidden cmdCancel, and overlap them.
  Init(lblEffic, "Distribution Uniformity = ", {240, 1440, 3495, 255}, false);
  lblEffic.BackColor = kGreen;
  lblEffic.ForeColor = kBlack;
  Init(lblCrownSlope, "", {4680, 1440, 5055, 270}, false);
  lblCrownSlope.BackColor = kBrown;
  lblCrownSlope.ForeColor = kSystemHighlightText;
  Init(lblAcresTotal, "", {120, 0, 5655, 375});
  lblAcresTotal.ForeColor = kBlue;
  frameAcres.Placement = Place{2880, 0, 5775, 375};

  Init(cmdInterpolate, "Interpolate Furrow Length and Calculate Elevations",
       {1560, 1440, 4095, 255});
  Init(cmdCancel, "Cancel", {3720, 1440, 975, 255}, false);
  // The toggle's caption starts as kCompleteDesignCaption, so ShownTable reads Complete until
  // SetShownTable changes it.
  Init(cmdDesignToggle, kCompleteDesignCaption, {6600, 5640, 975, 615}, false);
  cmdDesignToggle.ToolTipText =
      "Click this button to toggle from Complete Design to Summary Design";
  Init(cmdReCalc, "Re-Calculate", {6480, 5280, 1095, 255}, false);

  Grid1.Placement = Place{360, 1920, 2595, 2175};
  Grid2.Placement = Place{6720, 2040, 1815, 2415};

  frmDisplay.Placement = Place{7440, 1680, 1780, 4935};
  frmDisplay.BackColor = kWhite;
  frmDisplay.Visible = false;
  for (int i = 0; i < kPanelLabelCount; ++i) {
    Label& label = frmDisplayLbl[i];
    // For example, label 3 gets top 120 + 1 * 600 + 1 * 240 = 960.
    int top = kDisplayFirstTop + (i / 2) * kDisplayPairStep + (i % 2) * kDisplayValueOffset;
    label.Placement = Place{kDisplayLabelLeft, top, kDisplayLabelWidth, kDisplayLabelHeight};
    label.BackColor = kSystemCaptionText;
    // Even labels take a title from kDisplayTitles. Odd labels are values and start with no
    // caption.
    if (i % 2 == 0) label.Caption = kDisplayTitles[i / 2];
  }
  // Tooltips are set by PanelValue name, so they stay on the right label whatever the layout
  // constants say.
  frmDisplayLbl[kHighestHead].ToolTipText =
      "Highest calculated head. When background color is green it is below target head.";
  frmDisplayLbl[kCrownDifferential].ToolTipText =
      "The difference between the highest and lowest elevation of the crown.";

  frameHoleEquiv.Placement = Place{3240, 2280, 3015, 1095};
  frameHoleEquiv.Visible = false;
  Init(lblHoleEquiv, "", {240, 240, 2535, 615});
  lblHoleEquiv.BackColor = kDarkBlue;
  lblHoleEquiv.ForeColor = kWhite;

  Frame1.Caption = "Defaults";
  Frame1.BackColor = kLightCyan;
  Frame1.Placement = Place{1080, 1800, 5535, 6015};
  Frame1.Visible = false;
  for (int i = 0; i < kDefaultBoxCount; ++i) {
    lblDefault[i].Caption = kDefaultLabels[i];
    const int top = kDefaultFirstTop + i * kDefaultRowStep;
    lblDefault[i].Placement =
        Place{kDefaultLabelLeft, top + (kDefaultBoxHeight - kDefaultLabelHeight) / 2,
              kDefaultLabelWidth, kDefaultLabelHeight};
    txtDefault[i].Placement = Place{kDefaultBoxLeft, top, kDefaultBoxWidth, kDefaultBoxHeight};
  }
  // The reading-mode and hole-type boxes take a single letter each.
  txtDefault[kReadingModeBox].MaxLength = 1;
  txtDefault[kHoleTypeBox].MaxLength = 1;
  txtDefault[kStationIntervalBox].ToolTipText =
      "Enter the distance between entries of the crown survey. (e.g. 100ft between survey "
      "readings)";
  txtDefault[kHoleSizeBox].ToolTipText = "Use the plus or minus key to change hole sizes";
  // The hole size is stepped with + and -, never typed.
  txtDefault[kHoleSizeBox].Locked = true;
  txtDefault[kOrificeBox].ToolTipText = "Usually 0.65 for layflat pipe.";
  txtDefault[kCrownDifferenceBox].ToolTipText =
      "Enter the maximum difference you want in crown elevations.";
  txtDefault[kTargetHeadBox].ToolTipText =
      "This will be diplayed as Target Head when program is started.";
  // The defaults panel's Exit button, at the place computed below its last row.
  Init(farmeExit, "&Exit", kDefaultsExitPlace);

  Init(mnuFile, "&File");
  Init(mnuFileNew, "&New");
  Init(mnuFileOpen, "&Open...");
  Init(mnuFileSave, "&Save");
  Init(mnuFileSaveAs, "Save &As...");
  Init(mnuPrintSummary, "&Print Summary");
  Init(mnuPrintComplete, "Print &Complete Design");
  Init(mnuPrtHoleSummary, "Print Hole Summary");
  // A preview of each report before it is printed.
  Init(mnuPrintPreview, "Print Pre&view");
  Init(mnuPreviewSummary, "&Summary");
  Init(mnuPreviewComplete, "&Complete Design");
  Init(mnuPreviewHoles, "&Hole Summary");
  // Exchange with spreadsheets, after the File menu's own items.
  Init(mnuImportSurvey, "&Import Survey...");
  // Export Results and Recent Files start disabled.
  Init(mnuExportResults, "Export &Results...", false);
  Init(mnuRecentFiles, "Recent &Files", false);
  // Every recent-file entry starts hidden.
  for (MenuItem& item : mnuRecentFile)
    item.Visible = false;
  Init(mnuClearRecentFiles, "&Clear Recent Files");
  Init(mnuFileExit, "E&xit");
  Init(mnuEdit, "&Edit");
  Init(mnuEditCut, "Cu&t");
  Init(mnuEditCopy, "&Copy");
  Init(mnuEditPaste, "&Paste");
  Init(mnuInsertRow, "&Insert Row");
  Init(mnuDeleteRow, "&Delete Row");
  // Exchange with spreadsheets, after the Edit menu's own items.
  Init(mnuCopyForSpreadsheet, "Copy for &Spreadsheet");
  Init(mnuPasteFromSpreadsheet, "Paste &from Spreadsheet");
  // Undo and Redo start disabled, as an empty EditHistory has CanUndo and CanRedo both false.
  Init(mnuEditUndo, "&Undo", false);
  Init(mnuEditRedo, "&Redo", false);
  Init(mnuEditGoToStation, "&Go to Station...");
  Init(mnuDefaults, "&Defaults");
  // Its own access key: Alt+E is the Edit menu's.
  Init(mnuDesign, "De&sign");
  Init(mnuDesignField, "&Planned Design");
  Init(mnuDesignConstSlope, "Design &Constant Slope");
  Init(mnuDesignDualSlope, "Design D&ual Slope");
  Init(mnuMultipleHole, "&Computer Selected Hole Design");
  Init(mnuExistingDesign, "&Existing Field Design");
  Init(mnuTypeOfPipe, "Type of Pipe");
  Init(mnuLayflatPipe, "LayFlat Tubing");
  Init(mnuRigidPipe, "Rigid Pipe");
  Init(mnuWindow, "&Window");
  // The Information and Survey item starts disabled.
  Init(mnuWindowInfo, "&Information and Survey", false);
  // The profile plot opens on either screen.
  Init(mnuWindowProfile, "&Profile Plot");
  Init(mnuHelp, "&Help");
  Init(mnuHelpContents, "&Contents");
  Init(mnuHelpAbout, "&About");
}

MsgResult MsgBox(frmMain& f, const std::string& text, MsgButtons buttons,
                 const std::string& title) {
  // The platform's view is synchronised before the dialog opens.
  f.platform.SyncView();
  // Messages quote texts from files and the clipboard: a dialog and standard
  // error show them without control characters and without endless lines.
  return f.platform.MessageBox(ShownMessage(text), buttons,
                               title.empty() ? kAppTitle : ShownMessage(title));
}

}  // namespace rz
