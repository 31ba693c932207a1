/*
 * Tracks unsaved changes with a 64-bit FNV-1a digest of the bytes Save would write. Opening,
 * saving or beginning a design stores that digest, and DesignChanged recomputes it and compares.
 * Writing the whole design after every event costs more, so NoteDesignChanges first mixes cheap
 * change counters and design values into TextInputs and recomputes the digest only when that mix
 * differs from the last one seen. Each entry point does nothing, or reports no change, while
 * Unsaved.tracked is false. A design for which no digest can be made counts as changed.
 */
#include "files/UnsavedChanges.h"

#include <filesystem>
#include <functional>

#include "engine/Numbers.h"
#include "files/DesignFile.h"
#include "files/FileCommands.h"
#include "filesyntax/FileError.h"
#include "form/frmMain.h"

namespace rz {

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr const char* kUnnamedDesign = "this design";

// This is the FNV-1a step applied to a whole 64-bit value at once; it is used only for the input
// mix, never for the file digest.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  return (digest ^ value) * kFnvPrime;
}

// Everything the design's text can change with, as counters and values that
// cost nothing to read: the survey and results cells, the fields and boxes
// Save writes, the menus that set the pipe, the window (every run moves its
// pointer) and the design values a run or a pipe change sets.
std::uint64_t TextInputs(const frmMain& f) {
  std::uint64_t inputs = kEmptyDigest;
  inputs = Mix(inputs, f.Grid1.CellChanges());
  inputs = Mix(inputs, f.Grid2.CellChanges());
  for (const TextBox& box : f.txtInfo)
    inputs = Mix(inputs, box.Changes());
  for (const TextBox& box : f.txtDefault)
    inputs = Mix(inputs, box.Changes());
  inputs = Mix(inputs, f.mnuLayflatPipe.Changes());
  inputs = Mix(inputs, f.mnuRigidPipe.Changes());
  inputs = Mix(inputs, f.Window.Changes());
  const DesignState& ds = f.ds;
  inputs = Mix(inputs, static_cast<std::uint64_t>(ds.DesignType));
  inputs = Mix(inputs, static_cast<std::uint64_t>(ds.PointCount));
  inputs = Mix(inputs, static_cast<std::uint64_t>(ds.SurveyRows));
  inputs = Mix(inputs, ds.ResultsValid ? 1 : 0);
  inputs = Mix(inputs, std::hash<std::string>{}(ds.PipeType));
  inputs = Mix(inputs, std::hash<std::string>{}(ds.FilePath));
  return inputs;
}

std::string FileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::uint64_t DigestBytes(std::uint64_t digest, std::string_view bytes) {
  // Each byte goes through unsigned char, so bytes above 0x7F mix in as 128 to 255 rather than as
  // sign-extended negative values.
  for (const char byte : bytes)
    digest = (digest ^ static_cast<unsigned char>(byte)) * kFnvPrime;
  return digest;
}

std::optional<std::uint64_t> DesignDigest(frmMain& f) {
  std::uint64_t digest = kEmptyDigest;
  try {
    // The pieces are digested as they are written, which gives the digest of the whole file
    // without building it in memory.
    WriteDesignFileBytes(
        f, [&digest](std::string_view piece) { digest = DigestBytes(digest, piece); });
  } catch (const ArithmeticFailure&) {
    // A value that cannot be written, or a FileError, leaves no digest, and callers treat that as
    // changed.
    return std::nullopt;
  } catch (const FileError&) {
    return std::nullopt;
  }
  return digest;
}

void MarkDesignUnchanged(frmMain& f) {
  if (!f.Unsaved.tracked) return;
  f.Unsaved.savedDigest = DesignDigest(f);
  // When no digest can be made, the design is marked changed straight away.
  f.Unsaved.changed = !f.Unsaved.savedDigest;
  f.Unsaved.seenInputs = TextInputs(f);
}

void MarkDesignSaved(frmMain& f, std::uint64_t savedDigest) {
  if (!f.Unsaved.tracked) return;
  f.Unsaved.savedDigest = savedDigest;
  f.Unsaved.changed = false;
  f.Unsaved.seenInputs = TextInputs(f);
}

void MarkDesignChanged(frmMain& f) {
  if (!f.Unsaved.tracked) return;
  // Clearing the saved digest makes every later DesignChanged return true until
  // MarkDesignUnchanged or MarkDesignSaved stores a new one.
  f.Unsaved.savedDigest.reset();
  f.Unsaved.changed = true;
}

bool DesignChanged(frmMain& f) {
  if (!f.Unsaved.tracked) return false;
  // seenInputs is updated first, so NoteDesignChanges will not recompute the digest until an input
  // moves again.
  f.Unsaved.seenInputs = TextInputs(f);
  const std::optional<std::uint64_t> digest = DesignDigest(f);
  f.Unsaved.changed = !digest || !f.Unsaved.savedDigest || *digest != *f.Unsaved.savedDigest;
  return f.Unsaved.changed;
}

void NoteDesignChanges(frmMain& f) {
  // Nothing is looked at while a run is in progress; the first handled event after the run finds
  // the moved inputs.
  if (!f.Unsaved.tracked || f.RunInProgress) return;
  if (TextInputs(f) == f.Unsaved.seenInputs) return;
  DesignChanged(f);
}

bool MayDiscardDesign(frmMain& f) {
  if (!DesignChanged(f)) return true;
  // The name asked about is the save file's name, else the Name field, else "this design".
  std::string name = FileNameOf(f.ds.SavePath);
  if (name.empty()) name = f.txtInfo[kNameField].Text();
  if (name.empty()) name = kUnnamedDesign;
  switch (MsgBox(f, "Save the changes to " + name + "?", MsgButtons::YesNoCancel, kAppTitle)) {
    case MsgResult::Yes:
      // Yes passes on SaveFile's result, so a cancelled name dialog or a failed save stops the
      // command and keeps the design.
      return SaveFile(f);
    case MsgResult::No:
      return true;
    // Cancel, and any other answer, stop the command.
    default:
      return false;
  }
}

std::string ShownCaption(const frmMain& f) {
  std::string caption = f.Window.Caption;
  // Example: caption "Design", SavePath "/d/a.PFD" and a changed design give "Design - a.PFD*".
  if (const std::string name = FileNameOf(f.ds.SavePath); !name.empty()) caption += " - " + name;
  if (f.Unsaved.changed) caption += "*";
  return caption;
}

}  // namespace rz
