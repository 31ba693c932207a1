#include "reports/DesignReports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ReportWindow.h"
#include "engine/Numbers.h"
#include "fixtures/SmallDesign.h"
#include "reports/PrintCommands.h"
#include "results/ResultsView.h"

namespace rz {
namespace {

using test::HandMadePoint;
using test::RecordingPrinter;
using test::ReportWindow;
using Kind = RecordingPrinter::Call::Kind;
using Texts = std::vector<std::string>;

constexpr double kNear = 1e-9;

// Where the body's thirteen vertical rules stand.
constexpr double kRuleXs[] = {0.1,  0.87, 1.47, 2.07, 2.77, 3.27, 3.87,
                              4.57, 5.22, 5.92, 6.37, 7.02, 7.9};

using Lines = std::vector<RecordingPrinter::Call>;

// The rules across the page (x from 0.1 to 7.9) at y, however often drawn.
Lines RulesAcrossAt(const Lines& lines, double y) {
  Lines found;
  for (const auto& line : lines) {
    if (std::abs(line.y - y) < 1e-6 && std::abs(line.y2 - y) < 1e-6 &&
        std::abs(line.x - 0.1) < kNear && std::abs(line.x2 - 7.9) < kNear) {
      found.push_back(line);
    }
  }
  return found;
}

// The lowest rule across the page: the one under the table.
RecordingPrinter::Call BottomRule(const Lines& lines) {
  RecordingPrinter::Call bottom;
  bottom.y = -1;
  for (const auto& line : lines) {
    if (line.y == line.y2 && line.y > bottom.y) bottom = line;
  }
  return bottom;
}

// A page's vertical rules: each of the thirteen drawn once, from the body's
// top to the rule under the page's last row, in the given width.
void ExpectVerticalRules(const Lines& lines, double top, double bottom, int width) {
  Lines vertical;
  for (const auto& line : lines)
    if (line.x == line.x2) vertical.push_back(line);
  ASSERT_EQ(vertical.size(), std::size(kRuleXs));
  for (double x : kRuleXs) {
    int drawn = 0;
    for (const auto& line : vertical) {
      if (std::abs(line.x - x) > kNear) continue;
      ++drawn;
      EXPECT_NEAR(line.y, top, 1e-6) << x;
      EXPECT_NEAR(line.y2, bottom, 1e-6) << x;
      EXPECT_EQ(line.width, width) << x;
    }
    EXPECT_EQ(drawn, 1) << x;
  }
}

// A dual-slope design on rigid pipe with every information field filled.
struct FilledDesign : ReportWindow {
  FilledDesign() {
    Survey({{"0", "1/2"}, {"60", "1/2"}});
    Points({{.station = 0, .holeInches = 0.5f, .flow = 4, .furrowLength = 500, .holes = 2},
            {.station = 30, .holeInches = 0.5f, .flow = 12.5f, .furrowLength = 500, .holes = 2},
            {.station = 60, .holeInches = 0.5f, .flow = 6, .furrowLength = 500, .holes = 2}},
           kDualSlope);
    ds.PipeType = "R";
    ds.FilePath = "/designs/FIELD.DSD";
    f.txtInfo[kNameField].SetText("Smith Farms");
    f.txtInfo[kDateField].SetText("05-24-1998");
    f.txtInfo[kGpmField].SetText("340");
    f.txtInfo[kTargetHeadField].SetText("2");
    f.txtInfo[kLocationField].SetText("Home place");
    f.txtInfo[kReadingModeField].SetText("R");
    ds.MaxHead = 2.5f;
    ds.MaxHeadStation = 120;
    ds.MinHead = 0.75f;
    ds.MinHeadStation = 30;
    ds.MaxFurrowFlow = 12.5f;
    ds.MinFurrowFlow = 4;
    ds.DistUniformity = 87.5f;
    ds.TotalAcres = 12.34f;
    f.mnuDesignDualSlope.Checked = true;
    f.lblCrownSlope.Caption = "Crown Slope = .50 ft. /100 ft. from Station  0 to 30";
  }
};

TEST(PageLayout, FirstPageTitleBlockInformationBlockAndHeadingBand) {
  FilledDesign d;
  d.AnswerPrint();
  mnuPrintSummary_Click(d.f);

  struct Expected {
    const char* text;
    double x;  // < 0: centred
    double y;
    double size;
  };
  const Expected expected[] = {
      {"Page 1", 6.5, 0.2, 10},
      {"RERIVOZOV", -1, 0.2, 14},
      {" RIDARAZ Version 1.1.1", -1, 0.4, 14},
      {"Verodizoz", -1, 0.6, 12},
      {"Dual Slope Design using Rigid Pipe", -1, 0.8, 12},
      {"Saved as /designs/FIELD.DSD", 0.5, 1.1, 10},
      {"Name: Smith Farms", 0.5, 1.4, 10},
      {"Rod Reading", 4.55, 3.1, 10},
      {"Mil", 6.05, 3.3, 10},
      {"Date:05-24-1998", 4.0, 1.4, 10},
      {"GPM: 340", 0.5, 1.6, 10},
      {"Designed using Rod Readings", 4.0, 1.6, 10},
      {"Target Head: 2", 0.5, 1.8, 10},
      {"Location: Home place", 4.0, 1.8, 10},
      {"Maximum Head: 2.50", 0.5, 2.0, 10},
      {"Maximum Head Station:  120", 4.0, 2.0, 10},
      {"Minimum Head: .75", 0.5, 2.2, 10},
      {"Minimum Head Station: 30", 4.0, 2.2, 10},
      {"Maximum Furrow Flow (GPM): 12.50", 0.5, 2.4, 10},
      {"Minimum Furrow Flow(GPM): 4.00", 4.0, 2.4, 10},
      {"Distribution Efficiency =  87.5", 0.5, 2.6, 10},
      {"Acres = 12.3", 4.0, 2.6, 10},
      {"Crown Slope = .50 ft. /100 ft. from Station  0 to 30", 0.5, 2.8, 10},
  };
  const RecordingPrinter::Call* previous = nullptr;
  for (const Expected& e : expected) {
    const RecordingPrinter::Call* call = d.printer->FindText(e.text);
    ASSERT_NE(call, nullptr) << e.text;
    double width = e.x >= 0 ? 0 : call->text.size() * 0.5 * e.size / 72;
    EXPECT_NEAR(call->x, e.x >= 0 ? e.x : 4 - width / 2, kNear) << e.text;
    EXPECT_NEAR(call->y, e.y, kNear) << e.text;
    EXPECT_EQ(call->size, e.size) << e.text;
    // Title block, headings, then the information block, in this order.
    if (previous) {
      EXPECT_LT(previous, call) << e.text;
    }
    previous = call;
  }

  // The band: two heavy rules across the page at 3 and 3.5; the body's rules
  // below it are heavy too on the first page.
  const Lines lines = d.printer->Lines();
  for (double y : {3.0, 3.5}) {
    const Lines band = RulesAcrossAt(lines, y);
    ASSERT_EQ(band.size(), 1u) << y;
    EXPECT_EQ(band[0].width, 3) << y;
  }
  ExpectVerticalRules(lines, 3.5, BottomRule(lines).y, 3);
}

TEST(PageLayout, EmptyFieldsUnknownReadingModeAndNoDesignKind) {
  ReportWindow d;
  d.Survey({{"0", "1/2"}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 4, .furrowLength = 500}}, kNoDesign);
  for (TextBox& box : d.f.txtInfo)
    box.SetText("");
  d.f.txtInfo[kReadingModeField].SetText("X");
  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);

