#include "reports/HoleSummaryReport.h"

#include <algorithm>
#include <string>

#include "engine/Numbers.h"
#include "form/ShownFieldText.h"
#include "form/frmMain.h"
#include "reports/FittedText.h"
#include "reports/PageLayout.h"
#include "reports/Printer.h"
#include "results/ResultCells.h"

namespace rz {

namespace {

// Font sizes (points).
constexpr double kAgencySize = 14;
constexpr double kTitleSize = 12;
constexpr double kTextSize = 10;
constexpr double kTableTitleSize = 14;
constexpr double kTableSize = 12;

// Columns of the two tables.
constexpr double kStationsX = 0.5;
constexpr double kSecondColumnX = 3.0;
constexpr double kHoleSizeX = 6.0;
constexpr double kTableTitleX = 3.0;
// The title block's second column; texts end before the page's right edge.
constexpr double kLeftX = 0.5;
constexpr double kRightX = 3.5;
constexpr double kRightEdge = 7.9;

// The hole table's heading, column headings and first row.
constexpr double kHoleTitleY = 2.0;
constexpr double kHoleHeadingsY = 2.3;
constexpr double kFirstHoleRowY = 2.5;
// Rows follow each other this far apart.
constexpr double kRowStep = 0.2;
// The spacing table starts a little below the hole table; its column headings
// and its first row each come this far below the line before.
constexpr double kGapBeforeSpacingTable = 0.2;
constexpr double kSpacingStep = 0.3;

// A line that would start below this goes on a new page (a little slack for
// the rounding of the sums of row steps).
constexpr double kPageBottom = 10.5 + 1e-9;

enum class Table { Holes, Spacing };

// The hole size a point's results name (the selected size for design kind 4),
// and none after the last point.
float HoleSizeOf(const DesignState& ds, int point) {
  return point <= ds.PointCount ? ShownHoleInches(ds, point) : 0.0f;
}

float SpacingOf(const DesignState& ds, int point) {
  return point <= ds.PointCount ? ds.PointFurrowSpacing[point] : 0.0f;
}

// Marks the runs of watered furrows over which `value` stays the same: at the
// last furrow of each run, HoleSummaryText gets its first and last stations
// and HoleSummaryCount its number of furrows. Points without flow do not end a
// run, but their value (no hole) differs from a watered furrow's before them.
template <class Value>
void MarkRuns(DesignState& ds, Value value) {
  int n = 0;
  for (int i = 1; i <= ds.PointCount; ++i) {
    if (!(ds.HoleFlow[i] > 0)) continue;
    ++n;
    if (value(ds, i) == value(ds, i + 1)) continue;
    ds.HoleSummaryCount[i] = static_cast<int16_t>(n);
    ds.HoleSummaryText[i] = FormatPattern(ds.PointStation[i + 1 - n], "####0") + " - " +
                            FormatPattern(ds.PointStation[i], "####0");
    n = 0;
  }
}

// A number as the printer writes one: a blank in the sign position.
std::string SignedText(const std::string& digits) {
  return digits.front() == '-' ? digits : " " + digits;
}

class HoleSummaryPrinter {
 public:
  HoleSummaryPrinter(frmMain& f, Printer& printer) : f_(f), ds_(f.ds), printer_(printer) {}

  void Print() {
    ds_.HoleSummaryCount.fill(0);
    ds_.HoleSummaryText.fill(std::string());
    SetPageScale(printer_);
    PrintTitleBlock();
    PrintHoleHeading();

    MarkRuns(ds_, HoleSizeOf);
    y_ = kFirstHoleRowY;
    for (int i = 1; i <= ds_.PointCount; ++i) {
      if (!IsRunEnd(i)) continue;
      ContinueOnNewPageIfFull(Table::Holes);
      PrintFitted(printer_, kStationsX, y_, ds_.HoleSummaryText[i], kSecondColumnX - kTextGap);
      PrintFitted(printer_, kSecondColumnX, y_,
                  SignedText(PlainIntegerText(ds_.HoleSummaryCount[i])), kHoleSizeX - kTextGap);
      PrintFitted(printer_, kHoleSizeX, y_, HoleSizeText(f_, i, kCircularOpeningShortPattern),
                  kRightEdge);
      y_ += kRowStep;
    }

    y_ += kGapBeforeSpacingTable;
    // The spacing table's heading moves to a new page with its first row.
    if (y_ + 2 * kSpacingStep > kPageBottom) {
      StartNewPage();
      y_ = kHoleTitleY;
    }
    PrintSpacingHeading();

    ds_.HoleSummaryText.fill(std::string());
    MarkRuns(ds_, SpacingOf);
    y_ += kSpacingStep;
    for (int i = 1; i <= ds_.PointCount; ++i) {
      if (!IsRunEnd(i)) continue;
      ContinueOnNewPageIfFull(Table::Spacing);
      PrintFitted(printer_, kStationsX, y_, ds_.HoleSummaryText[i], kSecondColumnX - kTextGap);
      PrintFitted(printer_, kSecondColumnX, y_, SignedText(ShortestText(ds_.PointFurrowSpacing[i])),
                  kRightEdge);
      y_ += kRowStep;
    }
    printer_.EndDoc();
  }

