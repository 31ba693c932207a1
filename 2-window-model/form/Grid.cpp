/*
 * Cell texts and cell formats live in two parallel row-major vectors of rows_ * cols_ entries,
 * both addressed through Index(row, col). Every accessor checks the cell against the grid and
 * quietly ignores or defaults anything outside it. Two counters record changes: cellChanges_
 * counts texts, formats, column alignment and shape, and changes_ counts the cursor, selection,
 * scrolling and sizes. Resize keeps the cells that still fit and clamps every position into the
 * new shape. Cursor moves go through MoveTo, which runs LeaveCell first.
 */
#include "form/Grid.h"

#include <algorithm>

namespace rz {

namespace {
// One shared empty string, so TextMatrix can return a reference even for a cell outside the grid.
const std::string kEmpty;
}

void Grid::Resize(int rows, int cols) {
  // Negative counts become zero. An empty grid has no cells, and the clamps below then put every
  // position at 0.
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  if (rows == rows_ && cols == cols_) return;
  // The product is taken in size_t, so a large grid does not overflow int.
  const size_t count = static_cast<size_t>(rows) * cols;
  if (cols == cols_) {
    // Rows added or taken off at the bottom: every kept cell stays where it is.
    cells_.resize(count);
    formats_.resize(count);
  } else {
    // A new column count changes the stride of every row, so kept cells move into fresh vectors.
    // For example, going from 3x2 to 3x3 moves cell (1,1) from index 1*2+1 = 3 to 1*3+1 = 4.
    std::vector<std::string, LargeBlockAllocator<std::string>> cells(count);
    std::vector<CellFormat, LargeBlockAllocator<CellFormat>> formats(count);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
      for (int c = 0; c < std::min(cols, cols_); ++c) {
        size_t to = static_cast<size_t>(r) * cols + c;
        // Index still uses the old cols_ here, which is why rows_ and cols_ are set only after the
        // copy.
        cells[to] = std::move(cells_[Index(r, c)]);
        formats[to] = formats_[Index(r, c)];
      }
    }
    cells_ = std::move(cells);
    formats_ = std::move(formats);
  }
  // New columns get width -1 and alignment 0, and new rows get height -1. These are the same
  // values the getters return outside the grid.
  colWidths_.resize(static_cast<size_t>(cols), -1);
  colAlignments_.resize(static_cast<size_t>(cols), 0);
  rowHeights_.resize(static_cast<size_t>(rows), -1);
  rows_ = rows;
  cols_ = cols;
  // The cursor, selection and top row are clamped to the last row and column, or to 0 when the
  // grid is empty, but not past the fixed rows.
  row_ = std::min(row_, std::max(rows_ - 1, 0));
  col_ = std::min(col_, std::max(cols_ - 1, 0));
  rowSel_ = std::min(rowSel_, std::max(rows_ - 1, 0));
  colSel_ = std::min(colSel_, std::max(cols_ - 1, 0));
  topRow_ = std::min(topRow_, std::max(rows_ - 1, 0));
  ++cellChanges_;
  ++changes_;
}

const std::string& Grid::TextMatrix(int row, int col) const {
  return Inside(row, col) ? cells_[Index(row, col)] : kEmpty;
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  if (!Inside(row, col)) return;
  std::string& cell = cells_[Index(row, col)];
  // Writing a cell's current text neither copies it nor counts as a change.
  if (cell == text) return;
  cell = text;
  ++cellChanges_;
}

int Grid::ClampToDataRows(int row) const {
  // The lowest allowed row is FixedRows, unless the grid has no row below the titles. With 10 rows
  // and FixedRows 1, row 0 becomes 1 and row 20 becomes 9. With 1 row, min(1, 0) = 0 and every row
  // becomes 0.
  const int last = std::max(rows_ - 1, 0);
  return std::clamp(row, std::min(FixedRows, last), last);
}

void Grid::MoveTo(int row, int col) {
  row = ClampToDataRows(row);
  col = std::clamp(col, 0, std::max(cols_ - 1, 0));
  // LeaveCell runs while row_ and col_ still name the old cell. It runs only when the cell
  // actually changes, yet the selection collapses and changes_ counts on every call.
  if ((row != row_ || col != col_) && LeaveCell) LeaveCell();
  row_ = row;
  col_ = col;
  rowSel_ = row;
  colSel_ = col;
  ++changes_;
}

