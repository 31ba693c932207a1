#include "app/Startup.h"

#include <climits>

#include "app/Focus.h"
#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "form/frmMain.h"
#include "survey/DefaultsPanel.h"
#include "survey/GridLayout.h"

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
    {2, "0.65"}, {3, "140"}, {11, "R"}, {12, "1.2"}, {9, "E"}, {10, "2"},
};

// A stored placement value: the text of a single real. A value that is not a
// number, or that no window could have, falls back to the default.
int PlacementSetting(frmMain& f, const char* key, int fallback) {
  std::string stored =
      f.platform.GetSetting(kAppTitle, kSettingsSection, key, std::to_string(fallback));
  try {
    if (auto value = WholeNumber(stored)) {
      double twips = static_cast<double>(ToSingle(*value));
      if (twips >= INT_MIN && twips <= INT_MAX) return static_cast<int>(RoundHalfEven(twips));
    }
  } catch (const ArithmeticFailure&) {
  }
  return fallback;
}

}  // namespace

void Form_Load(frmMain& f) {
  DesignState& ds = f.ds;
  f.Window.Placement = Place{PlacementSetting(f, "MainLeft", kDefaultPlacement),
                             PlacementSetting(f, "MainTop", kDefaultPlacement),
                             PlacementSetting(f, "MainWidth", kDefaultSize),
                             PlacementSetting(f, "MainHeight", kDefaultSize)};
  Initialize_HoleSize(ds);
  f.mnuPrintComplete.Enabled = false;
  f.mnuPrintSummary.Enabled = false;
  f.mnuPrtHoleSummary.Enabled = false;
  f.Window.Caption = kInputScreenCaption;
  f.mnuLayflatPipe.Checked = true;
  ds.PipeType.assign(1, 'L');  // layflat tubing
  f.frmDisplay.Placement = kSummaryPanelPlace;
  if (ds.StationInterval == 0) ds.StationInterval = kDefaultStationInterval;
  for (const Fallback& fallback : kFallbackDefaults) {
    if (f.txtDefault[fallback.box].Text().empty())
      f.txtDefault[fallback.box].SetText(fallback.text);
  }
  ds.DuThreshold = kLowQuarterShare;
  f.txtInfo[1].SetText(f.platform.TodayText());
  GridSet(f);
  if (f.Grid1.TextMatrix(1, 1).empty()) f.Grid1.SetTextMatrix(1, 1, "10.00");
  Default_Values(f);

  CopyDefaultsToFirstSurveyRow(f);
  f.txtInfo[3].SetText(f.txtDefault[10].Text());
  f.txtInfo[5].SetText(f.txtDefault[9].Text());
}

void Form_Activate(frmMain& f) {
  SetFocus(f, FocusTarget{FocusTarget::Kind::TxtInfo, 0});
}

}  // namespace rz
