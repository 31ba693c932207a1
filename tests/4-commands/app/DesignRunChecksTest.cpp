// The input checks of a design run in the window: each stops the run with its
// message before anything is computed and leaves the survey ready for editing.
#include "app/DesignRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/SmallDesign.h"
#include "fixtures/TestWindow.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

// A small completed survey: dry at 0, watered 100..300 with a 5 ft spacing.
struct CheckedWindow : test::TestWindow {
  // Row 1 is dry, with no flow, spacing, size or holes; rows 2 to 4 are watered at a 5 ft spacing.
  // The row count and kind are set directly, and Interpolate, Cancel and the pointer are put in
  // mid-run states so that ExpectStoppedAtValidation can see each one restored.
  CheckedWindow() {
    Row(1, {"0", "10.00", "", "", "8", "", "", "10"});
    Row(2, {"100", "10.00", "800", "5", "8", "1/2", "1", "10"});
    Row(3, {"200", "10.00", "800", "5", "8", "1/2", "1", "10"});
    Row(4, {"300", "10.00", "800", "5", "8", "1/2", "1", "10"});
    ds.SurveyRows = 4;
    ds.DesignType = kPlannedDesign;
    Info("400", "2");
    f.cmdInterpolate.Visible = false;
    f.cmdCancel.Visible = false;
    f.Window.Pointer = MousePointer::Hourglass;
  }
  // What every stopping check must leave behind. DesignOk stays true because no solve failed, and
  // PointCount 0 shows that no layout was built.
  void ExpectStoppedAtValidation() {
    EXPECT_TRUE(ds.NeedsInterpolate);
    EXPECT_TRUE(f.cmdInterpolate.Visible.get());
    EXPECT_FALSE(f.cmdCancel.Visible.get());
    EXPECT_EQ(f.Window.Pointer.get(), MousePointer::Default);
    EXPECT_TRUE(ds.DesignOk);
    EXPECT_FALSE(f.RunInProgress);
    EXPECT_TRUE(f.mnuWindowInfo.Enabled.get());
    EXPECT_EQ(ds.PointCount, 0);  // nothing was built
  }
};

// Info fields 2, 3 and 5 are emptied in turn while row 2 is also incomplete. Only the
// missing-information message appears, so the information check runs before the grid check.
TEST(DesignRunChecks, MissingInformationComesFirst) {
  for (int field : {2, 3, 5}) {
    CheckedWindow w;
    w.Row(2, {"100", "", "800", "5", "", "1/2", "", ""});  // incomplete too
    w.f.txtInfo[field].SetText("");
    Cal_Dsign_Var(w.f);
    ASSERT_EQ(w.platform.MessageTexts(), (Texts{"Some Information Data is missing."}));
    EXPECT_EQ(w.platform.messages[0].title, "Missing Data");
    w.ExpectStoppedAtValidation();
  }
}

TEST(DesignRunChecks, StationElevationAndPipeAreNeededInEveryRow) {
  // Columns 0, 1 and 4 of row 3 are blanked in turn; each blank alone brings up the grid message.
  for (int col : {0, 1, 4}) {
    CheckedWindow w;
    w.f.Grid1.SetTextMatrix(3, col, "");
    Cal_Dsign_Var(w.f);
    ASSERT_EQ(w.platform.MessageTexts(),
              (Texts{"You must compelte all survey information on the survey grid."}));
    EXPECT_EQ(w.platform.messages[0].title, "Missing Data");
    w.ExpectStoppedAtValidation();
  }
}

