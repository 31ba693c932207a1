/*
 * Gives every GridView an accessibility table through a factory installed once. The table numbers
 * its children row by row over the data rows and the columns of nonzero width. It makes a
 * CellAccessible for each cell asked for, registers it and keeps its id until the grid's shape
 * changes or the table goes. A cell keeps only its table row and column and maps them to the
 * grid's each time it is read, so text, place and state follow the grid as it stands. Selection
 * and cursor are read from the form's grid, and the table refuses to change them.
 */
#include "desktop/GridAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>
#include <vector>

#include "desktop/GridView.h"

namespace rz::qt {

namespace {

// The grid columns the view shows, in order: the table's columns.
std::vector<int> ShownColumns(const GridView& view) {
  std::vector<int> shown;
  for (int col = 0; col < view.grid().Cols(); ++col) {
    if (view.ColumnWidth(col) > 0) shown.push_back(col);
  }
  return shown;
}

// Never negative, so a grid with no more rows than fixed rows has no data rows.
int DataRows(const Grid& grid) {
  return std::max(0, grid.Rows() - grid.FixedRows);
}

// One cell: its table row and column (0 the first data row, the first shown
// column), turned into the grid's row and column each time it is read.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(GridView* view, int row, int column) : view_(view), row_(row), column_(column) {}

  // GridCol is tested first: it gives -1 once the QPointer has gone null, so the grid of a view
  // that is gone is never read.
  bool isValid() const override { return GridCol() >= 0 && row_ < DataRows(view_->grid()); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // Name and Value both give the cell's text; any other kind gives an empty string.
  QString text(QAccessible::Text t) const override {
    if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) return {};
    return view_->CellText(GridRow(), GridCol());
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect cell = view_->CellRect(GridRow(), GridCol());
    // The framework wants screen coordinates, so the cell's viewport rectangle is moved by mapping
    // its corner to global.
    return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const Grid& grid = view_->grid();
    // The grid's cursor cell counts as selected even when the selection does not cover it, and as
    // focused only while the view has the keyboard focus.
    const bool current = grid.Row() == GridRow() && grid.Col() == GridCol();
    state.selectable = true;
    state.focusable = true;
    state.selected = current || view_->IsSelected(GridRow(), GridCol());
    state.focused = current && view_->hasFocus();
    // A cell scrolled out of the viewport is reported invisible.
    state.invisible = !view_->viewport()->rect().intersects(view_->CellRect(GridRow(), GridCol()));
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  int GridRow() const { return row_ + view_->grid().FixedRows; }
  int GridCol() const {
    if (!view_) return -1;
    const std::vector<int> shown = ShownColumns(*view_);
    return column_ < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(column_)] : -1;
  }

