// Files as a user reaches them in the real window: File > Recent Files across
// starts of the program, the Open dialog's first filter, design and survey
// files dropped on the window and on a text box, and the status bar's word
// on what was done.
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "DesktopFixture.h"
#include "desktop/QtPlatform.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

class RecentFilesAndDropsTest : public DesktopTest {
 protected:
  QMenu* RecentMenu() { return window().ActionOf(form().mnuRecentFiles)->menu(); }

  // The recent files the menu shows, as their captions.
  QStringList Shown() {
    QStringList shown;
    for (int i = 0; i < kRecentFileCount; ++i) {
      QAction* action = window().ActionOf(form().mnuRecentFile[i]);
      if (action->isVisible()) shown << action->text();
    }
    return shown;
  }

  QString StatusText() { return window().statusBar()->findChild<QLabel*>("statusText")->text(); }

  // Drops a file on a widget as the window system delivers it.
  static void Drop(QWidget* target, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    QApplication::processEvents();
  }
};

TEST_F(RecentFilesAndDropsTest, RecentFilesOpenAcrossStartsAndAMissingOneGoes) {
  StartToInputScreen();
  EXPECT_FALSE(window().ActionOf(form().mnuRecentFiles)->isEnabled());
  const std::string first = CopyFixture("s100r01-results.PFD", "first.PFD");
  const std::string second = CopyFixture("s100r09-results.CSD", "second.CSD");
  openAnswers = {first, second};
  Choose(form().mnuFileOpen);
  Choose(form().mnuFileOpen);
  EXPECT_EQ(StatusText().toStdString(), "Opened " + second);
  // Saved under a new name: that one heads the list.
  const std::string third = folder / "third.CSD";
  saveAnswers.push_back(third);
  Choose(form().mnuFileSaveAs);
  EXPECT_EQ(StatusText().toStdString(), "Saved " + third);
  EXPECT_EQ(Shown(), (QStringList{"&1 " + QString::fromStdString(third),
                                  "&2 " + QString::fromStdString(second),
                                  "&3 " + QString::fromStdString(first)}));

  // The next start lists them too; choosing one opens it.
  TearDown();
  StartToInputScreen();
  ASSERT_EQ(Shown().size(), 3);
  Choose(form().mnuRecentFile[2]);
  EXPECT_EQ(form().ds.FileTitle, first);
  EXPECT_TRUE(form().Grid2.Visible);
  EXPECT_EQ(Shown().first().toStdString(), "&1 " + first);

  std::filesystem::remove(second);
  Choose(form().mnuRecentFile[2]);
  ASSERT_FALSE(messages().empty());
  EXPECT_NE(messages().back().text.find(second), std::string::npos);
  EXPECT_EQ(form().ds.FileTitle, first);
  EXPECT_EQ(Shown().size(), 2);

  Choose(form().mnuClearRecentFiles);
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_FALSE(window().ActionOf(form().mnuRecentFiles)->isEnabled());
}

TEST_F(RecentFilesAndDropsTest, OpenListsEveryKindOfDesignFirst) {
  StartToInputScreen();
  std::vector<FileDialogRequest> requests;
  program->platform().openDialogHook = [&](const FileDialogRequest& request) {
    requests.push_back(request);
    return std::optional<std::string>();
  };
  Choose(form().mnuFileOpen);
  ASSERT_EQ(requests.size(), 1u);
  const QStringList filters = qt::NameFilters(requests[0].filter);
  ASSERT_EQ(filters.size(), 7);
  EXPECT_EQ(filters[0], "RIDARAZ designs (*.PFD *.CSD *.DSD *.CSH *.XFD)");
  EXPECT_EQ(filters[1], "Planned Design (*.PFD)");
  EXPECT_TRUE(filters.last().startsWith("All file types"));
}

TEST_F(RecentFilesAndDropsTest, ADroppedDesignOpensAndADroppedSurveyImportsEvenOnATextBox) {
  StartToInputScreen();
  const std::string design = CopyFixture("s100r01-results.PFD", "dropped.PFD");
  Drop(&window(), design);
  EXPECT_EQ(form().ds.FileTitle, design);
  EXPECT_TRUE(form().Grid2.Visible);
  EXPECT_EQ(StatusText().toStdString(), "Opened " + design);

  Choose(form().mnuWindowInfo);
  const std::string survey = folder / "survey.csv";
  std::ofstream(survey) << "Station,Elevation\r\n0,10\r\n50,9.5\r\n";
  qt::TextBoxWidget* name = window().BoxOf(form().txtInfo[kNameField]);
  const std::string nameBefore = form().txtInfo[kNameField].Text();
  Drop(name, survey);
  EXPECT_EQ(form().Grid1.TextMatrix(2, kStationCol), "50");
  EXPECT_EQ(form().Grid1.TextMatrix(3, kStationCol), "");
  EXPECT_EQ(form().txtInfo[kNameField].Text(), nameBefore);
  EXPECT_EQ(name->text().toStdString(), nameBefore);
  // The input screen rewrites the opened design's survey cells in its own
  // format, so the import may first ask (answered No) whether to save it;
  // nothing else is said.
  for (const auto& message : messages())
    EXPECT_EQ(message.text, "Save the changes to dropped.PFD?");
}

}  // namespace
}  // namespace rz::test
