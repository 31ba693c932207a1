// The desktop program on Qt's offscreen platform, driven through its real
// widgets and menu actions. Each test keeps its settings, its defaults file and
// its program folder in a temporary folder of its own, and answers the modal
// boxes and dialogs through the platform's test hooks, so that nothing waits
// for a person.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopProgram.h"
#include "desktop/GridView.h"
#include "desktop/MainWindow.h"
#include "desktop/SplashWindow.h"
#include "fixtures/TempFolder.h"

namespace rz::test {

// One application for the whole test program (Qt allows one).
inline QApplication& Application() {
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* created = new QApplication(argc, argv);
    qt::PrepareApplication(*created);
    return created;
  }();
  return *app;
}

// The number of pixels in which two pictures differ; more than either has
// when their sizes differ.
inline int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x)
      count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

class DesktopTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string programFolder = folder / "program";
  std::unique_ptr<qt::DesktopProgram> program;
  // Answers to Yes/No questions, in order; Yes when none is left.
  std::deque<MsgResult> answers;
  // Answers to the question whether to save changes, in order; No when none
  // is left.
  std::deque<MsgResult> saveChangesAnswers;
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  std::vector<FileDialogRequest> saveRequests;

  void SetUp() override {
    std::filesystem::create_directories(programFolder);
    // The user's folders and the settings store of this test alone.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(folder / "settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(folder / "settings"));
    Application();
  }

  void TearDown() override {
    if (program && program->Main()) program->Main()->close();
    program.reset();
    QApplication::processEvents();
  }

  // Starts the program (the splash shows) with the hooks in place.
  void Start(std::optional<std::string> file = {}) {
    program = std::make_unique<qt::DesktopProgram>(
        qt::DesktopProgram::Options{file, programFolder, folder / "user"});
    qt::QtPlatform& platform = program->platform();
    platform.messageHook = [this](const qt::QtPlatform::Message& message) {
      if (message.buttons == MsgButtons::Ok) return MsgResult::Ok;
      if (message.buttons == MsgButtons::YesNoCancel) {
        if (saveChangesAnswers.empty()) return MsgResult::No;
        const MsgResult answer = saveChangesAnswers.front();
        saveChangesAnswers.pop_front();
        return answer;
      }
      if (answers.empty()) return MsgResult::Yes;
      MsgResult answer = answers.front();
      answers.pop_front();
      return answer;
    };
    platform.openDialogHook = [this](const FileDialogRequest&) {
      std::optional<std::string> answer;
      if (!openAnswers.empty()) {
        answer = openAnswers.front();
        openAnswers.pop_front();
      }
      return answer;
    };
    platform.saveDialogHook = [this](const FileDialogRequest& request) {
      saveRequests.push_back(request);
      std::optional<std::string> answer;
      if (!saveAnswers.empty()) {
        answer = saveAnswers.front();
        saveAnswers.pop_front();
      }
      return answer;
    };
    program->Start();
  }

  // Starts the program and dismisses the splash with a key, as a user does.
  qt::MainWindow& StartToInputScreen(std::optional<std::string> file = {}) {
    Start(std::move(file));
    QTest::keyClick(program->Splash(), Qt::Key_Space);
    EXPECT_NE(program->Main(), nullptr);
    QApplication::processEvents();
    return *program->Main();
  }

  frmMain& form() { return program->form(); }
  qt::MainWindow& window() { return *program->Main(); }
  qt::GridView* survey() { return window().GridOf(form().Grid1); }
  qt::GridView* results() { return window().GridOf(form().Grid2); }

  // The centre of a grid cell (row 1 is the first row below the titles) in
  // the view's viewport, scrolled into view first.
  static QPoint CellCentre(qt::GridView* view, int row, int col) {
    view->ScrollToShow(row, col);
    return view->CellRect(row, col).center();
  }
  // The grid as a screen reader sees it.
  static QAccessibleTableInterface* AccessibleTable(qt::GridView* view) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    return table ? table->tableInterface() : nullptr;
  }
  // The grid row and column of the cell a screen reader is told is current.
  static QPoint CurrentCellHeard(qt::GridView* view) {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(view)->focusChild();
    if (!cell || !cell->tableCellInterface()) return QPoint(-1, -1);
    int column = cell->tableCellInterface()->columnIndex();
    int col = 0;
    for (; col < view->grid().Cols(); ++col) {
      if (view->ColumnWidth(col) > 0 && column-- == 0) break;
    }
    return QPoint(col, cell->tableCellInterface()->rowIndex() + view->grid().FixedRows);
  }
  // Clicks a grid cell as a user does.
  static void ClickCell(qt::GridView* view, int row, int col,
                        Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, CellCentre(view, row, col));
  }
  // Makes the window the active one, as it is for a user typing into it (the
  // menus' shortcuts act only in the active window).
  void Activate() {
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  // Chooses a menu item as a user does: its real action.
  void Choose(MenuItem& item) {
    QAction* action = window().ActionOf(item);
    ASSERT_NE(action, nullptr) << item.Caption.get();
    ASSERT_TRUE(action->isEnabled()) << item.Caption.get();
    action->trigger();
    QApplication::processEvents();
  }

  const std::vector<qt::QtPlatform::Message>& messages() { return program->platform().messages; }

  // A design file of the fixtures copied into the test's folder.
  std::string CopyFixture(const std::string& name, const std::string& as) {
    const std::string to = folder / as;
    std::filesystem::copy_file(std::string(RIDARAZ_FIXTURES) + "/designs/" + name, to,
                               std::filesystem::copy_options::overwrite_existing);
    return to;
  }
  // The fixture's defaults file as the program's own.
  void UseDefaults(const std::string& name) {
    std::filesystem::copy_file(std::string(RIDARAZ_FIXTURES) + "/designs/" + name,
                               programFolder + "/Default.VEL",
                               std::filesystem::copy_options::overwrite_existing);
  }
};

}  // namespace rz::test
