#include "results/ResultsCsv.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "filesyntax/DelimitedText.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"
#include "survey/SpreadsheetHoleSize.h"

namespace rz {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kQuoteWhenHolding = ",\"\r\n";
constexpr std::string_view kLabelValueSeparator = " = ";
// The units the results view writes after a number ("3.17 ft.", "0.06 feet per
// 100 feet"); a figure of a number and one of these goes into two cells.
constexpr std::string_view kFigureUnits[] = {"feet per 100 feet", "ft."};
constexpr const char* kLayflat = "L";
constexpr const char* kBreakStationTitle = "Break Station";
constexpr const char* kBreakStationPattern = "#######";
// Characters of one row of the largest table, for reserving the text at once.
constexpr size_t kRowSizeGuess = 64;

void AppendRow(std::string& out, const std::vector<std::string_view>& fields) {
  AppendDelimitedRecord(out, fields, ',', kQuoteWhenHolding);
}

// A figure of the summary panel: a number followed by one of the view's units
// as the number and the unit, so that a spreadsheet can compute with it; any
// other text (a plain number, the dual-slope sentence) as it stands.
void AppendFigure(std::string& out, std::string_view label, std::string_view value) {
  for (std::string_view unit : kFigureUnits) {
    if (value.size() <= unit.size() + 1 || !value.ends_with(unit)) continue;
    const size_t blank = value.size() - unit.size() - 1;
    if (value[blank] != ' ') continue;
    const std::string_view number = value.substr(0, blank);
    if (WholeNumber(number)) {
      AppendRow(out, {label, number, unit});
      return;
    }
  }
  AppendRow(out, {label, value});
}

// A line such as "Distribution Uniformity = 87.5" as its label and value.
void AppendLabelledLine(std::string& out, const Label& line) {
  const std::string& caption = line.Caption;
  const size_t split = caption.find(kLabelValueSeparator);
  if (split == std::string::npos) {
    AppendRow(out, {caption});
  } else {
    AppendFigure(out, std::string_view(caption).substr(0, split),
                 std::string_view(caption).substr(split + kLabelValueSeparator.size()));
  }
}

// The dual-slope design's break station as a number of its own, as the crown
// slope line writes it (whole feet); nothing for a break station that is a text.
std::optional<std::string> BreakStationText(const DesignState& ds) {
  std::optional<double> station;
  if (const double* number = std::get_if<double>(&ds.BreakStation)) station = *number;
  if (const std::string* text = std::get_if<std::string>(&ds.BreakStation))
    station = WholeNumber(*text);
  if (std::holds_alternative<std::monostate>(ds.BreakStation)) station = 0;
  if (!station) return std::nullopt;
  const std::string shown = FormatPattern(*station, kBreakStationPattern);
  return shown.empty() ? "0" : shown;
}

// The decimal inches of the hole size each row shows. On layflat tubing the
// cell holds a label of the series; on rigid pipe it holds a gate opening, and
// the diameter is that of the layflat hole the opening equals: the hole of the
// first watered point at or after the row's station, as the window's
// hole-equivalent box finds it. Rows go down the pipe, so the search goes on
// from the point it last stopped at.
class DecimalHoleDiameters {
 public:
  explicit DecimalHoleDiameters(const frmMain& f)
      : ds_(f.ds),
        layflat_(f.ds.PipeType == kLayflat),
        lastPoint_(std::clamp<int>(f.ds.PointCount, 0, kLastSlot)) {}

  std::string Of(const Grid& grid, int row) {
    const std::string& hole = grid.TextMatrix(row, kResultsHoleSizeCol);
    if (hole.empty()) return "";
    if (layflat_) {
      return labelText_.For(std::hash<std::string>{}(hole), [&] {
        std::optional<float> inches = HoleInchesOfLabel(ds_, hole);
        return inches ? ShortestText(*inches) : std::string();
      });
    }
    const double station = LeadingNumber(grid.TextMatrix(row, kResultsStationCol));
    if (station < lastStation_) point_ = 1;
    lastStation_ = station;
    for (; point_ <= lastPoint_; ++point_) {
      if (ds_.HoleFlow[point_] > 0 &&
          LeadingNumber(FormatPattern(ds_.PointStation[point_], "####0")) >= station) {
        return ShortestText(ShownHoleInches(ds_, point_));
      }
    }
    return "";
  }

 private:
  const DesignState& ds_;
  bool layflat_;
  int lastPoint_;
  int point_ = 1;
  double lastStation_ = 0;
  LastText labelText_;
};

}  // namespace

std::string ResultsCsvText(const frmMain& f) {
  const Grid& grid = f.Grid2;
  const std::vector<int> columns = ShownResultsColumns(grid);
  const int lastRow = LastRowWithText(grid);
  // The decimal hole diameter follows the hole-size column.
  const auto hole = std::find(columns.begin(), columns.end(), kResultsHoleSizeCol);
  const size_t decimalAt =
      hole == columns.end() ? columns.size() : static_cast<size_t>(hole - columns.begin()) + 1;
  const bool withDecimal = hole != columns.end();

  std::string out;
  out.reserve(kByteOrderMark.size() + static_cast<size_t>(lastRow + 1) * kRowSizeGuess);
  out += kByteOrderMark;
  std::vector<std::string> titles;
  for (int c : columns)
    titles.push_back(OneLineTitle(grid.TextMatrix(0, c)));
  if (withDecimal)
    titles.insert(titles.begin() + decimalAt, std::string(kDecimalHoleDiameterTitle));
  AppendRow(out, std::vector<std::string_view>(titles.begin(), titles.end()));

  DecimalHoleDiameters decimals(f);
  std::string holeText, decimalText;
  std::vector<std::string_view> fields(columns.size() + (withDecimal ? 1 : 0));
  for (int r = 1; r <= lastRow; ++r) {
    size_t k = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == kResultsHoleSizeCol) {
        holeText = HoleSizeForSpreadsheet(grid.TextMatrix(r, kResultsHoleSizeCol));
        fields[k++] = holeText;
        decimalText = decimals.Of(grid, r);
        fields[k++] = decimalText;
      } else {
        fields[k++] = grid.TextMatrix(r, columns[i]);
      }
    }
    AppendRow(out, fields);
  }

  out += kLineEnd;
  for (size_t i = 0; f.frmDisplay.Visible && i + 1 < f.frmDisplayLbl.size(); i += 2) {
    const Label& title = f.frmDisplayLbl[i];
    const Label& value = f.frmDisplayLbl[i + 1];
    if (title.Visible && value.Visible) AppendFigure(out, title.Caption.get(), value.Caption.get());
  }
  if (f.lblEffic.Visible) AppendLabelledLine(out, f.lblEffic);
  if (f.lblCrownSlope.Visible) {
    AppendLabelledLine(out, f.lblCrownSlope);
    if (f.mnuDesignDualSlope.Checked) {
      if (std::optional<std::string> station = BreakStationText(f.ds))
        AppendRow(out, {kBreakStationTitle, *station});
    }
  }
  return out;
}

}  // namespace rz
