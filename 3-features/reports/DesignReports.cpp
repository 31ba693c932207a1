#include "reports/DesignReports.h"

#include <algorithm>
#include <string>

#include "engine/Numbers.h"
#include "form/ShownTable.h"
#include "form/frmMain.h"
#include "reports/PageLayout.h"
#include "reports/Printer.h"
#include "results/CompleteTable.h"
#include "results/ResultCells.h"
#include "results/SummaryTable.h"

namespace rz {

namespace {

// The last results row a summary table can reach.
constexpr int kLastTableRow = kMaxPoints;

// Where the bodies start on the first page.
constexpr double kSummaryBodyTop = 3.5;
constexpr double kCompleteBodyTop = 3.45;
constexpr double kFirstRowY = 3.55;

// The pattern of each of the eleven table columns in a report, nullptr for a
// cell printed as it stands; the accumulated flow is the twelfth column.
using ColumnPatterns = const char* const[kResultsSpareCol];
constexpr ColumnPatterns kSummaryPatterns = {"####0",  nullptr, "####", "##.00", "###.00", "###.00",
                                             "######", "##.00", "##",   nullptr, nullptr};
constexpr ColumnPatterns kCompletePatterns = {"#####0",  nullptr, "#####",  "##.00",
                                              "###.00",  nullptr, "######", "##.00",
                                              "####.00", nullptr, nullptr};
constexpr const char* kAccumulatedFlowPattern = "#######";

// A grid cell as the report prints it: empty stays empty, a number goes
// through the column's pattern, any other text prints as it stands.
std::string CellText(const std::string& text, const char* pattern) {
  if (text.empty() || !pattern) return text;
  std::optional<double> number = WholeNumber(text);
  return number ? FormatPattern(*number, pattern) : text;
}

void PrintTableRow(ReportBody& body, const Grid& grid, int row, ColumnPatterns& patterns,
                   float accumulatedFlow, bool moreRowsFollow) {
  std::string cells[ReportBody::kCells];
  for (int col = kResultsStationCol; col < kResultsSpareCol; ++col)
    cells[col] = CellText(grid.TextMatrix(row, col), patterns[col]);
  cells[kResultsSpareCol] = FormatPattern(accumulatedFlow, kAccumulatedFlowPattern);
  body.PrintRow(cells, moreRowsFollow);
}

// Fills the results grid with the table a report prints. The table shown is
// switched only for the fill, so the view choice stays as the user left it.
void FillTable(frmMain& f, ResultsTable table, void (*fill)(frmMain&)) {
  const ResultsTable shown = ShownTable(f);
  if (shown == table) {
    fill(f);
    return;
  }
  SetShownTable(f, table);
  fill(f);
  SetShownTable(f, shown);
}

// The last summary row: the last row with a station.
int LastStationRow(const Grid& grid) {
  for (int row = std::min(kLastTableRow, grid.Rows() - 1); row >= 1; --row) {
    if (!grid.TextMatrix(row, kResultsStationCol).empty()) return row;
  }
  return 0;
}

}  // namespace

std::optional<ReportError> PrintSummaryReport(frmMain& f, Printer& printer) {
  return ComposeDocument(printer, [&] {
    printer.ScaleInches();
    FillTable(f, ResultsTable::Summary, Display_Summary_Design);
    f.Grid2.Visible = true;
    PrintReportHeader(f, printer);

    const int lastRow = LastStationRow(f.Grid2);
    ReportBody body(f, printer, kSummaryBodyTop, kFirstRowY);
    for (int row = 1; row <= lastRow; ++row) {
      PrintTableRow(body, f.Grid2, row, kSummaryPatterns, f.ds.SummaryValues[row], row < lastRow);
    }
    body.EndTable();
  });
}

std::optional<ReportError> PrintCompleteReport(frmMain& f, Printer& printer) {
  return ComposeDocument(printer, [&] {
    printer.ScaleInches();
    const bool swapped = ShownTable(f) != ResultsTable::Complete;
    FillTable(f, ResultsTable::Complete, Display_Complete_Design);
    if (swapped) f.Grid2.Visible = true;
    PrintReportHeader(f, printer);

    // One row per point, the flow summed along the pipe as a single real; rows
    // past the table's last row show only that sum.
    const DesignState& ds = f.ds;
    const int points = std::clamp<int>(ds.PointCount, 0, kLastSlot);
    float accumulated = 0;
    ReportBody body(f, printer, kCompleteBodyTop, kFirstRowY);
    for (int i = 1; i <= points; ++i) {
      accumulated = ToSingle(static_cast<double>(accumulated) + ds.HoleFlow[i]);
      PrintTableRow(body, f.Grid2, i, kCompletePatterns, accumulated, i < points);
    }
    body.EndTable();
  });
}

}  // namespace rz
