#include "reports/HoleSummaryReport.h"

#include <gtest/gtest.h>

#include "ReportWindow.h"
#include "reports/PrintCommands.h"

namespace rz {
namespace {

using test::HandMadePoint;
using test::RecordingPrinter;
using test::ReportWindow;
using Kind = RecordingPrinter::Call::Kind;
using Texts = std::vector<std::string>;

constexpr double kNear = 1e-9;

struct HoleDesign : ReportWindow {
  void Print(int copies = 1) {
    AnswerPrint(copies);
    mnuPrtHoleSummary_Click(f);
  }
  double YOf(const std::string& text, int page = 0) const {
    const auto* call = printer->FindText(text, 1, page);
    return call ? call->y : -1;
  }
};

TEST(HoleSummary, RunsOfEqualSizeAndOfEqualSpacing) {
  HoleDesign d;
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400, .spacing = 30},
            {.station = 30, .holeInches = 0.5f, .flow = 5, .furrowLength = 400, .spacing = 30},
            {.station = 60, .holeInches = 0.625f, .flow = 5, .furrowLength = 400, .spacing = 30}});
  // What a longer earlier design left after the last point counts for nothing.
  d.ds.HoleDiaInches[4] = 0.625f;
  d.ds.PointFurrowSpacing[4] = 30;
  d.Print();

  // A run of one furrow repeats its station.
  EXPECT_EQ(d.LineOf("0 - 30"), (Texts{"0 - 30", " 2", "1/2"}));
  EXPECT_EQ(d.LineOf("60 - 60"), (Texts{"60 - 60", " 1", "5/8"}));
  EXPECT_NEAR(d.YOf("0 - 30"), 2.5, kNear);
  EXPECT_NEAR(d.YOf("60 - 60"), 2.7, kNear);
  EXPECT_EQ(d.printer->FindText("0 - 30")->size, 12);

  // The spacing table 0.4 below the last hole row, its headings and rows
  // 0.3 apart.
  EXPECT_NEAR(d.YOf("Hole Spacing Summary"), 3.1, 1e-9);
  EXPECT_EQ(d.printer->FindText("Hole Spacing Summary")->size, 14);
  EXPECT_EQ(d.LineOf("Hole Spacing"), (Texts{"Stations", "Hole Spacing"}));
  EXPECT_NEAR(d.YOf("Hole Spacing"), 3.4, 1e-9);
  EXPECT_EQ(d.LineOf("0 - 60"), (Texts{"0 - 60", " 30"}));
  EXPECT_NEAR(d.YOf("0 - 60"), 3.7, 1e-9);

  // The work tables hold the spacing runs afterwards.
  EXPECT_EQ(d.ds.HoleSummaryText[3], "0 - 60");
  EXPECT_EQ(d.ds.HoleSummaryCount[2], 2);
  EXPECT_EQ(d.printer->Count(Kind::EndDoc), 1);
  EXPECT_EQ(d.printer->Pages(1), 1);
}

TEST(HoleSummary, TitleBlockUniformityAndAcres) {
  HoleDesign d;
  d.Points(test::WateredRun(2), kPlannedDesign);
  d.ds.FilePath = "/designs/FIELD.PFD";
  d.f.txtInfo[kNameField].SetText("Smith");
  d.f.txtInfo[kDateField].SetText("05-24-1998");
  d.f.txtInfo[kGpmField].SetText("340");
  d.f.txtInfo[kLocationField].SetText("Home");
  d.ds.DistUniformity = 85;
  d.ds.TotalAcres = 12.34f;
  d.Print();
  EXPECT_EQ(d.TextsOf(1), (Texts{"Page 1",
                                 "RERIVOZOV",
                                 " RIDARAZ Version 1.1.1",
                                 "Verodizoz",
                                 "Planned Design using Layflat Pipe",
                                 "Saved as /designs/FIELD.PFD",
                                 "Name: Smith",
                                 "Date: 05-24-1998",
                                 "GPM: 340",
                                 "Location: Home",
                                 "Distribution Uniformity: 85.",
                                 "Acres: 12.3",
                                 "Hole Summary",
                                 "Stations",
                                 "Number of Holes",
                                 "Hole Diameter",
                                 "0 - 30",
                                 " 2",
                                 "1/2",
                                 "Hole Spacing Summary",
                                 "Stations",
                                 "Hole Spacing",
                                 "0 - 30",
                                 " 30"}));
  const auto* uniformity = d.printer->FindText("Distribution Uniformity: 85.");
  EXPECT_NEAR(uniformity->x, 0.5, kNear);
  EXPECT_NEAR(uniformity->y, 1.6, kNear);
  EXPECT_EQ(uniformity->size, 10);
  EXPECT_NEAR(d.printer->FindText("Acres: 12.3")->x, 3.5, kNear);
  EXPECT_NEAR(d.printer->FindText("Saved as /designs/FIELD.PFD")->y, 1.0, kNear);
}

