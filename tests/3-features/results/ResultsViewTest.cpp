/*
 * Tests DisplayDesign, which fills the results panel with formatted summary values and colours the
 * head labels against the target head. It shows the crown differential and crown slope only for
 * the two slope design kinds, swaps the survey grid for the results grid, and resets the pointer.
 * It also tests that the toggle button flips between the complete and summary tables and that
 * showing twice leaves the screen unchanged. ShownDesign builds a three-point design whose kind is
 * chosen by the menu item it checks.
 */
#include "results/ResultsView.h"

#include <gtest/gtest.h>

#include "fixtures/HandMadeDesign.h"

namespace rz {
namespace {

using test::HandMadeDesign;

// A small planned design with its summary values, ready to be shown.
struct ShownDesign : HandMadeDesign {
  // A pointer to a frmMain menu-item member chooses which design kind is checked; the default is
  // the planned field design.
  explicit ShownDesign(MenuItem frmMain::*kindItem = &frmMain::mnuDesignField) {
    Survey({{"0", "1/2"}, {"100", "1/2"}});
    // The first elevation of 101.5 is the reference for the crown differential cases: 101.5 − 100
    // gives "1.50 ft.".
    Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400, .elev = 101.5f},
            {.station = 50, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 100, .holeInches = 0.5f, .flow = 5, .furrowLength = 400, .elev = 100}});
    ds.DistUniformity = 87.5f;
    ds.MaxHead = 2.5f;
    ds.MinHead = 1.0f;
    (f.*kindItem).Checked = true;
    Info("15", "2");
    // The allowed crown difference is 1.5 ft; the differential is coloured only when it is above
    // this.
    f.txtDefault[kCrownDifferenceBox].SetText("1.5");
  }
};

// Values below 1 lose their leading zero (.75), heads and flows keep two decimals, and stations
// and CalcGpm are whole numbers, so 449.6 becomes 450.
TEST(DisplayDesign, ShowsPanelValuesWithTheirFormats) {
  ShownDesign d;
  d.ds.MaxHead = 0.75f;
  d.ds.MaxHeadStation = 1250;
  d.ds.MinHead = 0.5f;
  d.ds.MinHeadStation = 0;
  d.ds.MaxFurrowFlow = 5.5f;
  d.ds.MinFurrowFlow = 0.85f;
  d.ds.CalcGpm = 449.6f;
  // Both buttons are made visible first so the test can show that DisplayDesign hides them.
  d.f.cmdInterpolate.Visible = true;
  d.f.cmdCancel.Visible = true;
  // Showing resets the survey grid to its top row and hides it.
  d.f.Grid1.SetTopRow(30);
  DisplayDesign(d.f);
  const auto& lbl = d.f.frmDisplayLbl;
  EXPECT_EQ(d.f.lblEffic.Caption.get(), "Distribution Uniformity = 87.5");
  EXPECT_EQ(lbl[1].Caption.get(), ".75");
  EXPECT_EQ(lbl[3].Caption.get(), "1250");
  EXPECT_EQ(lbl[5].Caption.get(), ".50");
  EXPECT_EQ(lbl[7].Caption.get(), "0");
  EXPECT_EQ(lbl[9].Caption.get(), "5.50");
  EXPECT_EQ(lbl[11].Caption.get(), ".85");
  EXPECT_EQ(lbl[13].Caption.get(), "450");
  EXPECT_EQ(lbl[0].Caption.get(), "Highest Head");
  EXPECT_FALSE(lbl[14].Visible);
  EXPECT_FALSE(lbl[15].Visible);
  EXPECT_TRUE(d.f.mnuWindowInfo.Enabled);
  EXPECT_TRUE(d.f.lblEffic.Visible);
  EXPECT_TRUE(d.f.frmDisplay.Visible);
  EXPECT_FALSE(d.f.cmdCancel.Visible);
  EXPECT_FALSE(d.f.cmdInterpolate.Visible);
  EXPECT_TRUE(d.f.cmdDesignToggle.Visible);
  EXPECT_TRUE(d.f.cmdReCalc.Visible);
  EXPECT_FALSE(d.f.lblCrownSlope.Visible);
  EXPECT_EQ(d.f.Grid1.TopRow(), 1);
  EXPECT_FALSE(d.f.Grid1.Visible);
  EXPECT_TRUE(d.f.Grid2.Visible);
  EXPECT_EQ(d.f.Grid2.TextMatrix(0, kResultsStationCol), "Station (Feet)");
  EXPECT_EQ(d.f.Grid2.TextMatrix(3, kResultsStationCol), "100");
  EXPECT_EQ(d.f.Window.Pointer.get(), MousePointer::Default);

  // A uniformity of 100 is shown without decimals, while 87.5 keeps its one decimal.
  d.ds.DistUniformity = 100;
  DisplayDesign(d.f);
  EXPECT_EQ(d.f.lblEffic.Caption.get(), "Distribution Uniformity = 100");
}

// The highest head is yellow when MaxHead is at least the target and green when it is below it.
// The lowest head is yellow when MinHead is below 0.5 and green at 0.5 or above.
TEST(DisplayDesign, HeadWarningColours) {
  struct Case {
    const char* targetHead;
    float maxHead, minHead;
    Color highest, lowest;
  } cases[] = {
      {"2", 2.0f, 0.5f, kYellow, kGreen},      // equal target: yellow; 0.5 exactly: green
      {"2.01", 2.0f, 0.49f, kGreen, kYellow},  // strictly above: green; below 0.5: yellow
      {"1.99", 2.0f, 0.0f, kYellow, kYellow},
      {"2.1", 2.1f, 1.0f, kYellow, kGreen},  // the target is taken as a single real
  };
  for (const Case& c : cases) {
    ShownDesign d;
    d.f.txtInfo[kTargetHeadField].SetText(c.targetHead);
    d.ds.MaxHead = c.maxHead;
    d.ds.MinHead = c.minHead;
    DisplayDesign(d.f);
    EXPECT_EQ(d.f.frmDisplayLbl[kHighestHead].BackColor.get(), c.highest) << c.targetHead;
    EXPECT_EQ(d.f.frmDisplayLbl[kLowestHead].BackColor.get(), c.lowest) << c.minHead;
  }
}

