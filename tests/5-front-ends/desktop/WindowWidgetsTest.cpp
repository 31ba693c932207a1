// The main window's own widgets as the form sets them: labels fitted to their
// captions and painting their kept captions as a plain label paints, and the
// toolbar, whose picture is kept, painting as the style paints it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include "DesktopFixture.h"
#include "desktop/CaptionLabel.h"
#include "desktop/WindowFont.h"

namespace rz::test {
namespace {

TEST_F(DesktopTest, LabelsFitTheirCaptionsAndStayPutWhileTheyDoNotChange) {
  qt::MainWindow& main = StartToInputScreen();
  const std::string longCaption = "A caption much longer than any box of the window has room for";
  struct Case {
    const char* name;
    Label& label;
    bool keepsItsBox;  // a coloured or centred label: its font shrinks instead
  };
  Case cases[] = {{"plain", form().lblName, false},
                  {"centred", form().frmDisplayLbl[kHighestHeadTitle], true}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLabel* widget = main.LabelOf(c.label);
    ASSERT_NE(widget, nullptr);
    const QRect placed = widget->geometry();
    const QFont font = widget->font();
    c.label.Caption = longCaption;
    main.Sync();
    const QRect fitted = widget->geometry();
    EXPECT_EQ(fitted.topLeft(), placed.topLeft());
    if (c.keepsItsBox) {
      EXPECT_EQ(fitted.width(), placed.width());
      EXPECT_LT(widget->font().pointSizeF(), font.pointSizeF());
    } else {
      EXPECT_EQ(widget->font(), font);
      EXPECT_GE(
          fitted.width(),
          QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(longCaption)));
    }
    // Brought in line again with nothing changed, the label keeps its place.
    main.Sync();
    EXPECT_EQ(widget->geometry(), fitted);
    // Back to a short caption: back in its box, in its own font.
    c.label.Caption = "Short";
    main.Sync();
    EXPECT_EQ(widget->geometry(), placed);
    EXPECT_EQ(widget->font(), font);
  }
}

TEST(CaptionLabelTest, PaintsAsAPlainLabelPaints) {
  Application();
  struct Case {
    QString caption;
    Qt::Alignment alignment;
    double points;
    bool bold, framed, coloured, enabled;
  };
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  const Case cases[] = {
      {"Highest Head", Qt::AlignCenter, qt::kWindowPoints, false, true, false, true},
      {"3.85", Qt::AlignCenter, qt::kWindowPoints, false, true, true, true},
      {"Distribution Uniformity = 68.6", left, 9.75, true, false, true, true},
      {"Total Acres = 179.5", left, 9.75, false, false, false, true},
      {"Name:", left, qt::kWindowPoints, false, false, false, true},
      {"A caption far too long for the box it has", Qt::AlignCenter, qt::kWindowPoints, false, true,
       false, true},
      {"Greyed", left, qt::kWindowPoints, false, false, false, false},
      {"", Qt::AlignCenter, qt::kWindowPoints, false, true, false, true},
  };
  QWidget window;
  window.resize(300, 100);
  window.show();
  for (const Case& c : cases) {
    for (int height = 13; height <= 26; ++height) {
      SCOPED_TRACE(c.caption.toStdString() + " at " + std::to_string(height) + " pixels");
      QLabel plain(&window);
      qt::CaptionLabel kept(&window);
      for (QLabel* label : {&plain, static_cast<QLabel*>(&kept)}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(c.alignment);
        label->setFont(qt::WindowFont(c.points, c.bold));
        label->setGeometry(0, 0, 150, height);
        if (c.framed) label->setFrameShape(QFrame::Box);
        if (c.coloured) {
          QPalette palette = label->palette();
          palette.setColor(QPalette::Window, QColor(255, 255, 0));
          palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
          label->setPalette(palette);
          label->setAutoFillBackground(true);
        }
        label->setEnabled(c.enabled);
        label->setText(c.caption);
        label->show();
      }
      // Painted once with the caption laid out, then from the kept layout.
      for (int time = 0; time < 2; ++time)
        EXPECT_EQ(DifferentPixels(kept.grab().toImage(), plain.grab().toImage()), 0);
    }
  }
}

TEST_F(DesktopTest, ToolbarFromItsPicturePaintsAsTheStylePaintsIt) {
  qt::MainWindow& main = StartToInputScreen();
  QToolBar* bar = main.ToolBar();
  ASSERT_NE(bar, nullptr);
  // Painted, then shown from its picture.
  const QImage first = bar->grab().toImage();
  const QImage second = bar->grab().toImage();
  QStyle* kept = bar->style();
  bar->setStyle(QApplication::style());
  const QImage plain = bar->grab().toImage();
  bar->setStyle(kept);
  EXPECT_EQ(DifferentPixels(first, plain), 0);
  EXPECT_EQ(DifferentPixels(second, plain), 0);
}

}  // namespace
}  // namespace rz::test