TEST(HoleSummary, GateOpeningsOnRigidPipeAndSizesOutsideTheSeries) {
  struct Case {
    const char* gate;
    const char* dimension;
    float hole;
    const char* shown;
  };
  const Case cases[] = {
      {"R", "2", 0.5f, ".098"},    // area over the gate's height
      {"C", "1.2", 0.5f, ".276"},  // the opening of a 1.2 in. circular gate
      {"C", "0", 0.5f, ""},        // no gate size: nothing to show
      {"R", "2", 0.51f, ""},       // not a size of the series
  };
  for (const Case& c : cases) {
    HoleDesign d;
    d.Points(test::WateredRun(2, c.hole));
    d.ds.PipeType = "R";
    d.f.txtDefault[kHoleTypeBox].SetText(c.gate);
    d.f.txtDefault[kGateSizeBox].SetText(c.dimension);
    d.Print();
    Texts expected = {"0 - 30", " 2"};
    if (*c.shown) expected.push_back(c.shown);
    EXPECT_EQ(d.LineOf("0 - 30"), expected) << c.gate << c.dimension;
  }
}

TEST(HoleSummary, DryPointsEndARunButDoNotStartOne) {
  HoleDesign d;
  std::vector<HandMadePoint> points = test::WateredRun(4);
  points[2].holeInches = 0;
  points[2].flow = 0;
  points[3].spacing = 2.5f;
  d.Points(points);
  d.Print();
  // The dry third point ends the first run; the run after it has one furrow.
  EXPECT_EQ(d.LineOf("0 - 30"), (Texts{"0 - 30", " 2", "1/2"}));
  EXPECT_EQ(d.LineOf("90 - 90"), (Texts{"90 - 90", " 1", "1/2"}));
  // Spacings print in their shortest form.
  std::vector<std::string> texts = d.TextsOf();
  EXPECT_EQ(texts.back(), " 2.5");
}

TEST(HoleSummary, ALongSummaryContinuesOnANewPageUnderItsTitleBlock) {
  HoleDesign d;
  // Sizes alternate, so every furrow is a run of its own.
  std::vector<HandMadePoint> points = test::WateredRun(60);
  for (size_t i = 1; i < points.size(); i += 2)
    points[i].holeInches = 0.625f;
  d.Points(points);
  d.ds.DistUniformity = 90;
  d.Print(3);

  // Rows from 2.5 to 10.5, 0.2 apart, fit the first page.
  EXPECT_NEAR(d.YOf("1200 - 1200", 1), 10.5, 1e-6);
  ASSERT_NE(d.printer->FindText("1230 - 1230", 1, 2), nullptr);
  EXPECT_NEAR(d.YOf("1230 - 1230", 2), 2.5, 1e-6);
  for (const char* text : {"Page 2", "RERIVOZOV", "Verodizoz", "Distribution Uniformity: 90.",
                           "Hole Summary", "Number of Holes", "Hole Diameter"}) {
    EXPECT_NE(d.printer->FindText(text, 1, 2), nullptr) << text;
  }
  // The spacing table follows on the second page, and the copies are alike.
  EXPECT_NEAR(d.YOf("1770 - 1770", 2), 2.5 + 18 * 0.2, 1e-6);
  EXPECT_NE(d.printer->FindText("Hole Spacing Summary", 1, 2), nullptr);
  EXPECT_EQ(d.printer->Count(Kind::EndDoc), 3);
  EXPECT_EQ(d.TextsOf(1), d.TextsOf(3));
  EXPECT_NE(d.printer->FindText("Page 1", 3), nullptr);
}

TEST(HoleSummary, ASpacingTableWithNoRoomLeftStartsOnTheNextPage) {
  HoleDesign d;
  // 40 runs end at 10.3; the spacing table's first row would start below 10.5.
  std::vector<HandMadePoint> points = test::WateredRun(40);
  for (size_t i = 1; i < points.size(); i += 2)
    points[i].holeInches = 0.625f;
  d.Points(points);
  d.Print();
  EXPECT_NEAR(d.YOf("1170 - 1170", 1), 10.3, 1e-6);
  EXPECT_EQ(d.printer->FindText("Hole Spacing Summary", 1, 1), nullptr);
  EXPECT_NEAR(d.YOf("Hole Spacing Summary", 2), 2.0, 1e-9);
  EXPECT_NEAR(d.YOf("0 - 1170", 2), 2.6, 1e-9);
  EXPECT_EQ(d.printer->FindText("Hole Summary", 1, 2), nullptr);
}

}  // namespace
}  // namespace rz
