/*
 * Tests three engine routines of the design run: QSort on random and reversed arrays,
 * DistributionEffic's uniformity value, caption and colour, and the input checks of Cal_Dsign_Var.
 * Inputs are written into a test::TestWindow whose platform records every message and answers
 * questions from a script. CheckedWindow builds a complete small survey, so each check test spoils
 * one cell or field and then looks at the messages and the state the stopped run leaves.
 */
#include "engine/DesignRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/TestWindow.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

// --- QSort -----------------------------------------------------------------

TEST(QSort, SortsAscendingAndCarriesThePairedArrayAlong) {
  // A fixed seed makes a failing case repeat on every run.
  std::mt19937 rng(7);
  const int cases = test::RandomCases(300);
  for (int c = 0; c < cases; ++c) {
    PointArray<float> keys{};
    PointArray<int16_t> tags{};
    // With low at 1 and high drawn from 0, the range can be empty (high 0) or hold a single
    // element.
    const int low = 1, high = std::uniform_int_distribution<int>(0, 200)(rng);
    // Few distinct keys, so that equal keys meet the pivot often.
    std::uniform_int_distribution<int> key(0, c % 2 ? 5 : 1000);
    std::vector<std::pair<float, int16_t>> pairs;
    for (int i = low; i <= high; ++i) {
      // Quarter steps are exact in float, so equal draws give keys that compare equal; a draw of 5
      // gives 1.25.
      keys[i] = static_cast<float>(key(rng)) / 4;
      // Each tag is its element's starting index, so the test can trace which key it travelled
      // with.
      tags[i] = static_cast<int16_t>(i);
      pairs.emplace_back(keys[i], tags[i]);
    }
    // When high is 0 the sentinel sits at index 1, the first slot of the empty range.
    keys[0] = keys[high + 1] = -99;  // outside the range: must stay put
    QSort(low, static_cast<int16_t>(high), keys, tags);
    std::vector<std::pair<float, int16_t>> sorted;
    for (int i = low; i <= high; ++i)
      sorted.emplace_back(keys[i], tags[i]);
    // Only the keys are checked for order, since equal keys may end up with their tags in either
    // order.
    ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](auto& a, auto& b) { return a.first < b.first; }));
    // Sorting both lists of pairs compares them as multisets, whatever order ties took.
    std::sort(pairs.begin(), pairs.end());
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, pairs);  // every key kept its own tag
    EXPECT_EQ(keys[0], -99);
    EXPECT_EQ(keys[high + 1], -99);
  }
}

TEST(QSort, HandlesTheWholeCapacityInReverse) {
  PointArray<float> keys{};
  PointArray<int16_t> tags{};
  // Keys and tags run down from kMaxPoints - 1 to 0, so once sorted, slot i must hold i - 1 in
  // both arrays.
  for (int i = 1; i <= kMaxPoints; ++i) {
    keys[i] = static_cast<float>(kMaxPoints - i);
    tags[i] = static_cast<int16_t>(kMaxPoints - i);
  }
  QSort(1, kMaxPoints, keys, tags);
  for (int i = 1; i <= kMaxPoints; ++i) {
    ASSERT_EQ(keys[i], i - 1);
    ASSERT_EQ(tags[i], i - 1);
  }
}

// --- DistributionEffic ---------------------------------------------------

// Furrows of equal length share 100 feet each; flows in sorted order.
void SetFurrows(DesignState& ds, const std::vector<float>& flows, float averageFlow) {
  // The furrow arrays are filled from index 1; index 0 is left alone.
  ds.PointCount = static_cast<int16_t>(flows.size());
  ds.FurrowCount = static_cast<int16_t>(flows.size());
  ds.TotalFurrowLength = 100.0f * flows.size();
  ds.AverageFurrowFlow = averageFlow;
  for (size_t i = 0; i < flows.size(); ++i) {
    ds.FurrowFlow[i + 1] = flows[i];
    ds.FurrowLengthShare[i + 1] = 100;
  }
}

TEST(DistributionEffic, TheLowQuarterOfEightFurrowsWithOneAtHalfFlow) {
  test::TestWindow w;
  // The low quarter of eight furrows is the two flows 5 and 10, mean 7.5; against the mean of 75 /
  // 8 = 9.375 that gives 0.8, so 80 (yellow).
  SetFurrows(w.ds, {5, 10, 10, 10, 10, 10, 10, 10}, 75.0f / 8);
  DistributionEffic(w.f);
  EXPECT_FLOAT_EQ(w.ds.DistUniformity, 80.0f);
  EXPECT_EQ(w.f.lblEffic.Caption.get(), "Distribution Uniformity = 80");
  EXPECT_EQ(w.f.lblEffic.BackColor.get(), kYellow);
  EXPECT_TRUE(w.f.lblEffic.Visible.get());
}

TEST(DistributionEffic, RoundsToOneDecimalCapsAtOneHundredAndColours) {
  // Rounding comes before the cap and the colour: 0.8996 gives 89.96, shown as 90 and green, while
  // 0.89949 gives 89.9 and yellow; 1.2 gives 120, shown as 100.
  struct Case {
    float flow;  // one furrow, mean flow 1
    const char* caption;
    Color colour;
  } cases[] = {
      {1.0004f, "Distribution Uniformity = 100", kGreen},
      {1.2f, "Distribution Uniformity = 100", kGreen},
      {0.8996f, "Distribution Uniformity = 90", kGreen},
      {0.875f, "Distribution Uniformity = 87.5", kYellow},
      {0.89949f, "Distribution Uniformity = 89.9", kYellow},
  };
  for (const auto& c : cases) {
    test::TestWindow w;
    SetFurrows(w.ds, {c.flow}, 1.0f);
    DistributionEffic(w.f);
    EXPECT_EQ(w.f.lblEffic.Caption.get(), c.caption) << c.flow;
    EXPECT_EQ(w.f.lblEffic.BackColor.get(), c.colour) << c.flow;
  }
}