  EXPECT_NE(d.printer->FindText("Name: "), nullptr);
  EXPECT_NE(d.printer->FindText("GPM: "), nullptr);
  EXPECT_NE(d.printer->FindText("Date:"), nullptr);
  EXPECT_NE(d.printer->FindText("Elevation"), nullptr);
  // Nothing where the design title, the reading mode and the crown slope go.
  for (const auto& call : d.printer->Texts()) {
    EXPECT_FALSE(call.y > 0.79 && call.y < 0.81) << call.text;
    EXPECT_FALSE(call.x > 3.99 && call.x < 4.01 && call.y > 1.59 && call.y < 1.61) << call.text;
    EXPECT_FALSE(call.y > 2.79 && call.y < 2.81) << call.text;
  }
}

TEST(DesignReports, RowFormatsOfBothReportsAndTheAccumulatedFlow) {
  ReportWindow d;
  d.Survey({{"0", "1/2"}, {"60", "1/2"}});
  d.Points({{.station = 0,
             .holeInches = 0.5f,
             .flow = 2.5f,
             .furrowLength = 400,
             .head = 2.5f,
             .elev = 99.5f,
             .targetFlow = 5,
             .pipeDia = 7.5f,
             .holes = 2,
             .mil = "7"},
            {.station = 30, .holeInches = 0.5f, .flow = 12.25f, .furrowLength = 400, .holes = 2},
            {.station = 60, .holeInches = 0.5f, .flow = 100.5f, .furrowLength = 400, .holes = 2}});

  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);
  // Holes per furrow with two decimals, the flow ratio as the grid shows it,
  // and the flow summed along the pipe.
  EXPECT_EQ(d.LineOf("0"), (Texts{"0", "1/2", "1", "2.50", "2.50", ".50", "400", "99.50", "2.00",
                                  "7", "7.5", "3"}));
  EXPECT_EQ(d.LineOf("30"), (Texts{"30", "1/2", "2", "12.25", "1.00", "1.00", "400", "100.00",
                                   "2.00", "10", "10", "15"}));
  EXPECT_EQ(d.LineOf("60"), (Texts{"60", "1/2", "3", "100.50", "1.00", "1.00", "400", "100.00",
                                   "2.00", "10", "10", "115"}));

  d.f.cmdDesignToggle.Caption = "Summary";
  d.AnswerPrint();
  mnuPrintSummary_Click(d.f);
  // Holes per furrow as a whole number; the last row carries the pipe's total.
  EXPECT_EQ(d.LineOf("0", 2),
            (Texts{"0", "1/2", "1", "2.50", "2.50", ".50", "400", "99.50", "2", "7", "7.5", "3"}));
  EXPECT_EQ(d.LineOf("60", 2).back(), "115");
}