TEST(DesignRunChecks, AHoleRowWithoutMilIsReportedAfterTheSpacingQuestion) {
  CheckedWindow w;
  // Station 102 is 2 ft after 100, where the spacing is 5 ft, and the mil cell is empty. The
  // spacing question comes first; Yes is answered and recorded, then the grid check reports the
  // missing mil.
  w.Row(3, {"102", "10.00", "800", "5", "8", "1/2", "1", ""});
  w.platform.answers = {MsgResult::Yes};
  Cal_Dsign_Var(w.f);
  ASSERT_EQ(w.platform.messages.size(), 2u);
  EXPECT_EQ(w.platform.messages[0].text,
            "Your distance between holes at station 102 is greater than the distance between "
            "Station 100 and 102 is this ok?");
  EXPECT_EQ(w.platform.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
  EXPECT_EQ(w.platform.messages[1].text,
            "You must compelte all survey information on the survey grid.");
  w.ExpectStoppedAtValidation();
  EXPECT_TRUE(w.ds.SpacingAccepted);
}

TEST(DesignRunChecks, HoleRowsNeedHolesAndMil) {
  // Columns 6 and 7 of the last watered row are blanked in turn.
  for (int col : {6, 7}) {
    CheckedWindow w;
    w.f.Grid1.SetTextMatrix(4, col, "");
    Cal_Dsign_Var(w.f);
    ASSERT_EQ(w.platform.MessageTexts(),
              (Texts{"You must compelte all survey information on the survey grid."}));
    w.ExpectStoppedAtValidation();
  }
}

TEST(DesignRunChecks, SpacingQuestionNoStopsAndYesAsksOnThenNoMore) {
  {
    CheckedWindow w;
    w.Row(3, {"103", "10.00", "800", "5", "8", "1/2", "1", "10"});
    // Answering No stops the run at the question and shows the survey grid again, even though it
    // was hidden before.
    w.platform.answers = {MsgResult::No};
    w.f.Grid1.Visible = false;
    Cal_Dsign_Var(w.f);
    EXPECT_EQ(w.platform.messages.size(), 1u);
    EXPECT_TRUE(w.f.Grid1.Visible.get());
    EXPECT_FALSE(w.ds.SpacingAccepted);
    w.ExpectStoppedAtValidation();
  }
  {
    // Two short intervals: Yes to the first, the second is asked in the same
    // run; a later run asks nothing.
    CheckedWindow w;
    w.Row(3, {"103", "10.00", "800", "5", "8", "1/2", "1", "10"});
    w.Row(4, {"106", "10.00", "800", "5", "8", "1/2", "1", ""});
    w.platform.answers = {MsgResult::Yes, MsgResult::Yes};
    Cal_Dsign_Var(w.f);
    // Three messages: the question for 100 to 103, the question for 103 to 106, then the grid
    // message for row 4's empty mil.
    ASSERT_EQ(w.platform.messages.size(), 3u);
    EXPECT_EQ(w.platform.messages[1].text,
              "Your distance between holes at station 106 is greater than the distance between "
              "Station 103 and 106 is this ok?");
    w.platform.messages.clear();
    // SpacingAccepted is still set, so the second run skips both questions and reports only the
    // mil.
    Cal_Dsign_Var(w.f);
    EXPECT_EQ(w.platform.MessageTexts(),
              (Texts{"You must compelte all survey information on the survey grid."}));
  }
}

// With no design kind the run shows one message and builds nothing.
TEST(DesignRunChecks, NoDesignKindComputesNothing) {
  CheckedWindow w;
  w.ds.DesignType = kNoDesign;
  Cal_Dsign_Var(w.f);
  EXPECT_EQ(w.platform.messages.size(), 1u);
  w.ExpectStoppedAtValidation();
}

TEST(DesignRunChecks, AHoleSizeThatIsNoSizeOfTheSeriesStopsTheRunOnItsCell) {
  struct Case {
    const char* text;
    bool stops;
    const char* pipe = "L";
  };
  // Empty and zero-like texts never bring up this message, while texts that are not a size do,
  // including "1/2 " with its trailing space. With rigid pipe, "12" still stops and "1/2" passes.
  std::vector<Case> cases = {{"", false},       {"0", false},       {"00", false}, {"0.0", false},
                             {"12", true},      {"0.5", true},      {".5", true},  {"1/2 ", true},
                             {"12", true, "R"}, {"1/2", false, "R"}};
  test::TestWindow series;
  // Every non-empty label of a fresh window's hole-size series is added as a passing case for
  // layflat pipe.
  for (const std::string& label : series.ds.HoleSizeLabel)
    if (!label.empty()) cases.push_back({label.c_str(), false});
  for (const Case& c : cases) {
    CheckedWindow w;
    w.ds.PipeType = c.pipe;
    w.f.Grid1.SetTextMatrix(3, kHoleSizeCol, c.text);
    Cal_Dsign_Var(w.f);
    const std::string message = std::string("Row 3: the hole size \"") + c.text +
                                "\" is not one of the hole sizes. Use + and - to choose one.";
    // For a passing text, only the absence of this message is checked; other checks on the same
    // run may still speak.
    if (!c.stops) {
      for (const auto& shown : w.platform.messages)
        EXPECT_NE(shown.text, message) << c.text;
      continue;
    }
    // A stopping text gives exactly this message, puts the grid cursor on its cell, keeps the
    // text, and leaves ResultsValid false.
    ASSERT_EQ(w.platform.MessageTexts(), Texts{message}) << c.text;
    EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
    EXPECT_EQ(w.f.Grid1.Row(), 3) << c.text;
    EXPECT_EQ(w.f.Grid1.Col(), kHoleSizeCol) << c.text;
    EXPECT_EQ(w.f.Grid1.TextMatrix(3, kHoleSizeCol), c.text);
    EXPECT_FALSE(w.ds.ResultsValid);
    w.ExpectStoppedAtValidation();
  }
}

// Runs the whole menu command on the shared small survey, so the survey completion runs before the
// hole-size check.
TEST(DesignRunChecks, AnUnknownHoleSizeKeepsTheSurveyCompletionAndShowsTheSurvey) {
  test::TestWindow w;
  test::SmallSurvey(w);
  w.f.Grid1.SetTextMatrix(2, kHoleSizeCol, "12");
  mnuDesignField_Click(w.f);
  ASSERT_EQ(w.platform.messages.size(), 1u);
  // An rfind from position 0 that returns 0 means the message begins with this prefix.
  EXPECT_EQ(w.platform.messages[0].text.rfind("Row 2: the hole size \"12\"", 0), 0u);
  // The completion wrote the elevation of row 2 before the run stopped.
  EXPECT_FALSE(w.f.Grid1.TextMatrix(2, kElevationCol).empty());
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_FALSE(w.f.Grid2.Visible.get());
  EXPECT_EQ(w.f.Grid1.Row(), 2);
  EXPECT_EQ(w.f.Grid1.Col(), kHoleSizeCol);
}

// --- The uniformity line ----------------------------------------------------

TEST(DesignRunUniformity, TheLineShowsTheValueOnGreenFromNinetyPercentOn) {
  // 90 and 100 show on green, while 89.9, 87.5 and 80 show on yellow; the caption prints the value
  // in its shortest form.
  struct Case {
    float uniformity;
    const char* caption;
    Color colour;
  } cases[] = {
      {100, "Distribution Uniformity = 100", kGreen},
      {90, "Distribution Uniformity = 90", kGreen},
      {87.5f, "Distribution Uniformity = 87.5", kYellow},
      {89.9f, "Distribution Uniformity = 89.9", kYellow},
      {80, "Distribution Uniformity = 80", kYellow},
  };
  for (const auto& c : cases) {
    test::TestWindow w;
    w.ds.DistUniformity = c.uniformity;
    ShowUniformity(w.f);
    EXPECT_EQ(w.f.lblEffic.Caption.get(), c.caption) << c.uniformity;
    EXPECT_EQ(w.f.lblEffic.BackColor.get(), c.colour) << c.uniformity;
    EXPECT_TRUE(w.f.lblEffic.Visible.get());
  }
}

}  // namespace
}  // namespace rz
