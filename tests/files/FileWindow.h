// A main window started up as the program starts it, on the scripted platform,
// with its program folder and the user's folder inside a fresh temporary folder
// (no defaults file unless a test writes one).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/frmMain.h"
#include "fixtures/TempFolder.h"
#include "platform/test/ScriptedPlatform.h"

namespace rz::test {

struct FileWindow {
  TempFolder folder;
  ScriptedPlatform platform;
  std::unique_ptr<frmMain> form;

  explicit FileWindow(const std::string& defaultsFile = "") {
    std::filesystem::create_directory(folder.path() / "program");
    platform.programFolder = folder / "program";
    platform.userDataFolder = folder / "user";
    if (!defaultsFile.empty()) WriteBytes(folder / "program/Default.VEL", defaultsFile);
    form = std::make_unique<frmMain>(platform);
    Form_Load(*form);
  }
  frmMain& f() { return *form; }
  DesignState& ds() { return form->ds; }

  // The lines of a file, without their CR LF (a last line without one counts).
  static std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
      size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
};

}  // namespace rz::test
