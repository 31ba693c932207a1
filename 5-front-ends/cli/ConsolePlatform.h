// The platform of the command line: message boxes become lines on standard
// error, questions are answered from --yes, dialogs (the print dialog too)
// cancel, and the clipboard and settings live in memory.
#pragma once

#include <map>
#include <string>

#include "platform/Platform.h"

namespace rz {

class ConsolePlatform : public Platform {
 public:
  ConsolePlatform(bool answerYes, std::string defaultsFile)
      : answerYes_(answerYes), defaultsFile_(std::move(defaultsFile)) {}

  MsgResult MessageBox(const std::string& text, MsgButtons buttons,
                       const std::string& title) override;
  void Beep() override {}
  void DoEvents() override {}
  void ClipboardClear() override { clipboard_.clear(); }
  void ClipboardSetText(const std::string& text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }
  std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return {}; }
  // No one to ask: cancelled, as the file dialogs are. The report command
  // prints into its PDF file without a dialog.
  PrintDialogAnswer PrintDialog() override { return {}; }
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  bool ShowHelp(const std::string&) override { return false; }
  std::string TodayText() override;
  std::string ProgramFolder() override;
  std::string UserDataFolder() override;
  std::string DefaultsFileOverride() override { return defaultsFile_; }

 private:
  bool answerYes_;
  std::string defaultsFile_;
  std::string clipboard_;
  std::map<std::string, std::string> settings_;
};

// A message box as one line: "TITLE | TEXT", each line break written as the two
// characters backslash and n.
std::string MessageLine(const std::string& title, const std::string& text);

}  // namespace rz
