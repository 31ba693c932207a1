#include "results/ResultsCsv.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "filesyntax/DelimitedText.h"
#include "form/frmMain.h"

namespace rz {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kQuoteWhenHolding = ",\"\r\n";
constexpr std::string_view kLabelValueSeparator = " = ";
// Characters of one row of the largest table, for reserving the text at once.
constexpr size_t kRowSizeGuess = 64;

// A title on one line: each line break (CR LF, CR or LF) becomes one blank.
std::string OneLine(std::string_view title) {
  std::string out;
  for (size_t i = 0; i < title.size(); ++i) {
    if (title[i] == '\r' || title[i] == '\n') {
      out += ' ';
      if (title[i] == '\r' && i + 1 < title.size() && title[i + 1] == '\n') ++i;
    } else {
      out += title[i];
    }
  }
  return out;
}

// The columns on show: a width and a title.
std::vector<int> ShownColumns(const Grid& grid) {
  std::vector<int> columns;
  for (int c = 0; c < grid.Cols(); ++c) {
    if (grid.ColWidth(c) != 0 && !grid.TextMatrix(0, c).empty()) columns.push_back(c);
  }
  return columns;
}

int LastRowWithText(const Grid& grid) {
  for (int r = grid.Rows() - 1; r >= 1; --r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      if (!grid.TextMatrix(r, c).empty()) return r;
    }
  }
  return 0;
}

void AppendRow(std::string& out, const std::vector<std::string_view>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    AppendDelimitedField(out, fields[i], kQuoteWhenHolding);
  }
  out += kLineEnd;
}

// A line such as "Distribution Uniformity = 87.5" as its label and value.
void AppendLabelledLine(std::string& out, const Label& line) {
  const std::string& caption = line.Caption;
  const size_t split = caption.find(kLabelValueSeparator);
  if (split == std::string::npos) {
    AppendRow(out, {caption});
  } else {
    AppendRow(out, {std::string_view(caption).substr(0, split),
                    std::string_view(caption).substr(split + kLabelValueSeparator.size())});
  }
}

}  // namespace

std::string ResultsCsvText(const frmMain& f) {
  const Grid& grid = f.Grid2;
  const std::vector<int> columns = ShownColumns(grid);
  const int lastRow = LastRowWithText(grid);

  std::string out;
  out.reserve(kByteOrderMark.size() + static_cast<size_t>(lastRow + 1) * kRowSizeGuess);
  out += kByteOrderMark;
  std::vector<std::string> titles;
  for (int c : columns)
    titles.push_back(OneLine(grid.TextMatrix(0, c)));
  AppendRow(out, std::vector<std::string_view>(titles.begin(), titles.end()));

  std::vector<std::string_view> fields(columns.size());
  for (int r = 1; r <= lastRow; ++r) {
    for (size_t i = 0; i < columns.size(); ++i)
      fields[i] = grid.TextMatrix(r, columns[i]);
    AppendRow(out, fields);
  }

  out += kLineEnd;
  for (size_t i = 0; f.frmDisplay.Visible && i + 1 < f.frmDisplayLbl.size(); i += 2) {
    const Label& title = f.frmDisplayLbl[i];
    const Label& value = f.frmDisplayLbl[i + 1];
    if (title.Visible && value.Visible) AppendRow(out, {title.Caption.get(), value.Caption.get()});
  }
  if (f.lblEffic.Visible) AppendLabelledLine(out, f.lblEffic);
  if (f.lblCrownSlope.Visible) AppendLabelledLine(out, f.lblCrownSlope);
  return out;
}

}  // namespace rz
