// What the program asks of its platform. The desktop front end implements it
// with Qt, the command line with standard error, and the tests with a script.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PrintErrors.h"

namespace rz {

// YesNoCancel: Escape or closing the box answers Cancel.
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

struct FileDialogRequest {
  std::string title;
  std::string filter;        // description|pattern pairs joined by bars
  std::string proposedName;  // save dialog only
  std::string folder;        // where the dialog opens; empty for the platform's choice
  bool confirmOverwrite = false;
};

// The page the reports draw on. It is defined with the reports; here it is
// only named.
class Printer;

// What the print dialog hands back: the printer chosen and how many copies to
// print on it, a cancel, or the number of an error ("<number> print Error").
struct PrintDialogAnswer {
  enum class Outcome { Print, Cancelled, Failed };
  Outcome outcome = Outcome::Cancelled;
  int copies = 1;
  std::shared_ptr<Printer> printer;  // Print only
  int errorNumber = 0;               // Failed only
};

// A document to preview: its title; `compose` prints `copies` copies of it
// on the printer it is handed (once for the preview, again for a printout from
// the preview) and is false when an error stopped it (its message shown);
// `failed` tells the error number of a printout the platform itself could
// not make (an output file that cannot be written).
struct PrintPreviewRequest {
  std::string title;
  std::function<bool(Printer& printer, int copies)> compose;
  std::function<void(int errorNumber)> failed;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box; a line break inside the text is "\n".
  virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons,
                               const std::string& title) = 0;
  virtual void Beep() = 0;

  // Lets queued interface events run from inside a long computation.
  virtual void DoEvents() = 0;
  // A design run's arithmetic is about to start: a platform whose toolkit
  // leaves the processor in a state that slows it puts it right here.
  virtual void EngineWorkStarting() {}

  // The system clipboard, plain text only.
  virtual void ClipboardClear() = 0;
  virtual void ClipboardSetText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;

  // File dialogs: the chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;

  // The system print dialog, modal, with printing a selection disabled. The
  // printer and settings chosen apply to what is printed; each copy is a
  // document of its own, and the printer's own copy count is kept at 1. A front
  // end without printing has no printer to offer.
  virtual PrintDialogAnswer PrintDialog() {
    PrintDialogAnswer none;
    none.outcome = PrintDialogAnswer::Outcome::Failed;
    none.errorNumber = kPrinterErrorNumber;
    return none;
  }

  // The print dialog for a picture wider than it is tall: as PrintDialog, with
  // landscape paper proposed where the platform can propose it.
  virtual PrintDialogAnswer PrintDialogForPicture() { return PrintDialog(); }

  // A print preview window, modal, from which the user may also print the
  // document. A front end without printing shows nothing.
  virtual void PrintPreview(const PrintPreviewRequest& request) { (void)request; }

  // A modal box asking for one line of text: the text typed, or nothing when
  // the user cancelled. A front end without such a box answers nothing.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title) {
    (void)prompt;
    (void)title;
    return std::nullopt;
  }

  // Per-user settings by application, section and key.
  virtual std::string GetSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& fallback) = 0;
  virtual void SaveSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) = 0;

  // Opens the help document; false when it cannot be shown.
  virtual bool ShowHelp(const std::string& path) = 0;

  // Today's date as month, day and four-digit year joined by hyphens (mm-dd-yyyy).
  virtual std::string TodayText() = 0;

  // The program's own folder (no trailing separator).
  virtual std::string ProgramFolder() = 0;

  // Where the defaults file is read and written when the program's folder
  // cannot be written; empty when the program's folder is the only place.
  virtual std::string UserDataFolder() = 0;

  // A defaults file named for this session (the command line's --defaults),
  // read and written instead of the usual places; empty when none was named.
  virtual std::string DefaultsFileOverride() { return {}; }

  // Called before every modal box and at every real yield, so that a front end
  // can bring its widgets in line with the window's data.
  virtual void SyncView() {}
};

}  // namespace rz
