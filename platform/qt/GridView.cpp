#include "platform/qt/GridView.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace rz::qt {

namespace {

// A row whose height the grid does not set is this high, as the grid control's
// own default.
constexpr int kDefaultRowHeightTwips = 240;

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
    const int row = index.row(), col = index.column();
    const bool current = index == view_.currentIndex();
    const bool selected = (option.state & QStyle::State_Selected) && !current;
    QColor back = model_.Background(row, col);
    QColor fore = model_.Foreground(row, col);
    if (selected) {
      back = option.palette.color(QPalette::Highlight);
      fore = option.palette.color(QPalette::HighlightedText);
    }
    if (!back.isValid()) back = option.palette.color(QPalette::Base);
    if (!fore.isValid()) fore = option.palette.color(QPalette::Text);
    painter->fillRect(option.rect, back);
    const QString text = model_.Text(row, col);
    if (!text.isEmpty()) {
      painter->setPen(fore);
      DrawCellText(painter, option, text, model_.Alignment(row, col));
    }
    if (current) {
      QPen frame(option.palette.color(QPalette::Text));
      frame.setStyle(view_.hasFocus() ? Qt::DotLine : Qt::SolidLine);
      painter->setPen(frame);
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
  }

 private:
  // Cell texts are drawn from laid-out texts kept by their text: a results
  // table repeats few texts, and laying a text out costs far more than
  // drawing it.
  void DrawCellText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                    Qt::Alignment alignment) const {
    if (option.font != cacheFont_ || cache_.size() > kMostCachedTexts) {
      cache_.clear();
      cacheFont_ = option.font;
    }
    QStaticText& laid = cache_[text];
    if (laid.text().isEmpty()) {
      laid.setText(text);
      laid.setTextFormat(Qt::PlainText);
      laid.setPerformanceHint(QStaticText::AggressiveCaching);
      laid.prepare(QTransform(), option.font);
    }
    const QRect area = option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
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
  static constexpr qsizetype kMostCachedTexts = 20000;
  const GridModel& model_;
  const QTableView& view_;
  mutable QHash<QString, QStaticText> cache_;
  mutable QFont cacheFont_;
};

QString ColorName(Color color, const char* fallback) {
  const QColor qcolor = ToQColor(color);
  return qcolor.isValid() ? qcolor.name() : QString(fallback);
}

}  // namespace

GridView::GridView(const Grid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
  setModel(model_);
  setItemDelegate(new CellPainter(*model_, *this, this));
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
}

void GridView::Sync(const TwipScale& scale) {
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
  for (int col = 0; col < grid_.Cols(); ++col) {
    const int width = grid_.ColWidth(col);
    // A width of 0 keeps the column and its cells but shows nothing of it.
    if (isColumnHidden(col) != (width == 0)) setColumnHidden(col, width == 0);
    if (width > 0 && columnWidth(col) != scale.Px(width)) setColumnWidth(col, scale.Px(width));
  }
  const QString style = QString(
                            "QHeaderView::section { background-color: %1; color: %2;"
                            " border: 0px; border-right: 1px solid #c0c0c0;"
                            " border-bottom: 1px solid #c0c0c0; padding: 1px; }")
                            .arg(ColorName(grid_.BackColorFixed, "#c0c0c0"),
                                 ColorName(grid_.ForeColorFixed, "#000000"));
  if (horizontalHeader()->styleSheet() != style) horizontalHeader()->setStyleSheet(style);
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

QPoint GridView::CellAt(QPoint viewportPoint) const {
  const QModelIndex index = indexAt(viewportPoint);
  if (!index.isValid()) return QPoint(-1, -1);
  return QPoint(index.column(), index.row() + 1);
}

QPoint GridView::TwipsAt(QPoint viewportPoint, const TwipScale& scale) const {
  // The grid's own coordinates start at its top-left corner, above the title
  // row; the viewport starts below it.
  const QPoint inGrid = viewportPoint + viewport()->pos();
  return QPoint(scale.Twips(inGrid.x()), scale.Twips(inGrid.y()));
}

void GridView::keyPressEvent(QKeyEvent* event) {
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

}  // namespace rz::qt
