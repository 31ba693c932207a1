// A platform for tests: message boxes answered from a script and recorded,
// beeps counted, clipboard and settings in memory, dialogs (the print dialog
// too) answered from a script, and a hook that runs at the Nth time a run lets
// events run (so a test can press Cancel there without racing a clock).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace rz {

class ScriptedPlatform : public Platform {
 public:
  struct Message {
    std::string title;
    std::string text;
    MsgButtons buttons;
    MsgResult answer;
  };

  MsgResult MessageBox(const std::string& text, MsgButtons buttons,
                       const std::string& title) override;
  void Beep() override { ++beeps; }
  void DoEvents() override;
  void ClipboardClear() override { clipboard.clear(); }
  void ClipboardSetText(const std::string& text) override { clipboard = text; }
  std::string ClipboardText() override { return clipboard; }
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  PrintDialogAnswer PrintDialog() override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title) override;
  void PrintPreview(const PrintPreviewRequest& request) override;
  bool ShowHelp(const std::string& path) override;
  std::string TodayText() override { return today; }
  std::string ProgramFolder() override { return programFolder; }
  std::string UserDataFolder() override { return userDataFolder; }
  std::string DefaultsFileOverride() override { return defaultsFile; }

  // Answers to Yes/No questions, in order; when the script runs out, defaultAnswer.
  std::deque<MsgResult> answers;
  MsgResult defaultAnswer = MsgResult::No;
  // Answers to Yes/No/Cancel questions (whether to save changes), in order;
  // No when the script runs out.
  std::deque<MsgResult> saveChangesAnswers;
  // Every message box shown, in order.
  std::vector<Message> messages;
  // Run while each message box shows, to see the window as the user sees it.
  std::function<void()> onMessage;
  int beeps = 0;

  // Times DoEvents has been called, and a hook run at each call with the count.
  int doEventsCount = 0;
  std::function<void(int)> onDoEvents;

  std::string clipboard;
  std::deque<std::optional<std::string>> openDialogAnswers, saveDialogAnswers;
  std::vector<FileDialogRequest> openDialogRequests, saveDialogRequests;
  // Answers of the print dialog, in order; when the script runs out it is
  // cancelled. printDialogs counts the times it was shown.
  std::deque<PrintDialogAnswer> printDialogAnswers;
  int printDialogs = 0;
  // Every print preview asked for; onPrintPreview, when set, plays the
  // preview window's part (composing the document on a printer of its own).
  std::vector<std::string> previewTitles;
  std::function<void(const PrintPreviewRequest&)> onPrintPreview;
  // Answers of the one-line input box, in order; cancelled when none is left.
  std::deque<std::optional<std::string>> inputAnswers;
  std::vector<std::string> inputPrompts;
  std::map<std::string, std::string> settings;  // "app/section/key" -> value
  std::vector<std::string> helpRequests;
  bool helpAvailable = true;
  std::string today = "12-13-2026";
  std::string programFolder = ".";
  std::string userDataFolder;
  std::string defaultsFile;

  // Texts of the messages shown, for compact assertions.
  std::vector<std::string> MessageTexts() const;
};

}  // namespace rz
