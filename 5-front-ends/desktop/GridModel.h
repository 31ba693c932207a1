// A grid of the window (survey or results) as a Qt table model. It reads the
// form's text matrix directly: no cell is copied. Row 0, the fixed title row,
// is the horizontal header; model row r is grid row r + 1.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "form/Grid.h"

namespace rz::qt {

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(const Grid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Tells the views what changed in the grid's cells since the last call: a
  // reset when the shape changed, else one change of every cell. Returns true
  // when the model was reset.
  bool Refresh();

  const Grid& grid() const { return grid_; }

  // A cell's text and look, straight from the grid (model row r is grid row
  // r + 1), for painting without going through QVariant.
  QString Text(int modelRow, int col) const;
  // The same text as the grid holds it, for painting without a copy.
  const std::string& RawText(int modelRow, int col) const;
  QColor Background(int modelRow, int col) const;
  QColor Foreground(int modelRow, int col) const;
  Qt::Alignment Alignment(int modelRow, int col) const;

 private:
  // Whether the title row differs from the titles last shown; remembers them.
  bool TitlesChanged();

  const Grid& grid_;
  int rows_, cols_;
  unsigned seenCellChanges_;
  std::vector<std::string> titles_;
};

// Whether any cell of a grid row holds text: only such rows show their cells'
// own background colours.
bool RowHoldsText(const Grid& grid, int row);

// The colour of a form colour, or an invalid colour for the default.
QColor ToQColor(Color color);

}  // namespace rz::qt