TEST(DesignReports, SummaryRowWithoutFlowLeavesTheAccumulatedCellEmpty) {
  ReportWindow d;
  d.f.cmdDesignToggle.Caption = "Summary";
  d.Survey({{"0", ""}, {"100", "1/2"}, {"130", "1/2"}});
  d.Points({{.station = 0},
            {.station = 100, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 130, .holeInches = 0.5f, .flow = 7, .furrowLength = 400}});
  d.AnswerPrint();
  mnuPrintSummary_Click(d.f);
  Texts first = d.LineOf("0");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), "10");  // the mil: no accumulated flow after it
  EXPECT_EQ(d.LineOf("130").back(), "12");
}

TEST(DesignReports, CompleteReportPrintsARowPerPointAndALastDryPointAddsTheTotal) {
  ReportWindow d;
  d.Survey({{"0", "1/2"}, {"90", ""}});
  d.Points({{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
            {.station = 30, .holeInches = 0.5f, .flow = 7, .furrowLength = 400},
            {.station = 90, .head = 0.5f}});
  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);
  // The table has two rows; the third point's row holds what the fill left
  // there (its station, head, elevation, mil and pipe) and the pipe's total.
  EXPECT_EQ(d.LineOf("90"), (Texts{"90", ".50", "100.00", "10", "10", "12"}));
  // Rows 3.55 apart by one line each, ruled down to below the last row.
  std::vector<RecordingPrinter::Call> texts = d.printer->Texts();
  const double lineHeight = 1.15 * 10 / 72 / (10.5 / 11);
  EXPECT_NEAR(d.printer->FindText("90")->y, 3.55 + 2 * lineHeight, 1e-6);
  const Lines lines = d.printer->Lines();
  const auto bottom = BottomRule(lines);
  EXPECT_NEAR(bottom.y, 3.55 + 3 * lineHeight, 1e-6);
  EXPECT_NEAR(bottom.x, 0.1, kNear);
  EXPECT_NEAR(bottom.x2, 7.9, kNear);
  // The thirteen rules reach the same depth from the body top 3.45.
  ExpectVerticalRules(lines, 3.45, bottom.y, 3);
  EXPECT_EQ(d.printer->Count(Kind::EndDoc), 1);
  EXPECT_EQ(d.printer->DrawWidth(), 1);
}

