/*
 * A command-line Platform: each message box is written as one line on standard error and flushed.
 * A question is answered from the answerYes_ flag given at construction. Settings live in a map
 * keyed "app/section/key" for the life of the object, so nothing saved outlasts the process.
 */
#include "cli/ConsolePlatform.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "filesyntax/ShownText.h"
#include "platform/UserFolders.h"

namespace rz {

std::string MessageLine(const std::string& title, const std::string& text) {
  // The terminal shows no control character of a text from outside.
  std::string line = ShownMessage(title) + " | ";
  for (char c : ShownMessage(text)) {
    if (c == '\n') {
      // Turning each line break into the two characters backslash and n keeps one message on one
      // terminal line.
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

MsgResult ConsolePlatform::MessageBox(const std::string& text, MsgButtons buttons,
                                      const std::string& title) {
  std::string line = MessageLine(title, text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  // A box with only an OK button returns Ok whatever answerYes_ holds.
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  return answerYes_ ? MsgResult::Yes : MsgResult::No;
}

std::string ConsolePlatform::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& fallback) {
  auto it = settings_.find(app + "/" + section + "/" + key);
  return it == settings_.end() ? fallback : it->second;
}

void ConsolePlatform::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
  settings_[app + "/" + section + "/" + key] = value;
}

std::string ConsolePlatform::TodayText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // The month-day-year text takes ten characters plus the terminator, well within the 16-byte
  // buffer.
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

std::string ConsolePlatform::ProgramFolder() {
  std::error_code error;
  auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link to the running program cannot be read, the current folder "." is used instead.
  if (error) return ".";
  return executable.parent_path().string();
}

std::string ConsolePlatform::UserDataFolder() {
  // The desktop program keeps a user's own defaults here when its folder
  // cannot be written; the command line reads the same copy.
  return DefaultUserDataFolder();
}

}  // namespace rz