// Only the constant and dual slope kinds show the differential. For the other kinds the caption is
// empty, and the background is reset to the window colour.
TEST(DisplayDesign, CrownDifferentialOnlyForSlopeDesigns) {
  struct Case {
    const char* name;
    MenuItem frmMain::*item;
    float lastCrown;
    bool shown;
    const char* text;
    Color colour;
  } cases[] = {
      {"planned", &frmMain::mnuDesignField, 99, false, "", kSystemWindowBackground},
      {"selected holes", &frmMain::mnuMultipleHole, 99, false, "", kSystemWindowBackground},
      {"existing", &frmMain::mnuExistingDesign, 99, false, "", kSystemWindowBackground},
      {"equal to allowed", &frmMain::mnuDesignConstSlope, 100, true, "1.50 ft.",
       kSystemWindowBackground},
      {"above allowed", &frmMain::mnuDesignDualSlope, 99.99f, true, "1.51 ft.", kYellow},
      {"rising crown", &frmMain::mnuDesignConstSlope, 103.75f, true, "-2.25 ft.",
       kSystemWindowBackground},
  };
  for (const Case& c : cases) {
    ShownDesign d(c.item);
    d.ds.CrownElev[3] = c.lastCrown;
    d.f.frmDisplayLbl[kCrownDifferential].BackColor = kYellow;  // left from an earlier design
    DisplayDesign(d.f);
    EXPECT_EQ(d.f.frmDisplayLbl[kCrownDifferentialTitle].Visible.get(), c.shown) << c.name;
    EXPECT_EQ(d.f.frmDisplayLbl[kCrownDifferential].Visible.get(), c.shown) << c.name;
    EXPECT_EQ(d.f.frmDisplayLbl[kCrownDifferential].Caption.get(), c.text) << c.name;
    EXPECT_EQ(d.f.frmDisplayLbl[kCrownDifferential].BackColor.get(), c.colour) << c.name;
  }
}

// The constant kind keeps a leading zero ("0.25"), while the dual kind shows ".25" for a
// CrownSlope of 0.125 and adds the station range.
TEST(DisplayDesign, CrownSlopeLines) {
  ShownDesign constant(&frmMain::mnuDesignConstSlope);
  constant.ds.CrownSlope = 0.25f;
  DisplayDesign(constant.f);
  EXPECT_EQ(constant.f.lblCrownSlope.Caption.get(), "Crown Slope = 0.25 feet per 100 feet");
  EXPECT_TRUE(constant.f.lblCrownSlope.Visible);

  ShownDesign dual(&frmMain::mnuDesignDualSlope);
  dual.ds.CrownSlope = 0.125f;
  dual.ds.BreakStation = 1200.0;
  // A preset caption proves that DisplayDesign overwrites the dual-slope line.
  dual.f.lblCrownSlope.Caption = "left by the slope search";
  DisplayDesign(dual.f);
  EXPECT_EQ(dual.f.lblCrownSlope.Caption.get(),
            "Crown Slope = .25 ft. /100 ft. from Station  0 to 1200");
  EXPECT_TRUE(dual.f.lblCrownSlope.Visible);
  // An empty break station leaves the end of the range blank after "to ".
  dual.ds.BreakStation = std::monostate{};
  DisplayDesign(dual.f);
  EXPECT_EQ(dual.f.lblCrownSlope.Caption.get(),
            "Crown Slope = .25 ft. /100 ft. from Station  0 to ");
}

// ShownState snapshots the screen, so comparing two snapshots checks that showing the design again
// changes nothing in either table.
TEST(DisplayDesign, ToggleFlipsTheTableAndShowingTwiceGivesTheSameScreen) {
  ShownDesign d(&frmMain::mnuDesignDualSlope);
  d.ds.BreakStation = 50.0;
  DisplayDesign(d.f);
  std::string complete = test::ShownState(d.f);
  DisplayDesign(d.f);
  EXPECT_EQ(test::ShownState(d.f), complete);

  // Hiding the results grid first checks that the toggle shows it again.
  d.f.Grid2.Visible = false;
  cmdDesignToggle_Click(d.f);
  EXPECT_EQ(d.f.cmdDesignToggle.Caption.get(), "Summary");
  EXPECT_TRUE(d.f.Grid2.Visible);
  EXPECT_EQ(d.ResultsRows(), 2);  // the middle point has no change to show
  EXPECT_EQ(d.f.Grid2.TextMatrix(2, kResultsStationCol), "100");
  std::string summary = test::ShownState(d.f);
  DisplayDesign(d.f);
  EXPECT_EQ(test::ShownState(d.f), summary);

  // Toggling back restores the complete table, where the middle point's station 50 is in row 2
  // again.
  cmdDesignToggle_Click(d.f);
  EXPECT_EQ(d.f.cmdDesignToggle.Caption.get(), "Complete Design");
  EXPECT_EQ(d.f.Grid2.TextMatrix(2, kResultsStationCol), "50");
}

}  // namespace
}  // namespace rz