// The printed rows of the body of a one-page report, each its texts left to
// right.
std::vector<Texts> BodyRows(const ReportWindow& d) {
  std::vector<RecordingPrinter::Call> texts = d.printer->Texts(1, 1);
  std::erase_if(texts, [](const RecordingPrinter::Call& call) { return call.y < 3.55 - 1e-9; });
  std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
    return a.y < b.y - 1e-9 || (a.y < b.y + 1e-9 && a.x < b.x);
  });
  std::vector<Texts> rows;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i == 0 || texts[i].y > texts[i - 1].y + 1e-9) rows.emplace_back();
    rows.back().push_back(texts[i].text);
  }
  return rows;
}

TEST(DesignReports, CompleteReportSumsTheFlowUpToThePointEachRowShows) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> survey;
    std::vector<HandMadePoint> points;
    // Each printed row: its station and its accumulated flow.
    std::vector<std::pair<std::string, std::string>> rows;
  };
  const HandMadePoint dry60{.station = 60}, dry150{.station = 150};
  const Case cases[] = {
      {"every point listed",
       {{"0", "1/2"}, {"60", "1/2"}},
       {{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
        {.station = 30, .holeInches = 0.5f, .flow = 7, .furrowLength = 400},
        {.station = 60, .holeInches = 0.5f, .flow = 9, .furrowLength = 400}},
       {{"0", "5"}, {"30", "12"}, {"60", "21"}}},
      // The point at 90 is not listed (the next survey station is not passed
      // yet), and its hole without a furrow still lets 2 GPM out.
      {"a dry stretch between watered runs",
       {{"0", "1/2"}, {"60", ""}, {"120", "1/2"}, {"150", "1/2"}},
       {{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
        {.station = 30, .holeInches = 0.5f, .flow = 7, .furrowLength = 400},
        dry60,
        {.station = 90, .holeInches = 0.5f, .flow = 2},
        {.station = 120, .holeInches = 0.5f, .flow = 9, .furrowLength = 400},
        {.station = 150, .holeInches = 0.5f, .flow = 11, .furrowLength = 400}},
       {{"0", "5"}, {"30", "12"}, {"60", "12"}, {"120", "23"}, {"150", "34"}}},
      // The last point has no hole: its row is the one the fill leaves after
      // the last listed row, and no row holds only the total.
      {"a dry end after a dry stretch",
       {{"0", "1/2"}, {"60", ""}, {"150", ""}},
       {{.station = 0, .holeInches = 0.5f, .flow = 5, .furrowLength = 400},
        {.station = 30, .holeInches = 0.5f, .flow = 7, .furrowLength = 400},
        dry60,
        {.station = 90},
        {.station = 120},
        dry150},
       {{"0", "5"}, {"30", "12"}, {"60", "12"}, {"150", "12"}}},
  };
  for (const Case& c : cases) {
    ReportWindow d;
    d.Survey(c.survey);
    d.Points(c.points);
    d.AnswerPrint();
    mnuPrintComplete_Click(d.f);
    const std::vector<Texts> printed = BodyRows(d);
    ASSERT_EQ(printed.size(), c.rows.size()) << c.what;
    for (size_t r = 0; r < printed.size(); ++r) {
      EXPECT_EQ(printed[r].front(), c.rows[r].first) << c.what << ", row " << r + 1;
      EXPECT_EQ(printed[r].back(), c.rows[r].second) << c.what << ", row " << r + 1;
    }
  }
}

// Every results row up to the last with a station.
std::vector<std::vector<std::string>> TableOf(const ReportWindow& d) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= d.ResultsRows(); ++r)
    rows.push_back(d.ResultsRow(r));
  return rows;
}

