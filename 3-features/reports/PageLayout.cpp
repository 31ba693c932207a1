#include "reports/PageLayout.h"

#include <string>

#include "engine/Numbers.h"
#include "form/ShownFieldText.h"
#include "form/frmMain.h"
#include "reports/FittedText.h"
#include "reports/Printer.h"

namespace rz {

namespace {

// Font sizes (points).
constexpr double kAgencySize = 14;
constexpr double kTitleSize = 12;
constexpr double kTextSize = 10;

// Line widths (device pixels): heavy rules for the band and the first page's
// body, lighter ones for the headings and the body on later pages.
constexpr int kHeavyRule = 3;
constexpr int kLightRule = 2;
constexpr int kFinalDrawWidth = 1;

// The rules and the band run across the page between these.
constexpr double kRuleLeft = 0.1;
constexpr double kRuleRight = 7.9;
// The heading band is half a unit deep; its two heading lines sit inside it.
constexpr double kBandDepth = 0.5;
constexpr double kUpperHeadingDrop = 0.1;
constexpr double kLowerHeadingDrop = 0.3;

// A row that ends at or below this starts a new page when more rows follow.
constexpr double kPageBottom = 10.5;
// On later pages the body's rules start at the foot of the band, and the first
// row sits a little less than a line below it.
constexpr double kLaterPageBodyTop = kLaterPageBandTop + kBandDepth;
constexpr double kLaterPageFirstRowRaise = 0.05;

constexpr double kPageNumberX = 6.5;
constexpr double kPageNumberY = 0.2;

constexpr const char* kAgency = "RERIVOZOV";
constexpr const char* kLongTitle = "Verodizoz";

struct Heading {
  const char* text;
  double x;
};

// The two heading lines of each body column, in column order; the mil column
// has no upper heading and the elevation column's upper heading depends on
// the reading mode.
struct ColumnHeadings {
  Heading upper;
  Heading lower;
};
constexpr ColumnHeadings kColumnHeadings[ReportBody::kCells] = {
    {{"Station", 0.2}, {"Feet", 0.3}},      {{"Hole Size", 0.9}, {"Inches", 0.95}},
    {{"Hole", 1.6}, {"Number", 1.5}},       {{"Furrow", 2.2}, {"Flow", 2.25}},
    {{"Head", 2.8}, {"Feet", 2.8}},         {{"Flow", 3.3}, {"Ratio", 3.3}},
    {{"Furrow", 4.0}, {"Length Ft.", 3.9}}, {{"Elevation", 4.6}, {"Feet", 4.75}},
    {{"Holes", 5.4}, {"Per Furrow", 5.25}}, {{nullptr, 0}, {"Mil", 6.05}},
    {{"Pipe Dia.", 6.4}, {"Inches", 6.45}}, {{"Accum.", 7.1}, {"GPM", 7.15}},
};
constexpr Heading kRodReadingHeading = {"Rod Reading", 4.55};

// Where each cell's text starts, and the thirteen vertical rules.
constexpr double kCellX[ReportBody::kCells] = {0.45, 0.95, 1.55, 2.4, 2.85, 3.35,
                                               3.95, 4.65, 5.3,  6.0, 6.45, 7.05};
constexpr double kRuleX[] = {0.1,  0.87, 1.47, 2.07, 2.77, 3.27, 3.87,
                             4.57, 5.22, 5.92, 6.37, 7.02, 7.9};

void PrintHeadings(frmMain& f, Printer& printer, double bandTop) {
  const bool rodReadings = f.txtInfo[kReadingModeField].Text() == "R";
  for (int col = 0; col < ReportBody::kCells; ++col) {
    Heading upper = kColumnHeadings[col].upper;
    if (col == kResultsElevationCol && rodReadings) upper = kRodReadingHeading;
    if (upper.text) PrintAt(printer, upper.x, bandTop + kUpperHeadingDrop, upper.text);
    const Heading& lower = kColumnHeadings[col].lower;
    PrintAt(printer, lower.x, bandTop + kLowerHeadingDrop, lower.text);
  }
}

std::string ReadingModeLine(const std::string& mode) {
  if (mode == "R") return "Designed using Rod Readings";
  if (mode == "E") return "Designed using Elevations";
  return "";
}

// The two columns of the information block; a text of the left one ends
// before the right one, a text of the right one before the page's edge.
constexpr double kInfoLeft = 0.5, kInfoRight = 4.0;

void PrintLeft(Printer& printer, double y, std::string_view text) {
  PrintFitted(printer, kInfoLeft, y, text, kInfoRight - kTextGap);
}

void PrintRight(Printer& printer, double y, std::string_view text) {
  PrintFitted(printer, kInfoRight, y, text, kRuleRight);
}

void PrintInformationBlock(frmMain& f, Printer& printer) {
  const DesignState& ds = f.ds;
  constexpr double kLeft = kInfoLeft, kRight = kInfoRight;
  PrintRight(printer, 1.4, "Date:" + ShownFieldText(f.txtInfo[kDateField]));
  PrintLeft(printer, 1.6, "GPM: " + ShownFieldText(f.txtInfo[kGpmField]));
  PrintAt(printer, kRight, 1.6, ReadingModeLine(f.txtInfo[kReadingModeField].Text()));
  PrintLeft(printer, 1.8, "Target Head: " + ShownFieldText(f.txtInfo[kTargetHeadField]));
  PrintRight(printer, 1.8, "Location: " + ShownFieldText(f.txtInfo[kLocationField]));
  PrintAt(printer, kLeft, 2.0, "Maximum Head: " + FormatPattern(ds.MaxHead, "##.00"));
  PrintAt(printer, kRight, 2.0,
          "Maximum Head Station: " + std::string(" ") + PlainIntegerText(ds.MaxHeadStation));
  PrintAt(printer, kLeft, 2.2, "Minimum Head: " + FormatPattern(ds.MinHead, "##.00"));
  PrintAt(printer, kRight, 2.2, "Minimum Head Station: " + PlainIntegerText(ds.MinHeadStation));
  PrintAt(printer, kLeft, 2.4,
          "Maximum Furrow Flow (GPM): " + FormatPattern(ds.MaxFurrowFlow, "##.00"));
  PrintAt(printer, kRight, 2.4,
          "Minimum Furrow Flow(GPM): " + FormatPattern(ds.MinFurrowFlow, "##.00"));
  PrintAt(printer, kLeft, 2.6,
          "Distribution Efficiency = " + std::string(" ") + ShortestText(ds.DistUniformity));
  PrintAt(printer, kRight, 2.6, "Acres = " + FormatPattern(ds.TotalAcres, "###0.0"));
  // The slope designs carry their crown slope line, as the results view shows it.
  if (f.mnuDesignConstSlope.Checked || f.mnuDesignDualSlope.Checked) {
    PrintFitted(printer, kLeft, 2.8, f.lblCrownSlope.Caption.get(), kRuleRight);
  }
}

}  // namespace

void SetPageScale(Printer& printer) {
  printer.Scale(0, 0, kPageUnitsAcross, kPageUnitsDown);
}

void PrintAt(Printer& printer, double x, double y, std::string_view text) {
  // A line with nothing to show prints nothing.
  if (text.empty()) return;
  printer.CurrentX = x;
  printer.CurrentY = y;
  printer.Print(text);
}

void PrintCentred(Printer& printer, double y, std::string_view text) {
  PrintAt(printer, kPageUnitsAcross / 2 - printer.TextWidth(text) / 2, y, text);
}

std::string VersionLine() {
  return " RIDARAZ Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision);
}

void PrintPageHeader(frmMain& f, Printer& printer, double bandTop) {
  // The page number comes first, in whatever size and units are in force: on
  // the first page before the scale is set, on later pages in the body's size.
  PrintAt(printer, kPageNumberX, kPageNumberY, "Page " + std::to_string(printer.Page()));
  printer.SetFontSize(kAgencySize);
  SetPageScale(printer);
  PrintCentred(printer, 0.2, kAgency);
  PrintCentred(printer, 0.4, VersionLine());
  printer.SetFontSize(kTitleSize);
  PrintCentred(printer, 0.6, kLongTitle);
  PrintCentred(printer, 0.8, DesignTitle(f.ds));
  printer.SetFontSize(kTextSize);
  PrintAt(printer, kInfoLeft, 1.1,
          PathShortened(printer, "Saved as ", f.ds.FilePath, kRuleRight - kInfoLeft));
  PrintLeft(printer, 1.4, "Name: " + ShownFieldText(f.txtInfo[kNameField]));

  printer.SetDrawWidth(kHeavyRule);
  printer.Line(kRuleLeft, bandTop, kRuleRight, bandTop);
  printer.Line(kRuleLeft, bandTop + kBandDepth, kRuleRight, bandTop + kBandDepth);
  printer.SetDrawWidth(kLightRule);
  PrintHeadings(f, printer, bandTop);
}

void PrintReportHeader(frmMain& f, Printer& printer) {
  PrintPageHeader(f, printer, kFirstPageBandTop);
  PrintInformationBlock(f, printer);
  printer.SetDrawWidth(kHeavyRule);
}

ReportBody::ReportBody(frmMain& f, Printer& printer, double bodyTop, double firstRowY)
    : f_(f), printer_(printer), top_(bodyTop), y_(firstRowY) {}

void ReportBody::PrintRow(const std::string (&cells)[kCells], bool moreRowsFollow) {
  // Each cell's text keeps to its column, left of the rule after it.
  for (int col = 0; col < kCells; ++col)
    PrintFitted(printer_, kCellX[col], y_, cells[col], kRuleX[col + 1] - kRuleClearance);
  const double lineHeight = printer_.LineHeight();
  y_ += lineHeight;
  if (y_ >= kPageBottom && moreRowsFollow) BreakPage(lineHeight);
}

// The vertical rules grow with the table, each from the body's top down to the
// last row; on paper only their final length shows, so each page's rules are
// drawn once, when the page's last row is known.
void ReportBody::DrawRules() {
  for (double x : kRuleX)
    printer_.Line(x, top_, x, y_);
}

void ReportBody::BreakPage(double lineHeight) {
  DrawRules();
  printer_.Line(kRuleLeft, y_, kRuleRight, y_);
  printer_.NewPage();
  PrintPageHeader(f_, printer_, kLaterPageBandTop);
  top_ = kLaterPageBodyTop;
  y_ = kLaterPageBodyTop + lineHeight - kLaterPageFirstRowRaise;
}

void ReportBody::EndTable() {
  DrawRules();
  printer_.Line(kRuleLeft, y_, kRuleRight, y_);
  printer_.SetDrawWidth(kFinalDrawWidth);
  printer_.EndDoc();
}

}  // namespace rz
