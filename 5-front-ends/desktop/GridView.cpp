#include "desktop/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace rz::qt {

namespace {

// A row whose height the grid does not set is this high, as the grid control's
// own default.
constexpr int kDefaultRowHeightTwips = 240;
// The grid lines between the cells are one pixel wide.
constexpr int kGridLine = 1;

}  // namespace

// Paints a cell as the grid control does: its own colours, the selection
// highlighted except the current cell, which carries a focus frame. Reads the
// grid straight through the model, so that a view of thousands of rows paints
// in a moment.
class CellPainter : public QStyledItemDelegate {
 public:
  CellPainter(const GridModel& model, const QTableView& view, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool current = index == view_.currentIndex();
    const bool selected = (option.state & QStyle::State_Selected) && !current;
    PaintCell(painter, option.rect, index.row(), index.column(), selected, current, option.palette,
              option.font);
  }

  // What a run of cells painted one after another has already done: the
  // colour their whole block was filled with, and the pen last set.
  struct Run {
    QColor blockBack;
    QColor pen;
  };

  // One cell in its rectangle of the viewport; the palette's current colour
  // group is the one the cell is painted in. Within a run, a cell of the
  // block's colour is not filled again, nor the pen set to the colour it has.
  void PaintCell(QPainter* painter, const QRect& rect, int row, int col, bool selected,
                 bool current, const QPalette& palette, const QFont& font,
                 Run* run = nullptr) const {
    QColor back = model_.Background(row, col);
    QColor fore = model_.Foreground(row, col);
    if (selected) {
      back = palette.color(QPalette::Highlight);
      fore = palette.color(QPalette::HighlightedText);
    }
    if (!back.isValid()) back = palette.color(QPalette::Base);
    if (!fore.isValid()) fore = palette.color(QPalette::Text);
    if (!run || back != run->blockBack) painter->fillRect(rect, back);
    const std::string& text = model_.RawText(row, col);
    if (!text.empty()) {
      if (!run || fore != run->pen) {
        painter->setPen(fore);
        if (run) run->pen = fore;
      }
      DrawCellText(painter, rect, font, text, model_.Alignment(row, col));
    }
    if (current) {
      QPen frame(palette.color(QPalette::Text));
      frame.setStyle(view_.hasFocus() ? Qt::DotLine : Qt::SolidLine);
      painter->setPen(frame);
      painter->drawRect(rect.adjusted(0, 0, -1, -1));
      if (run) run->pen = QColor();
    }
  }

 private:
  // Cell texts are drawn from laid-out texts kept by the grid's text: a
  // results table repeats few texts, and laying a text out costs far more
  // than drawing it. Found by the grid's own string, a kept text needs no
  // conversion.
  void DrawCellText(QPainter* painter, const QRect& rect, const QFont& font,
                    const std::string& text, Qt::Alignment alignment) const {
    if (font != cacheFont_ || cache_.size() > kMostCachedTexts) {
      cache_.clear();
      cacheFont_ = font;
    }
    auto found = cache_.find(text);
    if (found == cache_.end()) {
      QStaticText laid(QString::fromStdString(text));
      laid.setTextFormat(Qt::PlainText);
      laid.setPerformanceHint(QStaticText::AggressiveCaching);
      laid.prepare(QTransform(), font);
      found = cache_.emplace(text, std::move(laid)).first;
    }
    const QStaticText& laid = found->second;
    const QRect area = rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    const QSizeF size = laid.size();
    qreal x = area.left();
    if (alignment & Qt::AlignHCenter) x = area.left() + (area.width() - size.width()) / 2;
    const qreal y = area.top() + (area.height() - size.height()) / 2;
    const bool overflows = size.width() > area.width();
    if (overflows) {
      painter->save();
      painter->setClipRect(area);
    }
    painter->drawStaticText(QPointF(overflows ? area.left() : x, y), laid);
    if (overflows) painter->restore();
  }

  static constexpr int kCellPadding = 3;
  static constexpr size_t kMostCachedTexts = 20000;
  const GridModel& model_;
  const QTableView& view_;
  mutable std::unordered_map<std::string, QStaticText> cache_;
  mutable QFont cacheFont_;
};

