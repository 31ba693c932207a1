#include "results/ResultsSpreadsheetText.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "filesyntax/DelimitedText.h"
#include "form/frmMain.h"
#include "survey/SpreadsheetHoleSize.h"

namespace rz {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

int LastRowWithText(const Grid& grid) {
  for (int r = grid.Rows() - 1; r >= 1; --r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      if (!grid.TextMatrix(r, c).empty()) return r;
    }
  }
  return 0;
}

}  // namespace

std::string ResultsSpreadsheetText(const frmMain& f) {
  const Grid& grid = f.Grid2;
  // The columns on show: a width and a title (the zero-width hole-number
  // column and the untitled spare column stay out).
  std::vector<int> columns;
  for (int c = 0; c < grid.Cols(); ++c) {
    if (grid.ColWidth(c) != 0 && !grid.TextMatrix(0, c).empty()) columns.push_back(c);
  }
  const int lastRow = LastRowWithText(grid);
  const bool oneCell =
      grid.SelTopRow() == grid.SelBottomRow() && grid.SelLeftCol() == grid.SelRightCol();
  const int top = oneCell ? 1 : std::max(grid.SelTopRow(), 1);
  const int bottom = oneCell ? lastRow : std::min(grid.SelBottomRow(), lastRow);

  std::string text;
  auto appendLine = [&](int row) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) text += kTab;
      const int c = columns[i];
      const std::string cell = row == 0 ? OneLineTitle(grid.TextMatrix(0, c))
                               : c == kResultsHoleSizeCol
                                   ? HoleSizeForSpreadsheet(grid.TextMatrix(row, c))
                                   : grid.TextMatrix(row, c);
      AppendDelimitedField(text, cell, kSpreadsheetQuoteWhenHolding);
    }
    text += kLineEnd;
  };
  appendLine(0);
  for (int r = top; r <= bottom; ++r)
    appendLine(r);
  return text;
}

}  // namespace rz
