// The main window's own widgets as the form sets them: labels fitted to their
// captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include "DesktopFixture.h"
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

}  // namespace
}  // namespace rz::test