  QPointer<GridView> view_;
  int row_, column_;
};

// The grid as a table. Cells are made as they are asked for and kept, each
// registered with the accessibility framework, until the grid's shape
// changes or the view goes.
class GridTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridTableAccessible(GridView* view)
      : QAccessibleWidget(view, QAccessible::Table), view_(view) {}
  ~GridTableAccessible() override { Forget(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    // Children run row by row: with 3 shown columns, index 7 is row 7 / 3 = 2, column 7 % 3 = 1.
    return cellAt(index / columns, index % columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // An interface that is not a cell, or a cell of some other table, gives -1.
    if (!cell || cell->table() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = view_->viewport()->mapFromGlobal(QPoint(x, y));
    // CellAt gives the column as x and the row as y.
    const QPoint cell = view_->CellAt(at);
    const int index = AccessibleCellIndex(*view_, cell.y(), cell.x());
    return index < 0 ? nullptr : child(index);
  }
  QAccessibleInterface* focusChild() const override {
    const Grid& grid = view_->grid();
    const int index = AccessibleCellIndex(*view_, grid.Row(), grid.Col());
    return index < 0 ? nullptr : child(index);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    // The key depends on the present column count, which is why modelChange forgets every kept
    // cell.
    const long key = static_cast<long>(row) * columnCount() + column;
    auto found = cells_.find(key);
    // A kept cell is found again by its registered id, so the same interface comes back each time.
    if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
    auto* cell = new CellAccessible(view_, row, column);
    // Once registered the cell belongs to the framework; Forget deletes it through the framework
    // by its id.
    cells_[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    const Grid& grid = view_->grid();
    // The selection may reach into the title row, and only data rows are counted; columns not
    // shown are skipped because their index is -1.
    const int top = std::max(grid.SelTopRow(), grid.FixedRows);
    for (int row = top; row <= grid.SelBottomRow(); ++row) {
      for (int col = grid.SelLeftCol(); col <= grid.SelRightCol(); ++col) {
        const int index = AccessibleCellIndex(*view_, row, col);
        if (index >= 0) cells.push_back(child(index));
      }
    }
    return cells;
  }
  QString columnDescription(int column) const override {
    const std::vector<int> shown = ShownColumns(*view_);
    if (column < 0 || column >= static_cast<int>(shown.size())) return {};
    // Row 0 of the grid is taken as the column's title.
    return view_->CellText(0, shown[static_cast<size_t>(column)]);
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return static_cast<int>(ShownColumns(*view_).size()); }
  int rowCount() const override { return DataRows(view_->grid()); }
  // Whole rows or columns are selected only when the selection spans the
  // grid that way.
  QList<int> selectedColumns() const override {
    QList<int> columns;
    for (int column = 0; column < columnCount(); ++column) {
      if (isColumnSelected(column)) columns.push_back(column);
    }
    return columns;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    const Grid& grid = view_->grid();
    for (int row = std::max(grid.SelTopRow(), grid.FixedRows); row <= grid.SelBottomRow(); ++row) {
      if (isRowSelected(row - grid.FixedRows)) rows.push_back(row - grid.FixedRows);
    }
    return rows;
  }
  bool isColumnSelected(int column) const override {
    const Grid& grid = view_->grid();
    const std::vector<int> shown = ShownColumns(*view_);
    if (column < 0 || column >= static_cast<int>(shown.size())) return false;
    const int col = shown[static_cast<size_t>(column)];
    // A column counts as selected only when the selection reaches from the first data row, or
    // above it, to the grid's last row.
    return col >= grid.SelLeftCol() && col <= grid.SelRightCol() &&
           grid.SelTopRow() <= grid.FixedRows && grid.SelBottomRow() >= grid.Rows() - 1;
  }
  bool isRowSelected(int row) const override {
    const Grid& grid = view_->grid();
    const std::vector<int> shown = ShownColumns(*view_);
    const int gridRow = row + grid.FixedRows;
    // A row counts as selected only when the selection covers the first through the last shown
    // column; with no shown column, no row is.
    return !shown.empty() && gridRow >= grid.SelTopRow() && gridRow <= grid.SelBottomRow() &&
           grid.SelLeftCol() <= shown.front() && grid.SelRightCol() >= shown.back();
  }
  // The selection is the form's: it moves only through the grid's own keys
  // and mouse, where the form's handlers hear of it.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // After a change of shape, a kept key may name another cell, so all kept cells are dropped and
  // made again on demand.
  void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

 private:
  void Forget() {
    for (const auto& [key, id] : cells_)
      QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
  }

  GridView* view_;
  mutable std::unordered_map<long, QAccessible::Id> cells_;
};

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
  // Any other object gets null, which leaves it to the framework's other factories.
  if (auto* view = qobject_cast<GridView*>(object)) return new GridTableAccessible(view);
  return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  // A function-local static runs the installation once, however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(&GridFactory);
    return true;
  }();
  (void)installed;
}

int AccessibleCellIndex(const GridView& view, int row, int col) {
  const Grid& grid = view.grid();
  // Example: with one fixed row and shown columns {0, 2, 3}, grid row 3, column 2 gives (3 - 1) *
  // 3 + 1 = 7. Row 0 or column 1 gives -1.
  if (row < grid.FixedRows || row >= grid.Rows()) return -1;
  const std::vector<int> shown = ShownColumns(view);
  for (size_t column = 0; column < shown.size(); ++column) {
    if (shown[column] == col)
      return (row - grid.FixedRows) * static_cast<int>(shown.size()) + static_cast<int>(column);
  }
  return -1;
}

}  // namespace rz::qt