 private:
  void PrintLeft(double y, std::string_view text) {
    PrintFitted(printer_, kLeftX, y, text, kRightX - kTextGap);
  }
  void PrintRight(double y, std::string_view text) {
    PrintFitted(printer_, kRightX, y, text, kRightEdge);
  }

  bool IsRunEnd(int i) const { return ds_.HoleFlow[i] > 0 && !ds_.HoleSummaryText[i].empty(); }

  void PrintTitleBlock() {
    PrintAt(printer_, 6.5, 0.2, "Page " + std::to_string(printer_.Page()));
    printer_.SetFontSize(kAgencySize);
    PrintCentred(printer_, 0.2, "RERIVOZOV");
    PrintCentred(printer_, 0.4, VersionLine());
    printer_.SetFontSize(kTitleSize);
    PrintCentred(printer_, 0.6, "Verodizoz");
    PrintCentred(printer_, 0.8, DesignTitle(ds_));
    printer_.SetFontSize(kTextSize);
    PrintAt(printer_, kLeftX, 1.0,
            PathShortened(printer_, "Saved as ", ds_.FilePath, kRightEdge - kLeftX));
    PrintLeft(1.2, "Name: " + ShownFieldText(f_.txtInfo[kNameField]));
    PrintRight(1.2, "Date: " + ShownFieldText(f_.txtInfo[kDateField]));
    PrintLeft(1.4, "GPM: " + ShownFieldText(f_.txtInfo[kGpmField]));
    PrintRight(1.4, "Location: " + ShownFieldText(f_.txtInfo[kLocationField]));
    PrintLeft(1.6, "Distribution Uniformity: " + FormatPattern(ds_.DistUniformity, "###.#"));
    PrintRight(1.6, "Acres: " + FormatPattern(ds_.TotalAcres, "####.#"));
  }

  void PrintHoleHeading() {
    printer_.SetFontSize(kTableTitleSize);
    PrintAt(printer_, kTableTitleX, kHoleTitleY, "Hole Summary");
    printer_.SetFontSize(kTableSize);
    PrintAt(printer_, kStationsX, kHoleHeadingsY, "Stations");
    PrintAt(printer_, kSecondColumnX, kHoleHeadingsY, "Number of Holes");
    PrintAt(printer_, kHoleSizeX, kHoleHeadingsY, "Hole Diameter");
  }

  // Prints the spacing table's heading at y and leaves y at its column headings.
  void PrintSpacingHeading() {
    printer_.SetFontSize(kTableTitleSize);
    PrintAt(printer_, kTableTitleX, y_, "Hole Spacing Summary");
    printer_.SetFontSize(kTableSize);
    y_ += kSpacingStep;
    PrintAt(printer_, kStationsX, y_, "Stations");
    PrintAt(printer_, kSecondColumnX, y_, "Hole Spacing");
  }

  void StartNewPage() {
    printer_.NewPage();
    PrintTitleBlock();
  }

  // A row that would start below the foot of the page goes on a new page,
  // under the title block and the heading of its table.
  void ContinueOnNewPageIfFull(Table table) {
    if (y_ <= kPageBottom) return;
    StartNewPage();
    if (table == Table::Holes) {
      PrintHoleHeading();
      y_ = kFirstHoleRowY;
    } else {
      y_ = kHoleTitleY;
      PrintSpacingHeading();
      y_ += kSpacingStep;
    }
  }

  frmMain& f_;
  DesignState& ds_;
  Printer& printer_;
  double y_ = 0;
};

}  // namespace

std::optional<ReportError> PrintHoleSummary(frmMain& f, Printer& printer) {
  return ComposeDocument(printer, [&] { HoleSummaryPrinter(f, printer).Print(); });
}

}  // namespace rz
