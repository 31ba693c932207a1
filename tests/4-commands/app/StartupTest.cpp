/*
 * Checks the state that Form_Load leaves in the window at start. With no stored settings and no
 * defaults file, it sets the built-in placement, caption, pipe choice, defaults, first survey row
 * and disabled print items. A defaults file given as CRLF lines fills the first survey row and two
 * of the info fields. Stored placement values are used where they parse and are replaced one by
 * one by the built-in value where they do not.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include "fixtures/LoadedWindow.h"

namespace rz {
namespace {

using test::LoadedWindow;

TEST(Startup, AFirstStartWithoutSettingsOrDefaultsFile) {
  LoadedWindow w;
  frmMain& f = w.f();
  DesignState& ds = w.ds();
  // The placement and frmDisplay values are the built-in ones used when no setting is stored.
  EXPECT_EQ(f.Window.Placement.get(), (Place{1000, 1000, 6500, 6500}));
  EXPECT_EQ(ds.HoleSizeLabel[50], "3");
  EXPECT_FALSE(f.mnuPrintComplete.Enabled.get());
  EXPECT_FALSE(f.mnuPrintSummary.Enabled.get());
  EXPECT_FALSE(f.mnuPrtHoleSummary.Enabled.get());
  EXPECT_FALSE(f.mnuPrintPreview.Enabled.get());
  EXPECT_EQ(f.Window.Caption.get(), "RIDARAZ   RERIVOZOV             Input Screen");
  EXPECT_TRUE(f.mnuLayflatPipe.Checked.get());
  EXPECT_FALSE(f.mnuRigidPipe.Checked.get());
  EXPECT_EQ(ds.PipeType, "L");
  EXPECT_EQ(f.frmDisplay.Placement.get(), (Place{7792, 2700, 1780, 4815}));
  EXPECT_EQ(ds.StationInterval, 100);
  EXPECT_EQ(ds.DuThreshold, 0.25f);
  EXPECT_EQ(f.txtInfo[kDateField].Text(), w.platform.today);
  EXPECT_EQ(f.txtInfo[kTargetHeadField].Text(), "2");
  EXPECT_EQ(f.txtInfo[kReadingModeField].Text(), "E");
  EXPECT_EQ(f.Grid1.TextMatrix(1, kStationCol), "0");
  EXPECT_EQ(f.Grid1.TextMatrix(1, kElevationCol), "10.00");
  EXPECT_EQ(f.Grid1.TextMatrix(0, kElevationCol), "Elevation (feet)");
  EXPECT_FALSE(f.Grid2.Visible.get());
  EXPECT_FALSE(f.mnuWindowInfo.Enabled.get());
  EXPECT_EQ(ds.DesignType, kNoDesign);
  // Activation puts the focus on the first info box even on a first start.
  Form_Activate(f);
  EXPECT_EQ(f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::TxtInfo, 0}));
}

TEST(Startup, TheDefaultsFileFillsTheFirstSurveyRowAndTheFields) {
  LoadedWindow w(
      "100\r\n3/16\r\n.65\r\n140\r\n1\r\n18\r\n5\r\n2\r\n13\r\nR\r\n2.05\r\nR\r\n1.2\r\n 5 \r\n");
  const char* row1[] = {"0", "10.00", "", "5.00", "18.00", "3/16", "2", "13"};
  for (int c = 0; c < 8; ++c)
    EXPECT_EQ(w.f().Grid1.TextMatrix(1, c), row1[c]) << c;
  EXPECT_EQ(w.f().txtInfo[kTargetHeadField].Text(), "2.05");
  EXPECT_EQ(w.f().txtInfo[kReadingModeField].Text(), "R");
  // A reading mode of R changes the elevation column's heading to rod readings.
  EXPECT_EQ(w.f().Grid1.TextMatrix(0, kElevationCol), "Rod Reading (feet)");
}

// Each stored value is judged on its own. "1234.5" is cut to 1234, "abc" and "1e40" fall back to
// 1000 and 6500, and " 7000 " is read as 7000 despite its spaces.
TEST(Startup, StoredPlacementIsRestoredAndNonsenseFallsBack) {
  test::TempFolder folder;
  ScriptedPlatform platform;
  platform.programFolder = folder / "missing";
  platform.SaveSetting("RIDARAZ", "Settings", "MainLeft", "1234.5");
  platform.SaveSetting("RIDARAZ", "Settings", "MainTop", "abc");
  platform.SaveSetting("RIDARAZ", "Settings", "MainWidth", "1e40");
  platform.SaveSetting("RIDARAZ", "Settings", "MainHeight", " 7000 ");
  auto f = std::make_unique<frmMain>(platform);
  Form_Load(*f);
  EXPECT_EQ(f->Window.Placement.get(), (Place{1234, 1000, 6500, 7000}));
}

}  // namespace
}  // namespace rz