TEST(DistributionEffic, EqualFlowsGiveTheRatioOfComputedToTargetFlow) {
  test::TestWindow w;
  // Eight furrows of 12.4 GPM for a target of 100 GPM: 99.2 %.
  SetFurrows(w.ds, std::vector<float>(8, 12.4f), 100.0f / 8);
  DistributionEffic(w.f);
  EXPECT_FLOAT_EQ(w.ds.DistUniformity, 99.2f);
}

TEST(DistributionEffic, ACutNeverReachedEndsTheRunWithAMessage) {
  test::TestWindow w;
  // Every furrow has zero flow, so the run is marked failed, one message is shown and the label is
  // hidden.
  SetFurrows(w.ds, {0, 0, 0}, 1.0f);
  w.ds.DesignOk = "True";
  DistributionEffic(w.f);
  EXPECT_EQ(w.ds.DesignOk, "False");
  EXPECT_EQ(w.platform.messages.size(), 1u);
  EXPECT_FALSE(w.f.lblEffic.Visible.get());
}

// --- Cal_Dsign_Var: the input checks ----------------------------------------

// A small completed survey: dry at 0, watered 100..300 with a 5 ft spacing.
struct CheckedWindow : test::TestWindow {
  CheckedWindow() {
    // Row 1 is dry at station 0: no furrow length, hole spacing, hole size, holes or mil.
    Row(1, {"0", "10.00", "", "", "8", "", "", "10"});
    Row(2, {"100", "10.00", "800", "5", "8", "1/2", "1", "10"});
    Row(3, {"200", "10.00", "800", "5", "8", "1/2", "1", "10"});
    Row(4, {"300", "10.00", "800", "5", "8", "1/2", "1", "10"});
    ds.SurveyRows = 4;
    ds.DesignType = kPlannedDesign;
    Info("400", "2");
    // These are set as a running design leaves them, so that ExpectStoppedAtValidation can see
    // each one put back.
    f.cmdInterpolate.Visible = false;
    f.cmdCancel.Visible = false;
    f.Window.Pointer = MousePointer::Hourglass;
  }
  void ExpectStoppedAtValidation() {
    EXPECT_EQ(ds.NeedsInterpolate, -1);
    EXPECT_TRUE(f.cmdInterpolate.Visible.get());
    EXPECT_FALSE(f.cmdCancel.Visible.get());
    EXPECT_EQ(f.Window.Pointer.get(), MousePointer::Default);
    EXPECT_EQ(ds.DesignOk, "True");
    EXPECT_FALSE(f.RunInProgress);
    EXPECT_TRUE(f.mnuWindowInfo.Enabled.get());
    EXPECT_EQ(ds.PointCount, 0);  // nothing was built
  }
};

TEST(DesignRunChecks, MissingInformationComesFirst) {
  // Row 2 is spoiled too, yet only the missing-information message appears, so that check runs
  // before the grid check.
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
  // Columns 0, 1 and 4 are station, elevation and pipe diameter.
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
  // Station 102 lies 2 ft past 100, under the 5 ft hole spacing, so the question comes first;
  // after Yes the empty mil cell stops the run.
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
  EXPECT_EQ(w.ds.SpacingAccepted, 1);
}

TEST(DesignRunChecks, HoleRowsNeedHolesAndMil) {
  // Columns 6 and 7 are holes and mil, emptied in the last watered row.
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
    // 103 - 100 = 3 ft is under the 5 ft spacing; answering No stops the run, shows the survey
    // grid again and leaves SpacingAccepted at 0.
    w.Row(3, {"103", "10.00", "800", "5", "8", "1/2", "1", "10"});
    w.platform.answers = {MsgResult::No};
    w.f.Grid1.Visible = false;
    Cal_Dsign_Var(w.f);
    EXPECT_EQ(w.platform.messages.size(), 1u);
    EXPECT_TRUE(w.f.Grid1.Visible.get());
    EXPECT_EQ(w.ds.SpacingAccepted, 0);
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
    // Two spacing questions (103 after 100, then 106 after 103) and the missing-mil message in row
    // 4.
    ASSERT_EQ(w.platform.messages.size(), 3u);
    EXPECT_EQ(w.platform.messages[1].text,
              "Your distance between holes at station 106 is greater than the distance between "
              "Station 103 and 106 is this ok?");
    w.platform.messages.clear();
    // The accepted spacing is remembered, so the second run asks no question and reports only the
    // missing mil.
    Cal_Dsign_Var(w.f);
    EXPECT_EQ(w.platform.MessageTexts(),
              (Texts{"You must compelte all survey information on the survey grid."}));
  }
}

TEST(DesignRunChecks, NoDesignKindComputesNothing) {
  CheckedWindow w;
  // With no design kind the run shows one message and stops like a failed check.
  w.ds.DesignType = kNoDesign;
  Cal_Dsign_Var(w.f);
  EXPECT_EQ(w.platform.messages.size(), 1u);
  w.ExpectStoppedAtValidation();
}

}  // namespace
}  // namespace rz