namespace {

QString ColorName(Color color, const char* fallback) {
  const QColor qcolor = ToQColor(color);
  return qcolor.isValid() ? qcolor.name() : QString(fallback);
}

}  // namespace

GridView::GridView(const Grid& grid, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(new GridModel(grid, this)),
      cells_(new CellPainter(*model_, *this, this)) {
  setModel(model_);
  setItemDelegate(cells_);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
  // Uniform rows let a view of 5283 rows lay out at once.
  verticalHeader()->setMinimumSectionSize(1);
  // The form keeps the first row shown, however the view came to scroll.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    const int first = FirstShownRow();
    if (first == seenTopRow_) return;
    seenTopRow_ = first;
    if (scrolled) scrolled(first);
  });
}

void GridView::Sync(const TwipScale& scale) {
  scale_ = &scale;
  if (model_->Refresh()) reset_ = true;
  if (reset_ || grid_.Changes() != seenChanges_) {
    seenChanges_ = grid_.Changes();
    ApplyShape(scale);
    ApplyCursor();
  }
  reset_ = false;
}

void GridView::ApplyShape(const TwipScale& scale) {
  // Each setter is called only for a real change: the headers lay out all
  // 5283 rows again on every call.
  const int rowHeight = grid_.RowHeight(1) > 0 ? grid_.RowHeight(1) : kDefaultRowHeightTwips;
  if (verticalHeader()->defaultSectionSize() != scale.Px(rowHeight))
    verticalHeader()->setDefaultSectionSize(scale.Px(rowHeight));
  const int titleHeight = grid_.RowHeight(0) > 0 ? grid_.RowHeight(0) : kDefaultRowHeightTwips;
  if (horizontalHeader()->height() != scale.Px(titleHeight) ||
      horizontalHeader()->minimumHeight() != scale.Px(titleHeight))
    horizontalHeader()->setFixedHeight(scale.Px(titleHeight));
  ApplyWidths();
  const QString style = QString(
                            "QHeaderView::section { background-color: %1; color: %2;"
                            " border: 0px; border-right: 1px solid #c0c0c0;"
                            " border-bottom: 1px solid #c0c0c0; padding: 1px; }")
                            .arg(ColorName(grid_.BackColorFixed, "#c0c0c0"),
                                 ColorName(grid_.ForeColorFixed, "#000000"));
  if (horizontalHeader()->styleSheet() != style) horizontalHeader()->setStyleSheet(style);
}

void GridView::ApplyWidths() {
  if (!scale_) return;
  int total = 0, last = -1;
  for (int col = 0; col < grid_.Cols(); ++col) {
    if (grid_.ColWidth(col) <= 0) continue;
    total += scale_->Px(grid_.ColWidth(col));
    last = col;
  }
  const int room = viewport()->width();
  stretch_ = total > 0 && room > total ? static_cast<double>(room) / total : 1.0;
  int left = 0;
  for (int col = 0; col < grid_.Cols(); ++col) {
    const int width = grid_.ColWidth(col);
    // A width of 0 keeps the column and its cells but shows nothing of it.
    if (isColumnHidden(col) != (width == 0)) setColumnHidden(col, width == 0);
    if (width <= 0) continue;
    // Each column ends where its share of the room ends, the last at the
    // room's edge: no rounding leaves a gap.
    const int documentRight = left + scale_->Px(width);
    int pixels = static_cast<int>(std::lround(documentRight * stretch_)) -
                 static_cast<int>(std::lround(left * stretch_));
    if (col == last && stretch_ > 1.0)
      pixels = room - static_cast<int>(std::lround(left * stretch_));
    left = documentRight;
    if (columnWidth(col) != pixels) setColumnWidth(col, pixels);
  }
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  ApplyWidths();
}