void Grid::SetRowSel(int row) {
  rowSel_ = ClampToDataRows(row);
  ++changes_;
}

void Grid::SetColSel(int col) {
  colSel_ = std::clamp(col, 0, std::max(cols_ - 1, 0));
  ++changes_;
}

void Grid::SetText(const std::string& text) {
  if (FillStyle != 1) {
    SetTextMatrix(row_, col_, text);
    return;
  }
  // Each cell of the selection rectangle is written on its own, so cellChanges_ rises once per
  // cell whose text differed.
  for (int r = SelTopRow(); r <= SelBottomRow(); ++r) {
    for (int c = SelLeftCol(); c <= SelRightCol(); ++c)
      SetTextMatrix(r, c, text);
  }
}

void Grid::Clear() {
  ClearTexts(0, rows_ - 1, 0, cols_ - 1);
}

void Grid::ClearTexts(int fromRow, int toRow, int fromCol, int toCol) {
  bool changed = false;
  // The ranges are clamped to the grid. With no rows or columns the loops do not run.
  for (int r = std::max(fromRow, 0); r <= std::min(toRow, rows_ - 1); ++r) {
    for (int c = std::max(fromCol, 0); c <= std::min(toCol, cols_ - 1); ++c) {
      std::string& cell = cells_[Index(r, c)];
      changed = changed || !cell.empty();
      cell.clear();
    }
  }
  // One count for the whole call, and only if some cell held text.
  if (changed) ++cellChanges_;
}

void Grid::SetTopRow(int row) {
  // Unlike the cursor, the top row may rest on a fixed row.
  topRow_ = std::clamp(row, 0, std::max(rows_ - 1, 0));
  ++changes_;
}

int Grid::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidths_[static_cast<size_t>(col)] : -1;
}

void Grid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  colWidths_[static_cast<size_t>(col)] = twips;
  ++changes_;
}

int Grid::RowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeights_[static_cast<size_t>(row)] : -1;
}

void Grid::SetRowHeight(int row, int twips) {
  if (row < 0 || row >= rows_) return;
  rowHeights_[static_cast<size_t>(row)] = twips;
  ++changes_;
}

int Grid::ColAlignment(int col) const {
  return col >= 0 && col < cols_ ? colAlignments_[static_cast<size_t>(col)] : 0;
}

void Grid::SetColAlignment(int col, int alignment) {
  if (col < 0 || col >= cols_) return;
  colAlignments_[static_cast<size_t>(col)] = alignment;
  // Column alignment counts as a cell change, like cell formats. Widths and heights count only in
  // changes_.
  ++cellChanges_;
}

Color Grid::CellBackColorAt(int row, int col) const {
  return Inside(row, col) ? formats_[Index(row, col)].back : kDefaultColor;
}

Color Grid::CellForeColorAt(int row, int col) const {
  return Inside(row, col) ? formats_[Index(row, col)].fore : kDefaultColor;
}

int Grid::CellAlignmentAt(int row, int col) const {
  return Inside(row, col) ? formats_[Index(row, col)].alignment : 0;
}

void Grid::SetCellAlignmentAt(int row, int col, int alignment) {
  if (!Inside(row, col)) return;
  formats_[Index(row, col)].alignment = alignment;
  ++cellChanges_;
}

void Grid::SetCellBackColorAt(int row, int col, Color color) {
  if (!Inside(row, col)) return;
  formats_[Index(row, col)].back = color;
  ++cellChanges_;
}

void Grid::SetCellForeColorAt(int row, int col, Color color) {
  if (!Inside(row, col)) return;
  formats_[Index(row, col)].fore = color;
  ++cellChanges_;
}

void Grid::ClearFormatting() {
  // Resets every cell's colours and alignment. Texts, column alignments and sizes stay, and the
  // count rises even when nothing was set.
  std::fill(formats_.begin(), formats_.end(), CellFormat{});
  ++cellChanges_;
}

}  // namespace rz
