/*
 * Form_Load prepares the main window for a new design. It wires the controls' handlers first. It
 * then restores the window's placement from stored settings, disables the print menus and sets the
 * start-up pipe type, station interval and share. Next it fills any default box still empty with a
 * fallback value, lays out the grid and calls Default_Values. Last, it copies the default boxes
 * into the first survey row and into the information fields. Form_Activate only moves the focus.
 */
#include "app/Startup.h"

#include <climits>

#include "app/DesignCommands.h"
#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "files/RecentFiles.h"
#include "files/UnsavedChanges.h"
#include "form/Focus.h"
#include "form/frmMain.h"
#include "survey/DefaultsPanel.h"
#include "survey/GridLayout.h"
#include "survey/InfoFields.h"
#include "survey/SurveyGridEditing.h"

namespace rz {

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr int kDefaultPlacement = 1000;  // left and top, twips
constexpr int kDefaultSize = 6500;       // width and height, twips
constexpr Place kSummaryPanelPlace{7792, 2700, 1780, 4815};
constexpr int16_t kDefaultStationInterval = 100;  // feet
constexpr float kLowQuarterShare = 0.25f;

struct Fallback {
  int box;
  const char* text;
};
// Defaults in place before the defaults file is read, for boxes still empty.
constexpr Fallback kFallbackDefaults[] = {
    {kOrificeBox, "0.65"}, {kHazenBox, "140"},     {kHoleTypeBox, "R"},
    {kGateSizeBox, "1.2"}, {kReadingModeBox, "E"}, {kTargetHeadBox, "2"},
};

// A stored placement value: the text of a single real. A value that is not a
// number, or that no window could have, falls back to the default.
int PlacementSetting(frmMain& f, const char* key, int fallback) {
  // A missing key yields the fallback as text, which parses back to the fallback itself.
  std::string stored =
      f.platform.GetSetting(kAppTitle, kSettingsSection, key, std::to_string(fallback));
  try {
    if (auto value = WholeNumber(stored)) {
      double twips = static_cast<double>(ToSingle(*value));
      // The range check keeps the cast to int from overflowing. A stored value beyond int's range,
      // a text WholeNumber rejects, or an ArithmeticFailure all give the fallback.
      if (twips >= INT_MIN && twips <= INT_MAX) return static_cast<int>(RoundHalfEven(twips));
    }
  } catch (const ArithmeticFailure&) {
  }
  return fallback;
}

}  // namespace

void ConnectControlEvents(frmMain& f) {
  for (int i = 0; i < kInfoFieldCount; ++i) {
    // Each lambda holds its own copy of i, so every box reports its own index. Assigning replaces
    // any earlier handler, which is why a second run adds nothing.
    f.txtInfo[i].Change = [&f, i] { txtInfo_Change(f, i); };
    f.txtInfo[i].GotFocus = [&f, i] { txtInfo_GotFocus(f, i); };
    f.txtInfo[i].LostFocus = [&f, i] { txtInfo_LostFocus(f, i); };
  }
  for (int i = 0; i < kDefaultBoxCount; ++i) {
    f.txtDefault[i].Change = [&f, i] { txtDefault_Change(f, i); };
    f.txtDefault[i].GotFocus = [&f, i] { txtDefault_GotFocus(f, i); };
    f.txtDefault[i].LostFocus = [&f, i] { txtDefault_LostFocus(f, i); };
  }
  f.Grid1.LeaveCell = [&f] { Grid1_LeaveCell(f); };
}

void Form_Load(frmMain& f) {
  ConnectControlEvents(f);
  DesignState& ds = f.ds;
  f.Window.Placement = Place{PlacementSetting(f, "MainLeft", kDefaultPlacement),
                             PlacementSetting(f, "MainTop", kDefaultPlacement),
                             PlacementSetting(f, "MainWidth", kDefaultSize),
                             PlacementSetting(f, "MainHeight", kDefaultSize)};
  Initialize_HoleSize(ds);
  f.mnuPrintComplete.Enabled = false;
  f.mnuPrintSummary.Enabled = false;
  f.mnuPrintPreview.Enabled = false;
  f.mnuPrtHoleSummary.Enabled = false;
  f.Window.Caption = kInputScreenCaption;
  ShowRecentFiles(f);
  f.mnuLayflatPipe.Checked = true;
  ds.PipeType.assign(1, 'L');  // layflat tubing
  f.frmDisplay.Placement = kSummaryPanelPlace;
  // A nonzero interval already in the design state is kept; only zero becomes 100 feet.
  if (ds.StationInterval == 0) ds.StationInterval = kDefaultStationInterval;
  // A box that already has text keeps it; only empty boxes take the fallback.
  for (const Fallback& fallback : kFallbackDefaults) {
    if (f.txtDefault[fallback.box].Text().empty())
      f.txtDefault[fallback.box].SetText(fallback.text);
  }
  ds.DuThreshold = kLowQuarterShare;
  f.txtInfo[kDateField].SetText(f.platform.TodayText());
  GridSet(f);
  // Row 1's elevation cell gets its start value only when GridSet left it empty.
  if (f.Grid1.TextMatrix(1, kElevationCol).empty())
    f.Grid1.SetTextMatrix(1, kElevationCol, "10.00");
  Default_Values(f);

  CopyDefaultsToFirstSurveyRow(f);
  // The information fields are copied after Default_Values and the fallbacks. They therefore show
  // whatever the default boxes finally hold.
  f.txtInfo[kTargetHeadField].SetText(f.txtDefault[kTargetHeadBox].Text());
  f.txtInfo[kReadingModeField].SetText(f.txtDefault[kReadingModeBox].Text());
  // The design the program starts with is no work of the user's yet.
  MarkDesignUnchanged(f);
}

void Form_Activate(frmMain& f) {
  SetFocus(f, FocusTarget{FocusTarget::Kind::TxtInfo, 0});
}

}  // namespace rz