void GridView::ApplyCursor() {
  QItemSelectionModel* selection = selectionModel();
  const int top = grid_.SelTopRow() - 1, bottom = grid_.SelBottomRow() - 1;
  const int left = grid_.SelLeftCol(), right = grid_.SelRightCol();
  QItemSelection range;
  if (bottom >= 0 && grid_.Cols() > 0)
    range.select(model_->index(std::max(top, 0), left), model_->index(bottom, right));
  selection->select(range, QItemSelectionModel::ClearAndSelect);
  const QModelIndex current = model_->index(grid_.Row() - 1, grid_.Col());
  selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);

  if (grid_.TopRow() != seenTopRow_) {
    seenTopRow_ = grid_.TopRow();
    const QModelIndex topIndex = model_->index(std::max(grid_.TopRow() - 1, 0), 0);
    if (topIndex.isValid()) scrollTo(topIndex, QAbstractItemView::PositionAtTop);
  }
  if (grid_.Row() != seenRow_ || grid_.Col() != seenCol_) {
    seenRow_ = grid_.Row();
    seenCol_ = grid_.Col();
    if (current.isValid()) scrollTo(current, QAbstractItemView::EnsureVisible);
  }
  viewport()->update();
}

bool GridView::PaintsDirectly() const {
  const QHeaderView* rows = verticalHeader();
  const QHeaderView* cols = horizontalHeader();
  return !isRightToLeft() && !alternatingRowColors() && gridStyle() == Qt::SolidLine &&
         !rows->sectionsHidden() && !rows->sectionsMoved() && !cols->sectionsMoved();
}

void GridView::paintEvent(QPaintEvent* event) {
  // The table's own painting goes through the style and a full set of item
  // options for every cell. The grid's cells are all plain, so they are
  // painted here straight from the grid, pixel for pixel as the table paints
  // them, and the grid lines are filled in one stroke each: a whole screen of
  // results repaints in a fraction of the time.
  if (!PaintsDirectly()) {
    QTableView::paintEvent(event);
    return;
  }
  const QHeaderView* rows = verticalHeader();
  const QHeaderView* cols = horizontalHeader();
  if (rows->count() == 0 || cols->count() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QPalette palette = option.palette;
  if (option.state & QStyle::State_Enabled) palette.setCurrentColorGroup(QPalette::Normal);
  const int gridSize = showGrid() ? kGridLine : 0;
  const QColor gridColor = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));

  const QItemSelection selection = selectionModel()->selection();
  const QModelIndex current = currentIndex();
  const PaintLook look{palette, option.font, gridSize, gridColor, selection, current};

  QPainter painter(viewport());
  // Widgets over the grid (the results panel) cut the region to paint into
  // several rectangles. The raster engine draws text clipped to such a region
  // span by span, and clipped to one rectangle in whole glyphs, which is
  // quicker. So each rectangle is painted on its own, the cells it cuts
  // through drawn in each, clipped to it.
  const QRegion& region = event->region();
  if (region.rectCount() == 1) {
    PaintPart(painter, region.boundingRect(), look);
    return;
  }
  for (const QRect& part : region) {
    painter.setClipRect(part);
    PaintPart(painter, part, look);
  }
}

