#include "desktop/GridView.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "desktop/FormColor.h"
#include "desktop/GridAccessible.h"

namespace rz::qt {

namespace {

// A row whose height the grid does not set is this high, and a column whose
// width it does not set this wide, as the grid control's own defaults.
constexpr int kDefaultRowHeightTwips = 240;
constexpr int kDefaultColWidthTwips = 1500;
// The grid lines between the cells are one pixel wide.
constexpr int kGridLine = 1;
// A cell's text keeps this far from its left and right edges; a title this
// far from every edge.
constexpr int kCellPadding = 3;
constexpr int kTitlePadding = 1;
// Scrolling sideways moves by this many pixels a step.
constexpr int kSideStepPx = 20;

// Whether any cell of a grid row holds text. A cell keeps its colours after a
// shorter table has cleared its row's texts; an empty row shows none of them,
// so that no coloured column runs on below the rows holding results.
bool RowHoldsText(const Grid& grid, int row) {
  for (int col = 0; col < grid.Cols(); ++col) {
    if (!grid.TextMatrix(row, col).empty()) return true;
  }
  return false;
}

}  // namespace

GridView::GridView(const Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
  InstallGridAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  horizontalScrollBar()->setSingleStep(kSideStepPx);
  verticalScrollBar()->setSingleStep(1);
  // The title row sits in the margin above the scrolled rows.
  setViewportMargins(0, titleHeight_, 0, 0);
}

// ---- shape ------------------------------------------------------------------

void GridView::Sync(const TwipScale& scale) {
  const bool rescaled = scale_ != &scale;
  scale_ = &scale;
  const bool reshaped = grid_.Rows() != seenRows_ || grid_.Cols() != seenCols_;
  if (!rescaled && !reshaped && grid_.Changes() == seenChanges_ &&
      grid_.CellChanges() == seenCellChanges_)
    return;
  seenChanges_ = grid_.Changes();
  seenCellChanges_ = grid_.CellChanges();
  seenRows_ = grid_.Rows();
  seenCols_ = grid_.Cols();
  ApplyShape();
  ApplyScrolling();
  if (reshaped && QAccessible::isActive()) {
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
  viewport()->update();
  update(TitlesArea());
}

void GridView::ApplyShape() {
  const int rowTwips = grid_.RowHeight(1) > 0 ? grid_.RowHeight(1) : kDefaultRowHeightTwips;
  const int titleTwips = grid_.RowHeight(0) > 0 ? grid_.RowHeight(0) : kDefaultRowHeightTwips;
  rowHeight_ = std::max(1, scale_->Px(rowTwips));
  if (scale_->Px(titleTwips) != titleHeight_) {
    titleHeight_ = scale_->Px(titleTwips);
    setViewportMargins(0, titleHeight_, 0, 0);
  }
  ApplyWidths();
}

void GridView::ApplyWidths() {
  if (!scale_) return;
  const int cols = grid_.Cols();
  std::vector<int> pixels(static_cast<size_t>(cols), 0);
  int total = 0, last = -1;
  for (int col = 0; col < cols; ++col) {
    const int twips = grid_.ColWidth(col) < 0 ? kDefaultColWidthTwips : grid_.ColWidth(col);
    // A width of 0 keeps the column and its cells but shows nothing of it.
    pixels[static_cast<size_t>(col)] = scale_->Px(twips);
    total += pixels[static_cast<size_t>(col)];
    if (twips > 0) last = col;
  }
  const int room = viewport()->width();
  stretch_ = total > 0 && room > total ? static_cast<double>(room) / total : 1.0;
  lefts_.assign(static_cast<size_t>(cols) + 1, 0);
  int documentLeft = 0;
  for (int col = 0; col < cols; ++col) {
    // Each column ends where its share of the room ends, the last shown at
    // the room's edge: no rounding leaves a gap.
    const int documentRight = documentLeft + pixels[static_cast<size_t>(col)];
    int right = static_cast<int>(std::lround(documentRight * stretch_));
    if (col >= last && stretch_ > 1.0) right = room;
    lefts_[static_cast<size_t>(col) + 1] = right;
    documentLeft = documentRight;
  }
  ApplyScrollRanges();
}

void GridView::ApplyScrollRanges() {
  const int fit = RowsPerPage();
  const int rows = DataRows();
  // The last row ends at the bottom of the view when scrolled all the way.
  const int wholeRows = viewport()->height() / rowHeight_;
  verticalScrollBar()->setRange(0, std::max(0, rows - std::max(wholeRows, 1)));
  verticalScrollBar()->setPageStep(fit);
  horizontalScrollBar()->setRange(0, std::max(0, ColumnsWidth() - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  ApplyWidths();
}

// ---- scrolling --------------------------------------------------------------

void GridView::ApplyScrolling() {
  if (grid_.TopRow() != seenTopRow_) {
    seenTopRow_ = grid_.TopRow();
    verticalScrollBar()->setValue(std::max(grid_.TopRow() - grid_.FixedRows, 0));
  }
  if (grid_.Row() != seenRow_ || grid_.Col() != seenCol_) {
    seenRow_ = grid_.Row();
    seenCol_ = grid_.Col();
    ScrollToShow(grid_.Row(), grid_.Col());
    AnnounceCurrentCell();
  }
}

void GridView::ScrollToShow(int row, int col) {
  const int index = row - grid_.FixedRows;
  if (index < 0 || index >= DataRows() || col < 0 || col >= grid_.Cols()) return;
  QScrollBar* rows = verticalScrollBar();
  const int wholeRows = std::max(1, viewport()->height() / rowHeight_);
  if (index < rows->value()) {
    rows->setValue(index);
  } else if (index >= rows->value() + wholeRows) {
    rows->setValue(index - wholeRows + 1);
  }
  QScrollBar* side = horizontalScrollBar();
  const int left = lefts_[static_cast<size_t>(col)], right = lefts_[static_cast<size_t>(col) + 1];
  if (right - left > viewport()->width() || left < side->value()) {
    side->setValue(left);
  } else if (right > side->value() + viewport()->width()) {
    side->setValue(right - viewport()->width());
  }
}

void GridView::scrollContentsBy(int dx, int /*dy*/) {
  viewport()->update();
  if (dx) update(TitlesArea());
  // The form keeps the first row shown, however the view came to scroll.
  const int first = FirstShownRow();
  if (first == seenTopRow_) return;
  seenTopRow_ = first;
  if (scrolled) scrolled(first);
}

int GridView::FirstShownRow() const {
  return DataRows() > 0 ? verticalScrollBar()->value() + grid_.FixedRows : grid_.FixedRows;
}

int GridView::RowsPerPage() const {
  return std::max(1, viewport()->height() / std::max(1, rowHeight_));
}

// ---- where things are -------------------------------------------------------

int GridView::ColumnX(int col) const {
  return lefts_[static_cast<size_t>(col)] - horizontalScrollBar()->value();
}

int GridView::ColumnWidth(int col) const {
  if (col < 0 || col + 1 >= static_cast<int>(lefts_.size())) return 0;
  return lefts_[static_cast<size_t>(col) + 1] - lefts_[static_cast<size_t>(col)];
}

int GridView::RowAt(int viewportY) const {
  if (viewportY < 0) return -1;
  const int index = verticalScrollBar()->value() + viewportY / rowHeight_;
  return index < DataRows() ? index + grid_.FixedRows : -1;
}

int GridView::ColumnAt(int viewportX) const {
  const int x = viewportX + horizontalScrollBar()->value();
  for (int col = 0; col + 1 < static_cast<int>(lefts_.size()); ++col) {
    if (x >= lefts_[static_cast<size_t>(col)] && x < lefts_[static_cast<size_t>(col) + 1])
      return col;
  }
  return -1;
}

QPoint GridView::CellAt(QPoint viewportPoint) const {
  const int row = RowAt(viewportPoint.y()), col = ColumnAt(viewportPoint.x());
  if (row < 0 || col < 0) return QPoint(-1, -1);
  return QPoint(col, row);
}

QRect GridView::CellRect(int row, int col) const {
  const int index = row - grid_.FixedRows;
  if (index < 0 || index >= DataRows() || col < 0 || col >= grid_.Cols()) return {};
  return QRect(ColumnX(col), (index - verticalScrollBar()->value()) * rowHeight_, ColumnWidth(col),
               rowHeight_);
}

QRect GridView::TitleRect(int col) const {
  if (col < 0 || col >= grid_.Cols()) return {};
  const QRect port = viewport()->geometry();
  return QRect(port.left() + ColumnX(col), port.top() - titleHeight_, ColumnWidth(col),
               titleHeight_);
}

QPoint GridView::TwipsAt(QPoint viewportPoint, const TwipScale& scale) const {
  // The grid's own coordinates start at its top-left corner, above the title
  // row; the viewport starts below it. Columns shown wider than the grid's
  // widths count at the grid's widths.
  const QPoint inGrid = viewportPoint + viewport()->pos();
  return QPoint(scale.Twips(static_cast<int>(std::lround(inGrid.x() / stretch_))),
                scale.Twips(inGrid.y()));
}

bool GridView::IsSelected(int row, int col) const {
  if (row == grid_.Row() && col == grid_.Col()) return false;
  return row >= std::max(grid_.SelTopRow(), grid_.FixedRows) && row <= grid_.SelBottomRow() &&
         col >= grid_.SelLeftCol() && col <= grid_.SelRightCol();
}

QString GridView::CellText(int row, int col) const {
  return QString::fromStdString(grid_.TextMatrix(row, col));
}

// ---- painting ---------------------------------------------------------------

bool GridView::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      // The frame and the scroll bars' corner first, then the title row in
      // the margin above the viewport.
      const bool handled = QAbstractScrollArea::event(event);
      QPainter painter(this);
      PaintTitles(painter, static_cast<QPaintEvent*>(event)->rect());
      return handled;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // A click on the titles does nothing, and goes no further.
      event->accept();
      return true;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
      if (tab && tabReachesKeys_ && keyPressed &&
          !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        key->accept();
        keyPressed(key);
        if (key->isAccepted()) return true;
        // The key handler let it go: the focus moves on.
        focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QAbstractScrollArea::event(event);
}

QRect GridView::TitlesArea() const {
  const QRect port = viewport()->geometry();
  return QRect(port.left(), port.top() - titleHeight_, port.width(), titleHeight_);
}

void GridView::PaintTitles(QPainter& painter, const QRect& area) {
  const QRect titles = TitlesArea();
  if (!titles.intersects(area) || lefts_.empty()) return;
  painter.setClipRect(titles.intersected(area));
  const QPalette& colours = palette();
  QColor back = ToQColor(grid_.BackColorFixed);
  QColor fore = ToQColor(grid_.ForeColorFixed);
  if (!back.isValid()) back = colours.color(QPalette::Button);
  if (!fore.isValid()) fore = colours.color(QPalette::ButtonText);
  QStyleOption option;
  option.initFrom(this);
  const QColor line = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  painter.fillRect(titles, back);
  painter.setFont(font());
  painter.setPen(fore);
  for (int col = 0; col < grid_.Cols(); ++col) {
    const int width = ColumnWidth(col);
    if (width <= 0) continue;
    const QRect section(titles.left() + ColumnX(col), titles.top(), width, titleHeight_);
    if (section.right() < area.left() || section.left() > area.right()) continue;
    const QRect text = section.adjusted(kTitlePadding, kTitlePadding, -kTitlePadding - kGridLine,
                                        -kTitlePadding - kGridLine);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(grid_.TextMatrix(0, col)));
    painter.fillRect(QRect(section.right(), section.top(), kGridLine, section.height()), line);
  }
  painter.fillRect(QRect(titles.left(), titles.bottom(), titles.width(), kGridLine), line);
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  PaintCells(painter, event->rect());
}

void GridView::PaintCells(QPainter& painter, const QRect& paintArea) {
  const int rows = DataRows();
  if (rows == 0 || lefts_.size() < 2) return;
  // The cells end at the last row and column; the viewport's background
  // shows beyond them.
  const int first = verticalScrollBar()->value();
  QRect area = paintArea;
  area.setRight(std::min(area.right(), ColumnX(grid_.Cols()) - 1));
  area.setBottom(std::min(area.bottom(), (rows - first) * rowHeight_ - 1));
  if (!area.isValid()) return;
  const int top = first + area.top() / rowHeight_;
  const int bottom = std::min(rows - 1, first + area.bottom() / rowHeight_);

  QStyleOption option;
  option.initFrom(this);
  QPalette colours = palette();
  colours.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
  const QColor base = colours.color(QPalette::Base), text = colours.color(QPalette::Text);
  const QColor highlight = colours.color(QPalette::Highlight);
  const QColor highlightedText = colours.color(QPalette::HighlightedText);
  const QColor line = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const QColor gridFore = ToQColor(grid_.ForeColor);
  painter.setFont(font());

  struct Column {
    int col, x, width;
  };
  std::vector<Column> shown;
  for (int col = 0; col < grid_.Cols(); ++col) {
    const int x = ColumnX(col), width = ColumnWidth(col);
    if (width > 0 && x + width > area.left() && x <= area.right())
      shown.push_back({col, x, width - kGridLine});
  }
  for (int index = top; index <= bottom; ++index) {
    const int row = index + grid_.FixedRows;
    const int y = (index - first) * rowHeight_;
    const bool holdsText = RowHoldsText(grid_, row);
    for (const Column& column : shown) {
      const QRect cell(column.x, y, column.width, rowHeight_ - kGridLine);
      const bool current = row == grid_.Row() && column.col == grid_.Col();
      const bool selected = !current && IsSelected(row, column.col);
      QColor back = holdsText ? ToQColor(grid_.CellBackColorAt(row, column.col)) : QColor();
      QColor fore = ToQColor(grid_.CellForeColorAt(row, column.col));
      if (!fore.isValid()) fore = gridFore;
      if (selected) {
        back = highlight;
        fore = highlightedText;
      }
      // The viewport has filled the plain cells already.
      if (back.isValid() && back != base) painter.fillRect(cell, back);
      const std::string& cellText = grid_.TextMatrix(row, column.col);
      if (!cellText.empty()) {
        painter.setPen(fore.isValid() ? fore : text);
        const QString shownText = QString::fromStdString(cellText);
        const int alignment = grid_.CellAlignmentAt(row, column.col)
                                  ? grid_.CellAlignmentAt(row, column.col)
                                  : grid_.ColAlignment(column.col);
        // A text keeps its padding from the cell's edges, and one too long
        // for its cell is cut at the cell's edge: a centred text at both.
        if (alignment == kAlignCenter) {
          painter.drawText(cell, Qt::TextSingleLine | Qt::AlignCenter, shownText);
        } else {
          painter.drawText(cell.adjusted(kCellPadding, 0, 0, 0),
                           Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignLeft, shownText);
        }
      }
      if (current) {
        QPen frame(text);
        frame.setStyle(hasFocus() ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(frame);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
      }
    }
  }
  // Each row's line below it and each column's line to its right, across the
  // painted area.
  for (int index = top; index <= bottom; ++index) {
    const int lineY = (index - first + 1) * rowHeight_ - kGridLine;
    painter.fillRect(QRect(area.left(), lineY, area.width(), kGridLine), line);
  }
  for (const Column& column : shown)
    painter.fillRect(QRect(column.x + column.width, area.top(), kGridLine, area.height()), line);
}

// ---- input ------------------------------------------------------------------

void GridView::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Tab leaves a grid whose Tab key moves the cursor.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      (event->modifiers() & Qt::ControlModifier)) {
    focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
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

void GridView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The current cell's frame is dotted while the grid has the focus.
  viewport()->update();
  AnnounceCurrentCell();
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void GridView::AnnounceCurrentCell() {
  if (!hasFocus() || !QAccessible::isActive()) return;
  const int index = AccessibleCellIndex(*this, grid_.Row(), grid_.Col());
  if (index < 0) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(index);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace rz::qt
