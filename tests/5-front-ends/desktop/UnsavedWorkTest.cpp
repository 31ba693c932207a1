// Unsaved work in the real window: the caption names the design's file and
// ends with "*" while the design differs from what was last opened or saved,
// and every command that would replace or close a changed design asks first
// whether to save it.
#include <QTest>

#include "DesktopFixture.h"
#include "desktop/TextBoxWidget.h"

namespace rz::test {
namespace {

constexpr const char* kFieldCaption = "RIDARAZ   RERIVOZOV  Planned Field Design - field.PFD";

class UnsavedWorkTest : public DesktopTest {
 protected:
  int openDialogs = 0;

  void StartCounting(std::optional<std::string> file = {}) {
    openDialogs = 0;
    StartToInputScreen(std::move(file));
    Activate();
    auto answer = program->platform().openDialogHook;
    program->platform().openDialogHook = [this, answer](const FileDialogRequest& request) {
      ++openDialogs;
      return answer(request);
    };
  }

  void TypeName(const char* name) {
    qt::TextBoxWidget* box = window().BoxOf(form().txtInfo[kNameField]);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, name);
    ASSERT_EQ(form().txtInfo[kNameField].Text(), name);
  }

  std::vector<std::string> Questions() {
    std::vector<std::string> texts;
    for (const auto& message : messages()) {
      if (message.buttons != MsgButtons::YesNoCancel) continue;
      EXPECT_EQ(message.title, "RIDARAZ");
      texts.push_back(message.text);
    }
    return texts;
  }
};

TEST_F(UnsavedWorkTest, CaptionNamesTheFileAndShowsAStarWhileTheDesignIsChanged) {
  StartCounting();
  EXPECT_EQ(window().windowTitle(), kInputScreenCaption);
  TypeName("North 40");
  EXPECT_EQ(window().windowTitle(), QString(kInputScreenCaption) + "*");
  // Typed back as it was: no change.
  TypeName("");
  EXPECT_EQ(window().windowTitle(), kInputScreenCaption);

  // An opened file: its name without the folder, and no question before it.
  openAnswers.push_back(CopyFixture("s100r01-results.PFD", "field.PFD"));
  Choose(form().mnuFileOpen);
  EXPECT_EQ(window().windowTitle(), kFieldCaption);
  TypeName("Smith North");
  EXPECT_EQ(window().windowTitle(), QString(kFieldCaption) + "*");
  Choose(form().mnuFileSave);
  EXPECT_EQ(window().windowTitle(), kFieldCaption);
  EXPECT_NE(ReadBytes(folder / "field.PFD").find("Smith North"), std::string::npos);

  // A run, saved; then a re-run that gives the same results changes nothing.
  Choose(form().mnuDesignField);
  ASSERT_TRUE(form().Grid2.Visible);
  const QString runCaption = "RERIVOZOV  Planned Design - field.PFD";
  Choose(form().mnuFileSave);
  EXPECT_EQ(window().windowTitle(), runCaption);
  Choose(form().mnuDesignField);
  EXPECT_EQ(window().windowTitle(), runCaption);

  // New: no file any more.
  Choose(form().mnuFileNew);
  EXPECT_EQ(window().windowTitle(), "RERIVOZOV  Planned Design");
  EXPECT_TRUE(Questions().empty());
}

enum class Command { New, Open, Import, Exit, Close };

struct CommandCase {
  const char* name;
  Command command;
};
constexpr CommandCase kCommands[] = {{"New", Command::New},
                                     {"Open", Command::Open},
                                     {"Import Survey", Command::Import},
                                     {"Exit", Command::Exit},
                                     {"closing the window", Command::Close}};

class AskingCommandTest : public UnsavedWorkTest {
 protected:
  void Run(Command command) {
    switch (command) {
      case Command::New:
        Choose(form().mnuFileNew);
        break;
      case Command::Open:
        Choose(form().mnuFileOpen);
        break;
      case Command::Import:
        Choose(form().mnuImportSurvey);
        break;
      case Command::Exit:
        Choose(form().mnuFileExit);
        break;
      case Command::Close:
        window().close();
        QApplication::processEvents();
        break;
    }
  }

  // The command went on past its question (the dialogs it then shows are
  // cancelled).
  bool WentOn(Command command) {
    switch (command) {
      case Command::New:
        return form().txtInfo[kNameField].Text().empty();
      case Command::Open:
      case Command::Import:
        return openDialogs > 0;
      case Command::Exit:
      case Command::Close:
        return !window().isVisible();
    }
    return false;
  }

  // A survey-only design opened from field.PFD (on the input screen, where
  // every command is at hand), then renamed.
  void StartChanged() {
    StartCounting(CopyFixture("s100r01.PFD", "field.PFD"));
    TypeName("Changed North");
    ASSERT_TRUE(window().windowTitle().endsWith("*"));
  }
};

TEST_F(AskingCommandTest, CancelKeepsEverythingAndNoDiscards) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    const std::string before = ReadBytes(CopyFixture("s100r01.PFD", "field.PFD"));
    StartChanged();
    saveChangesAnswers = {MsgResult::Cancel};
    Run(c.command);
    EXPECT_EQ(Questions(), std::vector<std::string>{"Save the changes to field.PFD?"});
    EXPECT_FALSE(WentOn(c.command));
    EXPECT_EQ(form().txtInfo[kNameField].Text(), "Changed North");
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().windowTitle().endsWith("*"));

    saveChangesAnswers = {MsgResult::No};
    Run(c.command);
    EXPECT_EQ(Questions().size(), 2u);
    EXPECT_TRUE(WentOn(c.command));
    EXPECT_EQ(ReadBytes(folder / "field.PFD"), before);
    TearDown();
  }
}

TEST_F(AskingCommandTest, YesSavesFirstAndAFailedSaveStopsTheCommand) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    CopyFixture("s100r01.PFD", "field.PFD");
    StartChanged();
    saveChangesAnswers = {MsgResult::Yes};
    Run(c.command);
    EXPECT_TRUE(WentOn(c.command));
    EXPECT_NE(ReadBytes(folder / "field.PFD").find("Changed North"), std::string::npos);
    TearDown();

    // A design with no file yet: Yes asks for a name; a cancelled dialog, or
    // a file that cannot be written, stops the command.
    StartCounting();
    TypeName("Smith");
    saveChangesAnswers = {MsgResult::Yes, MsgResult::Yes};
    saveAnswers = {std::nullopt, folder / "no-such-folder/Smith"};
    Run(c.command);
    Run(c.command);
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Save the changes to Smith?",
                                                     "Save the changes to Smith?"}));
    EXPECT_EQ(saveRequests.size(), 2u);
    EXPECT_EQ(messages().back().text.rfind("Error saving file", 0), 0u);
    EXPECT_FALSE(WentOn(c.command));
    EXPECT_EQ(form().txtInfo[kNameField].Text(), "Smith");
    saveRequests.clear();
    TearDown();
  }
}

TEST_F(AskingCommandTest, NothingIsAskedOfAnUnchangedDesign) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    StartCounting(CopyFixture("s100r01.PFD", "field.PFD"));
    TypeName("Changed");
    TypeName("Delta Acres");  // back as it was opened
    Run(c.command);
    EXPECT_TRUE(Questions().empty());
    EXPECT_TRUE(WentOn(c.command));
    TearDown();
  }
  // A changed design with no name and no file.
  StartCounting();
  QTest::keyClicks(window().BoxOf(form().txtInfo[kGpmField]), "450");
  window().close();
  EXPECT_EQ(Questions(), std::vector<std::string>{"Save the changes to this design?"});
}

}  // namespace
}  // namespace rz::test
