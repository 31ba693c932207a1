// A grid's title row: a header that keeps the picture of each title and shows
// it again as long as nothing it shows has changed. The titles wrap over
// several lines and are styled by a style sheet, so painting them costs a good
// part of showing the results after a run; their pictures are the same every
// time.
#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPixmap>
#include <QString>

namespace rz::qt {

class CachedHeaderView : public QHeaderView {
  Q_OBJECT
 public:
  CachedHeaderView(Qt::Orientation orientation, QWidget* parent);

  // A title row of fixed height needs none of its titles measured: the table
  // gives it the fixed height whatever the hint says. Measured, every wrapped
  // title would be laid out again each time the grid is shown.
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  // Everything a section's picture depends on: its size, title and place
  // among the sections, and the header's state and look.
  struct SectionLook {
    QSize size;
    int visualIndex = -1, count = 0, alignment = 0;
    bool enabled = false, active = false;
    qreal pixelRatio = 0;
    qint64 palette = 0;
    QFont font;
    QString styleSheet, title;
    bool operator==(const SectionLook&) const = default;
  };
  SectionLook LookOf(const QRect& rect, int logicalIndex, const QPainter& painter) const;

  struct Picture {
    SectionLook look;
    QPixmap pixmap;  // null: the section is painted each time
  };
  mutable QHash<int, Picture> pictures_;
};

}  // namespace rz::qt
