/*
 * Implements the test platform: each dialog, message or input call records what was asked and then
 * takes its answer from the front of its own queue, so answers come out in the order the test
 * pushed them. An empty queue gives a fixed fallback, not a failure. The hooks run only after the
 * call has been recorded, so they see it.
 */
#include "scripted/ScriptedPlatform.h"

namespace rz {

MsgResult ScriptedPlatform::MessageBox(const std::string& text, MsgButtons buttons,
                                       const std::string& title) {
  // Buttons other than Yes/No and Yes/No/Cancel fall through both branches and answer Ok without
  // using up a scripted answer.
  MsgResult answer = MsgResult::Ok;
  if (buttons == MsgButtons::YesNo) {
    answer = defaultAnswer;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
  } else if (buttons == MsgButtons::YesNoCancel) {
    // Yes/No/Cancel has its own queue, so save-changes prompts never use up the Yes/No answers;
    // when it is empty the answer is No, not defaultAnswer.
    answer = MsgResult::No;
    if (!saveChangesAnswers.empty()) {
      answer = saveChangesAnswers.front();
      saveChangesAnswers.pop_front();
    }
  }
  // The entry is recorded before the hook runs, so onMessage can inspect the last entry and its
  // answer.
  messages.push_back({title, text, buttons, answer});
  if (onMessage) onMessage();
  return answer;
}

void ScriptedPlatform::DoEvents() {
  ++doEventsCount;
  // The hook gets the count after the increment, so the first call passes 1.
  if (onDoEvents) onDoEvents(doEventsCount);
}

std::optional<std::string> ScriptedPlatform::OpenFileDialog(const FileDialogRequest& request) {
  openDialogRequests.push_back(request);
  if (openDialogAnswers.empty()) return std::nullopt;
  auto answer = openDialogAnswers.front();
  openDialogAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::InputBox(const std::string& prompt,
                                                      const std::string& title) {
  (void)title;
  inputPrompts.push_back(prompt);
  if (inputAnswers.empty()) return std::nullopt;
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::SaveFileDialog(const FileDialogRequest& request) {
  saveDialogRequests.push_back(request);
  if (saveDialogAnswers.empty()) return std::nullopt;
  auto answer = saveDialogAnswers.front();
  saveDialogAnswers.pop_front();
  return answer;
}

std::string ScriptedPlatform::GetSetting(const std::string& app, const std::string& section,
                                         const std::string& key, const std::string& fallback) {
  // Example: app A, section Settings and key MainLeft look up A/Settings/MainLeft, the same key
  // SaveSetting writes.
  auto it = settings.find(app + "/" + section + "/" + key);
  return it == settings.end() ? fallback : it->second;
}

void ScriptedPlatform::SaveSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& value) {
  settings[app + "/" + section + "/" + key] = value;
}

void ScriptedPlatform::PrintPreview(const PrintPreviewRequest& request) {
  previewTitles.push_back(request.title);
  if (onPrintPreview) onPrintPreview(request);
}

PrintDialogAnswer ScriptedPlatform::PrintDialog() {
  ++printDialogs;
  // With an empty queue the answer is default-constructed, and the call is still counted.
  if (printDialogAnswers.empty()) return PrintDialogAnswer{};
  PrintDialogAnswer answer = printDialogAnswers.front();
  printDialogAnswers.pop_front();
  return answer;
}

bool ScriptedPlatform::ShowHelp(const std::string& path) {
  helpRequests.push_back(path);
  return helpAvailable;
}

std::vector<std::string> ScriptedPlatform::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : messages)
    texts.push_back(message.text);
  return texts;
}

}  // namespace rz
