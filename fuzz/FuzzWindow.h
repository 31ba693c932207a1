// What every fuzz target starts from: a main window started up as the program
// starts it, on the scripted platform (questions answered Yes, so that every
// path of a run is taken), with its program and user folders in a folder of
// this process's own; and the input written there as a file, so that it is
// read exactly as the program reads a file the user chose.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Dispatcher.h"
#include "app/Startup.h"
#include "files/FileCommands.h"
#include "form/frmMain.h"
#include "scripted/ScriptedPlatform.h"

namespace rz::fuzz {

// The folder of this process, made once and kept: a fuzzer runs millions of
// inputs, and each one rewrites the same few files in it.
inline const std::filesystem::path& ProcessFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code ignored;
    // Memory-backed where the system has it: nothing of a campaign reaches the disk.
    std::filesystem::path base = std::filesystem::exists("/dev/shm", ignored)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::filesystem::path made = base / ("ridaraz-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made / "program");
    std::filesystem::create_directories(made / "user");
    return made;
  }();
  return folder;
}

inline std::string Bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the input as a file of the process's folder and returns its path.
inline std::string AsFile(const std::string& name, std::string_view bytes) {
  const std::string path = (ProcessFolder() / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// One window for the whole campaign: starting a window up takes far longer
// than most inputs, so each input begins with File > New instead, as File >
// Open itself does.
class FuzzWindow {
 public:
  // The window, reset to a new design; its defaults file is the one named
  // (none when empty), read by that New.
  static FuzzWindow& Fresh(const std::string& defaultsFile = "") {
    static FuzzWindow window;
    window.platform.defaultsFile =
        defaultsFile.empty() ? (ProcessFolder() / "none.VEL").string() : defaultsFile;
    window.platform.messages.clear();
    window.platform.clipboard.clear();
    Dispatch(window.f(), [&] { mnuFileNew_Click(window.f()); });
    return window;
  }

  // The window with only what an input of the survey grid or the defaults
  // panel can change put back as File > New left it: the survey's cells, the
  // cursor and the defaults boxes. New itself clears 63 000 results cells,
  // which would take most of each run of these small inputs.
  static FuzzWindow& WithNewSurvey() {
    static FuzzWindow& window = Fresh();
    static const Snapshot afterNew = Snapshot::Of(window.f());
    window.platform.messages.clear();
    window.platform.clipboard.clear();
    Dispatch(window.f(), [&] { afterNew.PutBack(window.f()); });
    return window;
  }

  frmMain& f() { return *form; }
  ScriptedPlatform platform;

 private:
  struct Snapshot {
    std::vector<std::string> survey;    // rows 1 on, row by row
    std::vector<std::string> defaults;  // the defaults boxes
    static Snapshot Of(frmMain& f) {
      Snapshot snapshot;
      for (int r = 1; r < f.Grid1.Rows(); ++r)
        for (int c = 0; c < f.Grid1.Cols(); ++c)
          snapshot.survey.push_back(f.Grid1.TextMatrix(r, c));
      for (const TextBox& box : f.txtDefault)
        snapshot.defaults.push_back(box.Text());
      return snapshot;
    }
    void PutBack(frmMain& f) const {
      size_t i = 0;
      for (int r = 1; r < f.Grid1.Rows(); ++r)
        for (int c = 0; c < f.Grid1.Cols(); ++c)
          f.Grid1.SetTextMatrix(r, c, survey[i++]);
      i = 0;
      for (TextBox& box : f.txtDefault)
        box.SetText(defaults[i++]);
      f.Grid1.MoveTo(1, 0);
    }
  };

  FuzzWindow() {
    platform.programFolder = (ProcessFolder() / "program").string();
    platform.userDataFolder = (ProcessFolder() / "user").string();
    platform.defaultsFile = (ProcessFolder() / "none.VEL").string();
    platform.defaultAnswer = MsgResult::Yes;
    form = std::make_unique<frmMain>(platform);
    Dispatch(*form, [&] {
      Form_Load(*form);
      Form_Activate(*form);
    });
  }
  std::unique_ptr<frmMain> form;
};

}  // namespace rz::fuzz