TEST(DesignReports, EachReportLeavesItsTableUnderTheCaptionOnScreen) {
  ReportWindow complete, summary;
  ASSERT_TRUE(test::ShowSmallDesign(complete));
  ASSERT_TRUE(test::ShowSmallDesign(summary));
  cmdDesignToggle_Click(summary.f);
  ASSERT_EQ(summary.f.cmdDesignToggle.Caption.get(), "Summary");
  const auto completeTable = TableOf(complete);
  const auto summaryTable = TableOf(summary);
  ASSERT_NE(completeTable, summaryTable);

  // The summary printed while the complete table is shown: the grid keeps the
  // summary table, the button still names the complete one.
  complete.AnswerPrint();
  mnuPrintSummary_Click(complete.f);
  EXPECT_EQ(complete.f.cmdDesignToggle.Caption.get(), "Complete Design");
  EXPECT_EQ(TableOf(complete), summaryTable);
  EXPECT_TRUE(complete.f.Grid2.Visible);
  EXPECT_EQ(complete.printer->Count(Kind::EndDoc), 1);

  // And the other way round.
  summary.AnswerPrint();
  mnuPrintComplete_Click(summary.f);
  EXPECT_EQ(summary.f.cmdDesignToggle.Caption.get(), "Summary");
  EXPECT_EQ(TableOf(summary), completeTable);
  EXPECT_TRUE(summary.f.Grid2.Visible);
  EXPECT_EQ(summary.printer->Count(Kind::EndDoc), 1);
}

TEST(DesignReports, TwoCopiesAreTwoDocumentsEachFromPageOne) {
  ReportWindow d;
  ASSERT_TRUE(test::ShowSmallDesign(d));
  d.AnswerPrint(2);
  mnuPrintComplete_Click(d.f);
  EXPECT_EQ(d.printer->Count(Kind::EndDoc), 2);
  EXPECT_NE(d.printer->FindText("Page 1", 1), nullptr);
  EXPECT_NE(d.printer->FindText("Page 1", 2), nullptr);
  // The copies are alike, and the output is finished once, after both.
  EXPECT_EQ(d.TextsOf(1), d.TextsOf(2));
  EXPECT_EQ(d.printer->calls.back().kind, Kind::Finish);
  EXPECT_EQ(d.printer->Count(Kind::Finish), 1);
  EXPECT_TRUE(d.platform.messages.empty());
}

TEST(DesignReports, ALongTableRepeatsTheTitleBlockAndBandOnTheNextPage) {
  ReportWindow d;
  d.Survey({{"0", "1/2"}, {"1770", "1/2"}});
  d.Points(test::WateredRun(60));
  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);

  const double lineHeight = 1.15 * 10 / 72 / (10.5 / 11);
  // Page 1 takes rows until one ends at or below 10.5.
  const int firstPageRows = static_cast<int>((10.5 - 3.55) / lineHeight) + 1;
  ASSERT_EQ(d.printer->Pages(1), 2);
  const auto* lastOnPage1 = d.printer->FindText(std::to_string(30 * (firstPageRows - 1)), 1, 1);
  ASSERT_NE(lastOnPage1, nullptr);
  EXPECT_EQ(d.printer->FindText(std::to_string(30 * firstPageRows), 1, 1), nullptr);

  // Page 1 ends with a rule under its last row, its column rules reaching it.
  const Lines page1Lines = d.printer->Lines(1, 1);
  const auto page1Bottom = BottomRule(page1Lines);
  EXPECT_NEAR(page1Bottom.y, lastOnPage1->y + lineHeight, 1e-6);
  EXPECT_EQ(RulesAcrossAt(page1Lines, page1Bottom.y).size(), 1u);
  EXPECT_EQ(page1Bottom.width, 3);
  ExpectVerticalRules(page1Lines, 3.45, page1Bottom.y, 3);

  // Page 2: the page number in the body's 10 points, the title block, no
  // information block, the band at 1.7 and lighter rules from 2.2.
  const auto* page = d.printer->FindText("Page 2", 1, 2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->size, 10);
  EXPECT_NEAR(page->x, 6.5, kNear);
  EXPECT_NEAR(page->y, 0.2, kNear);
  for (const char* text : {"RERIVOZOV", " RIDARAZ Version 1.1.1", "Verodizoz",
                           "Planned Design using Layflat Pipe", "Name: ", "Station", "GPM"}) {
    EXPECT_NE(d.printer->FindText(text, 1, 2), nullptr) << text;
  }
  EXPECT_EQ(d.printer->FindText("GPM: ", 1, 2), nullptr);
  const Lines page2Lines = d.printer->Lines(1, 2);
  for (double y : {1.7, 2.2}) {
    const Lines band = RulesAcrossAt(page2Lines, y);
    ASSERT_EQ(band.size(), 1u) << y;
    EXPECT_EQ(band[0].width, 3) << y;
  }
  ExpectVerticalRules(page2Lines, 2.2, BottomRule(page2Lines).y, 2);
  const auto* firstOnPage2 = d.printer->FindText(std::to_string(30 * firstPageRows), 1, 2);
  ASSERT_NE(firstOnPage2, nullptr);
  EXPECT_NEAR(firstOnPage2->y, 2.2 + lineHeight - 0.05, 1e-6);
  EXPECT_NE(d.printer->FindText("1770", 1, 2), nullptr);
}

