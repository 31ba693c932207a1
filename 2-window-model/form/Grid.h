// A grid control as a text matrix: cell texts, current cell and selection,
// column widths, alignment, cell colours and visibility. The window's survey and
// results tables are the text matrices of two of these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/LargeBlocks.h"
#include "form/Controls.h"

namespace rz {

inline constexpr int kAlignCenter = 4;  // ColAlignment / CellAlignment value for centred

class Grid : public Control {
 public:
  Grid() = default;

  // Row and column counts; setting the counts they already have keeps every
  // cell, and a change keeps the cells that still fit.
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void SetRows(int rows) { Resize(rows, cols_); }
  void SetCols(int cols) { Resize(rows_, cols); }
  // Both counts at once: one reshaping of the cells instead of two.
  void SetShape(int rows, int cols) { Resize(rows, cols); }
  int FixedRows = 1;
  int FixedCols = 0;

  // Cell text; a cell outside the grid reads as the empty text and ignores
  // writes. Writing leaves the current cell where it is.
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);

  // The current cell. Every move runs the leave-cell handler first (when the
  // cell changes) and collapses the selection to the new cell. Neither the
  // cursor nor the selection ever rests on a fixed (title) row: a move there
  // lands on the first row below the titles.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void MoveTo(int row, int col);
  void SetRow(int row) { MoveTo(row, col_); }
  void SetCol(int col) { MoveTo(row_, col); }
  std::function<void()> LeaveCell;

  // The far corner of the selection.
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void SetRowSel(int row);
  void SetColSel(int col);
  int SelTopRow() const { return row_ < rowSel_ ? row_ : rowSel_; }
  int SelBottomRow() const { return row_ < rowSel_ ? rowSel_ : row_; }
  int SelLeftCol() const { return col_ < colSel_ ? col_ : colSel_; }
  int SelRightCol() const { return col_ < colSel_ ? colSel_ : col_; }

  // Text of the current cell; with FillStyle 1 (repeat) writing it fills the
  // whole selection.
  const std::string& Text() const { return TextMatrix(row_, col_); }
  void SetText(const std::string& text);
  int FillStyle = 0;

  // Empties every cell text (colours stay).
  void Clear();
  // Empties the texts of the cells in rows fromRow..toRow and columns
  // fromCol..toCol that lie inside the grid.
  void ClearTexts(int fromRow, int toRow, int fromCol, int toCol);

  // The first visible row.
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);

  // Look.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int alignment);
  // Colours of any cell, and of the current cell as the Cell* properties do.
  Color CellBackColorAt(int row, int col) const;
  Color CellForeColorAt(int row, int col) const;
  int CellAlignmentAt(int row, int col) const;
  void SetCellBackColor(Color color) { SetCellBackColorAt(row_, col_, color); }
  void SetCellForeColor(Color color) { SetCellForeColorAt(row_, col_, color); }
  void SetCellAlignment(int alignment) { SetCellAlignmentAt(row_, col_, alignment); }
  void SetCellAlignmentAt(int row, int col, int alignment);
  void SetCellBackColorAt(int row, int col, Color color);
  void SetCellForeColorAt(int row, int col, Color color);
  // Resets every cell colour and alignment (a new grid's formatting).
  void ClearFormatting();
  Prop<Color> BackColorFixed{&changes_, kDefaultColor};
  Prop<Color> ForeColorFixed{&changes_, kDefaultColor};
  Prop<Color> ForeColor{&changes_, kDefaultColor};
  Prop<bool> HasFocus{&changes_, false};

  // Counts changes of cell texts, colours and shape, for a front end's model.
  unsigned CellChanges() const { return cellChanges_; }

 private:
  void Resize(int rows, int cols);
  int ClampToDataRows(int row) const;
  bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
  size_t Index(int row, int col) const { return static_cast<size_t>(row) * cols_ + col; }

  int rows_ = 2, cols_ = 2;
  // The results table's cells come to two megabytes.
  std::vector<std::string, LargeBlockAllocator<std::string>> cells_ =
      std::vector<std::string, LargeBlockAllocator<std::string>>(4);
  // Each cell's colours and alignment, side by side.
  struct CellFormat {
    Color back = kDefaultColor;
    Color fore = kDefaultColor;
    int alignment = 0;
  };
  std::vector<CellFormat, LargeBlockAllocator<CellFormat>> formats_ =
      std::vector<CellFormat, LargeBlockAllocator<CellFormat>>(4);
  std::vector<int> colWidths_ = std::vector<int>(2, -1);
  std::vector<int> colAlignments_ = std::vector<int>(2, 0);
  std::vector<int> rowHeights_ = std::vector<int>(2, -1);
  int row_ = 1, col_ = 0, rowSel_ = 1, colSel_ = 0, topRow_ = 1;
  unsigned cellChanges_ = 0;
};

}  // namespace rz