void GridView::PaintPart(QPainter& painter, QRect area, const PaintLook& look) {
  const QHeaderView* rows = verticalHeader();
  const QHeaderView* cols = horizontalHeader();
  const int gridSize = look.gridSize;
  // The cells end at the last row and column; the viewport's background
  // shows beyond them.
  area.setRight(std::min(area.right(), cols->length() - cols->offset() - 1));
  area.setBottom(std::min(area.bottom(), rows->length() - rows->offset() - 1));
  if (!area.isValid()) return;
  int left = cols->visualIndexAt(area.left());
  int right = cols->visualIndexAt(area.right());
  if (left < 0) left = 0;
  if (right < 0) right = cols->count() - 1;
  const int top = rows->visualIndexAt(area.top());
  int bottom = rows->visualIndexAt(area.bottom());
  if (bottom < 0) bottom = rows->count() - 1;
  if (top < 0 || top > bottom) return;

  struct Column {
    int col, x, width;
  };
  std::vector<Column> shown;
  for (int col = left; col <= right; ++col) {
    if (!cols->isSectionHidden(col))
      shown.push_back({col, columnViewportPosition(col), columnWidth(col) - gridSize});
  }
  // The block of cells filled at once in the plain cell colour; only cells of
  // another colour are filled again. Between the cells, the grid lines drawn
  // last cover the block's colour.
  CellPainter::Run run;
  run.blockBack = look.palette.color(QPalette::Base);
  // A viewport that fills its background in that colour has filled the block
  // already.
  const QWidget* port = viewport();
  const bool filled = port->autoFillBackground() &&
                      port->palette().brush(port->backgroundRole()).style() == Qt::SolidPattern &&
                      port->palette().color(port->backgroundRole()) == run.blockBack;
  if (!shown.empty() && !filled) {
    const Column& last = shown.back();
    const int blockTop = rowViewportPosition(top);
    const int blockBottom = rowViewportPosition(bottom) + rowHeight(bottom) - gridSize;
    painter.fillRect(
        QRect(QPoint(shown.front().x, blockTop), QPoint(last.x + last.width - 1, blockBottom - 1)),
        run.blockBack);
  }
  for (int row = top; row <= bottom; ++row) {
    const int y = rowViewportPosition(row);
    const int height = rowHeight(row) - gridSize;
    for (const Column& column : shown) {
      const bool isCurrent = look.current.row() == row && look.current.column() == column.col;
      bool selected = false;
      if (!isCurrent) {
        for (const QItemSelectionRange& range : look.selection) {
          if (row >= range.top() && row <= range.bottom() && column.col >= range.left() &&
              column.col <= range.right()) {
            selected = true;
            break;
          }
        }
      }
      cells_->PaintCell(&painter, QRect(column.x, y, column.width, height), row, column.col,
                        selected, isCurrent, look.palette, look.font, &run);
    }
  }
  if (!gridSize) return;
  // Each row's line below it and each column's line to its right, across the
  // painted area.
  for (int row = top; row <= bottom; ++row) {
    const int lineY = rowViewportPosition(row) + rowHeight(row) - gridSize;
    painter.fillRect(QRect(area.left(), lineY, area.width(), kGridLine), look.gridColor);
  }
  for (const Column& column : shown) {
    painter.fillRect(QRect(column.x + column.width, area.top(), kGridLine, area.height()),
                     look.gridColor);
  }
}

QPoint GridView::CellAt(QPoint viewportPoint) const {
  const QModelIndex index = indexAt(viewportPoint);
  if (!index.isValid()) return QPoint(-1, -1);
  return QPoint(index.column(), index.row() + 1);
}

QRect GridView::CellRect(int row, int col) const {
  return visualRect(model_->index(row - 1, col));
}

int GridView::FirstShownRow() const {
  const int modelRow = rowAt(0);
  return modelRow < 0 ? grid_.FixedRows : modelRow + 1;
}

int GridView::RowsPerPage() const {
  return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

QPoint GridView::TwipsAt(QPoint viewportPoint, const TwipScale& scale) const {
  // The grid's own coordinates start at its top-left corner, above the title
  // row; the viewport starts below it.
  // Columns shown wider than the grid's widths count at the grid's widths.
  const QPoint inGrid = viewportPoint + viewport()->pos();
  return QPoint(scale.Twips(static_cast<int>(std::lround(inGrid.x() / stretch_))),
                scale.Twips(inGrid.y()));
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab leaves a grid whose Tab key moves the cursor.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      (event->modifiers() & Qt::ControlModifier)) {
    const bool next = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    QAbstractScrollArea::focusNextPrevChild(next);
    return;
  }
  if (keyPressed) keyPressed(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
  if (keyReleased) keyReleased(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (focusPolicy() != Qt::NoFocus && !hasFocus()) setFocus(Qt::MouseFocusReason);
  if (mousePressed) mousePressed(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (mouseMoved) mouseMoved(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (mouseReleased) mouseReleased(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A second click is one more press, as the grid control sees it.
  mousePressEvent(event);
}

bool GridView::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && tabReachesKeys_ && keyPressed) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      key->accept();
      keyPressed(key);
      if (key->isAccepted()) return true;
      // The key handler let it go: the focus moves on.
      const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      focusNextPrevChild(next);
      return true;
    }
  }
  return QTableView::event(event);
}

}  // namespace rz::qt