// The print dialog's page range: the pages outside it are composed (page
// numbers run on) but nothing of them reaches the printer.
TEST(PrintCommands, OnlyThePagesOfTheRangeChosenArePrinted) {
  struct Case {
    int first, last;
    std::vector<int> pages;  // the pages printed of each copy
  };
  const Case cases[] = {{0, 0, {1, 2, 3}}, {2, 2, {2}}, {2, 0, {2, 3}}, {0, 1, {1}}, {4, 9, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    ReportWindow d;
    d.Survey({{"0", "1/2"}, {"3570", "1/2"}});
    d.Points(test::WateredRun(120));
    d.printer->SetPageRange(c.first, c.last);
    d.AnswerPrint(2);
    mnuPrintComplete_Click(d.f);
    EXPECT_TRUE(d.platform.messages.empty());
    for (int copy = 1; copy <= 2; ++copy) {
      std::vector<int> printed;
      for (const auto& text : d.printer->Texts(copy)) {
        if (text.text.starts_with("Page ")) printed.push_back(std::stoi(text.text.substr(5)));
      }
      if (c.pages.empty()) {
        EXPECT_TRUE(printed.empty());
        continue;
      }
      EXPECT_EQ(printed, c.pages);
      // Each page printed is whole: its header and rules.
      for (int page : c.pages) {
        EXPECT_NE(d.printer->FindText("RERIVOZOV", copy, page), nullptr) << page;
        EXPECT_EQ(BottomRule(d.printer->Lines(copy, page)).width > 0, true) << page;
      }
    }
    // The printer turns a page only between two pages of the range.
    const int turns = c.pages.empty() ? 0 : 2 * (static_cast<int>(c.pages.size()) - 1);
    EXPECT_EQ(d.printer->Count(Kind::NewPage), turns);
    EXPECT_EQ(d.printer->Count(Kind::EndDoc), c.pages.empty() ? 0 : 2);
    EXPECT_EQ(d.printer->Count(Kind::Finish), 1);
  }
}

TEST(PrintCommands, EachOutputIsTitledWithItsReportAndTheDesignsName) {
  FilledDesign d;
  const std::pair<ReportKind, const char*> titles[] = {
      {ReportKind::Summary, "Summary Report - Smith Farms"},
      {ReportKind::Complete, "Complete Design Report - Smith Farms"},
      {ReportKind::Holes, "Hole Summary - Smith Farms"},
      {ReportKind::Profile, "Profile Plot - Smith Farms"},
  };
  for (const auto& [kind, title] : titles) {
    RecordingPrinter printer;
    ASSERT_FALSE(PrintReport(d.f, kind, printer));
    EXPECT_EQ(printer.Title(), title);
  }
  d.f.txtInfo[0].SetText("");
  EXPECT_EQ(ReportTitle(d.f, ReportKind::Complete), "Complete Design Report");
  RecordingPrinter printer;
  ASSERT_FALSE(PrintReport(d.f, ReportKind::Profile, printer));
  EXPECT_EQ(printer.Title(), "Profile Plot");
}

// File > Print Preview: each report in the preview window, titled; printed
// from there as its print command prints it.
TEST(PrintCommands, PreviewShowsTheReportAndPrintsItFromThePreviewAsThePrintCommandDoes) {
  struct Case {
    void (*preview)(frmMain&);
    void (*print)(frmMain&);
    const char* title;
  };
  const Case cases[] = {
      {mnuPreviewSummary_Click, mnuPrintSummary_Click, "Summary Report - Smith Farms"},
      {mnuPreviewComplete_Click, mnuPrintComplete_Click, "Complete Design Report - Smith Farms"},
      {mnuPreviewHoles_Click, mnuPrtHoleSummary_Click, "Hole Summary - Smith Farms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    FilledDesign d;
    RecordingPrinter preview, printout;
    d.platform.onPrintPreview = [&](const PrintPreviewRequest& request) {
      EXPECT_TRUE(request.compose(preview, 1));
      EXPECT_TRUE(request.compose(printout, 2));
    };
    c.preview(d.f);
    EXPECT_EQ(d.platform.previewTitles, std::vector<std::string>{c.title});
    EXPECT_EQ(d.platform.printDialogs, 0);
    EXPECT_TRUE(d.platform.messages.empty());

    // The same pages the print command prints, one document per copy.
    d.AnswerPrint();
    c.print(d.f);
    Texts printed;
    for (const auto& call : d.printer->Texts(1))
      printed.push_back(call.text);
    Texts previewed;
    for (const auto& call : preview.Texts(1))
      previewed.push_back(call.text);
    EXPECT_EQ(previewed, printed);
    EXPECT_EQ(preview.Count(Kind::EndDoc), 1);
    EXPECT_EQ(printout.Count(Kind::EndDoc), 2);
    EXPECT_EQ(preview.Title(), c.title);
  }
}

TEST(PrintCommands, PreviewErrorsShowTheirNumber) {
  FilledDesign d;
  d.platform.onPrintPreview = [&](const PrintPreviewRequest& request) {
    RecordingPrinter failing;
    failing.onCall = [](const RecordingPrinter::Call&) {
      throw PrinterFailure(482, "the printer is out of paper");
    };
    EXPECT_FALSE(request.compose(failing, 1));
    request.failed(75);
  };
  mnuPreviewComplete_Click(d.f);
  EXPECT_EQ(d.platform.MessageTexts(), (Texts{"482 print Error", "75 print Error"}));
}

TEST(PrintCommands, CancelEndsQuietlyAndErrorsShowTheirNumber) {
  ReportWindow d;
  ASSERT_TRUE(test::ShowSmallDesign(d));
  // Cancel: nothing printed, nothing said.
  mnuPrintSummary_Click(d.f);
  EXPECT_EQ(d.platform.printDialogs, 1);
  EXPECT_TRUE(d.printer->calls.empty());
  EXPECT_TRUE(d.platform.messages.empty());

  // No printer to be had.
  PrintDialogAnswer failed;
  failed.outcome = PrintDialogAnswer::Outcome::Failed;
  failed.errorNumber = 482;
  d.platform.printDialogAnswers.push_back(failed);
  mnuPrtHoleSummary_Click(d.f);
  ASSERT_EQ(d.platform.messages.size(), 1u);
  EXPECT_EQ(d.platform.messages[0].text, "482 print Error");
  EXPECT_EQ(d.platform.messages[0].title, "RIDARAZ");
  EXPECT_TRUE(d.printer->calls.empty());

  // The output file cannot be written when the copies are done.
  d.printer->finishFailure = 75;
  d.AnswerPrint();
  mnuPrintComplete_Click(d.f);
  EXPECT_EQ(d.platform.MessageTexts().back(), "75 print Error");
}

// A report stopped by an error discards its unfinished document, prints no
// further copy and says what stopped it.
TEST(PrintCommands, AnErrorMidwayDiscardsTheDocumentAndPrintsNoMoreCopies) {
  struct Case {
    std::function<void()> fail;
    const char* message;
  };
  const Case cases[] = {
      {[] { throw PrinterFailure(482, "the printer is out of paper"); }, "482 print Error"},
      {[] { throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow); }, "6 print Error"},
  };
  for (const Case& c : cases) {
    ReportWindow d;
    d.Survey({{"0", "1/2"}, {"1770", "1/2"}});
    d.Points(test::WateredRun(60));
    d.printer->onCall = [&](const RecordingPrinter::Call& call) {
      if (call.kind == Kind::NewPage) c.fail();
    };
    d.AnswerPrint(3);
    mnuPrintComplete_Click(d.f);
    EXPECT_EQ(d.platform.MessageTexts(), (Texts{c.message}));
    EXPECT_EQ(d.printer->calls.back().kind, Kind::KillDoc);
    EXPECT_EQ(d.printer->Count(Kind::EndDoc), 0);
    EXPECT_EQ(d.printer->Count(Kind::Finish), 0);
    EXPECT_EQ(d.printer->FindText("Page 1", 2), nullptr);
  }
}

}  // namespace
}  // namespace rz
