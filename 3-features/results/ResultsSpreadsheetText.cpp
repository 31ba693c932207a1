/*
 * Builds clipboard text from the results grid. It holds the shown columns, a title line from row
 * 0, and then either the selected rows or, when a single cell is selected, every row from 1 to the
 * last row with text.
 */
#include "results/ResultsSpreadsheetText.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "filesyntax/DelimitedText.h"
#include "form/frmMain.h"
#include "results/ResultCells.h"
#include "survey/SpreadsheetHoleSize.h"

namespace rz {

std::string ResultsSpreadsheetText(const frmMain& f) {
  const Grid& grid = f.Grid2;
  const std::vector<int> columns = ShownResultsColumns(grid);
  const int lastRow = LastRowWithText(grid);
  const bool oneCell =
      grid.SelTopRow() == grid.SelBottomRow() && grid.SelLeftCol() == grid.SelRightCol();
  // Row 0 is written only as the title line: a selection that starts at row 0 begins at row 1, and
  // the bottom row never goes past the last row with text.
  const int top = oneCell ? 1 : std::max(grid.SelTopRow(), 1);
  const int bottom = oneCell ? lastRow : std::min(grid.SelBottomRow(), lastRow);

  std::string text;
  auto appendLine = [&](int row) {
    std::vector<std::string> cells;
    for (const int c : columns) {
      cells.push_back(row == 0                   ? OneLineTitle(grid.TextMatrix(0, c))
                      : c == kResultsHoleSizeCol ? HoleSizeForSpreadsheet(grid.TextMatrix(row, c))
                                                 : grid.TextMatrix(row, c));
    }
    AppendDelimitedRecord(text, cells, kTab, kSpreadsheetQuoteWhenHolding);
  };
  appendLine(0);
  for (int r = top; r <= bottom; ++r)
    appendLine(r);
  return text;
}

}  // namespace rz
