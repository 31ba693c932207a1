/*
 * Exposes one grid as a Qt table model that reads the grid's cells on demand, with grid row 0 as
 * the horizontal header and each later grid row as one model row. Every lookup adds the title-row
 * offset. Refresh compares the grid's row and column counts and its cell-change counter with the
 * values last seen. From that it resets the model, signals that every cell changed, or does
 * nothing.
 */
#include "desktop/GridModel.h"

#include <QColor>

namespace rz::qt {

namespace {

// Data rows start below the fixed title row.
constexpr int kTitleRows = 1;

// Any alignment other than kAlignCenter, including 0, draws left and vertically centred.
Qt::Alignment AlignmentOf(int alignment) {
  return alignment == kAlignCenter ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

bool RowHoldsText(const Grid& grid, int row) {
  for (int col = 0; col < grid.Cols(); ++col) {
    if (!grid.TextMatrix(row, col).empty()) return true;
  }
  return false;
}

QColor ToQColor(Color color) {
  // Any bit set in the top byte gives an invalid colour, as the default does; otherwise the low
  // three bytes are red, green and blue, so 0x00FF8000 gives (255, 128, 0).
  if (color == kDefaultColor || (color & 0xFF000000u) != 0) return {};
  return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// The shape and change counter are taken now, so the first Refresh reports only changes made after
// construction.
GridModel::GridModel(const Grid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      rows_(grid.Rows()),
      cols_(grid.Cols()),
      seenCellChanges_(grid.CellChanges()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
  // A grid of 5 rows gives 4 model rows; a grid of 0 or 1 rows gives none.
  return parent.isValid() ? 0 : std::max(0, rows_ - kTitleRows);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QString GridModel::Text(int modelRow, int col) const {
  return QString::fromStdString(RawText(modelRow, col));
}

const std::string& GridModel::RawText(int modelRow, int col) const {
  return grid_.TextMatrix(modelRow + kTitleRows, col);
}

QColor GridModel::Background(int modelRow, int col) const {
  // A cell keeps its colour after a shorter table has cleared its row's
  // texts; an empty row shows none, so no coloured column runs on below the
  // rows holding results.
  if (!RowHoldsText(grid_, modelRow + kTitleRows)) return {};
  return ToQColor(grid_.CellBackColorAt(modelRow + kTitleRows, col));
}

QColor GridModel::Foreground(int modelRow, int col) const {
  QColor color = ToQColor(grid_.CellForeColorAt(modelRow + kTitleRows, col));
  // When both the cell's and the grid's colour are invalid, data returns an empty QVariant and the
  // view uses its palette.
  return color.isValid() ? color : ToQColor(grid_.ForeColor);
}

Qt::Alignment GridModel::Alignment(int modelRow, int col) const {
  const int cell = grid_.CellAlignmentAt(modelRow + kTitleRows, col);
  // A cell alignment of 0 means the cell sets none, so the column's alignment applies.
  return AlignmentOf(cell ? cell : grid_.ColAlignment(col));
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const int row = index.row(), col = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return Text(row, col);
    case Qt::BackgroundRole: {
      const QColor color = Background(row, col);
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
      const QColor color = Foreground(row, col);
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::TextAlignmentRole:
      return static_cast<int>(Alignment(row, col));
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(grid_.TextMatrix(0, section));
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap);
    default:
      return {};
  }
}

bool GridModel::Refresh() {
  // A reset also takes up the pending change count, so those changes are not reported again on the
  // next call.
  if (grid_.Rows() != rows_ || grid_.Cols() != cols_) {
    beginResetModel();
    rows_ = grid_.Rows();
    cols_ = grid_.Cols();
    seenCellChanges_ = grid_.CellChanges();
    endResetModel();
    return true;
  }
  if (grid_.CellChanges() == seenCellChanges_) return false;
  seenCellChanges_ = grid_.CellChanges();
  // The guard keeps index() from being called with -1 on an empty model.
  if (rowCount() > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1));
  // The header lays its wrapped titles out again on every change it hears of.
  if (cols_ > 0 && TitlesChanged()) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  return false;
}

bool GridModel::TitlesChanged() {
  // A new column count counts as a change on its own; the resize gives new columns empty titles.
  bool changed = static_cast<int>(titles_.size()) != cols_;
  titles_.resize(static_cast<size_t>(cols_));
  for (int col = 0; col < cols_; ++col) {
    const std::string& title = grid_.TextMatrix(0, col);
    if (titles_[static_cast<size_t>(col)] != title) {
      titles_[static_cast<size_t>(col)] = title;
      changed = true;
    }
  }
  return changed;
}

}  // namespace rz::qt
