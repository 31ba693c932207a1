/*
 * Keeps a recovery copy of unsaved work on a timer. AfterEvent sets a due time kIntervalMs after
 * the first change, and clears it and removes the copy once nothing is unsaved. WriteWhenDue
 * writes when that time has passed, but skips the write when the design digest and save path match
 * the copy last written. OfferLeftCopies, run at start-up, asks about each copy left behind and
 * reopens the first one accepted. Time comes from the replaceable clock member.
 */
#include "app/RecoveryKeeper.h"

#include <chrono>

#include "files/FileCommands.h"
#include "files/UnsavedChanges.h"
#include "filesyntax/FileError.h"
#include "form/frmMain.h"

namespace rz {

namespace {

constexpr const char* kRestoreQuestion =
    "RIDARAZ did not close normally. Restore the design you were working on?";

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(frmMain& f, std::string folder)
    : clock(SteadyMilliseconds), f_(f), copy_(std::move(folder)) {}

void RecoveryKeeper::AfterEvent() {
  if (f_.RunInProgress) return;
  if (!f_.Unsaved.changed) {
    // Saved, new, or changed back: nothing to recover.
    due_.reset();
    if (copy_.Written()) copy_.Remove();
    writtenDigest_.reset();
    return;
  }
  // Set only when unset, so continued edits do not push the write back: a change at t=0 and
  // another at t=20000 still write at t=30000.
  if (!due_) due_ = clock() + kIntervalMs;
}

std::optional<std::int64_t> RecoveryKeeper::MsUntilDue() const {
  if (!due_) return std::nullopt;
  const std::int64_t left = *due_ - clock();
  // Clamped at 0, so an overdue write reads as due now.
  return left > 0 ? left : 0;
}

void RecoveryKeeper::WriteWhenDue() {
  if (!due_ || f_.RunInProgress || clock() < *due_) return;
  // The due time is cleared before writing, so the next change after this write starts a new
  // interval.
  due_.reset();
  if (!f_.Unsaved.changed) return;
  WriteNow();
}

void RecoveryKeeper::WriteNow() {
  const std::optional<std::uint64_t> digest = DesignDigest(f_);
  // Skipped when digest and save path match the copy already written; a digest that could not be
  // computed never matches, so the copy is written.
  if (copy_.Written() && digest && digest == writtenDigest_ && writtenPath_ == f_.ds.SavePath)
    return;
  try {
    copy_.Write(f_);
    writtenDigest_ = digest;
    writtenPath_ = f_.ds.SavePath;
    problem_.clear();
  } catch (const FileError& failure) {
    // A failure only records the message. Digest and path stay those of the last good copy, so the
    // next due write tries again.
    problem_ =
        "Unsaved work could not be kept for recovery in " + copy_.Folder() + ": " +
        (failure.reason().empty() ? "error " + std::to_string(failure.number()) : failure.reason());
  }
}

void RecoveryKeeper::Discard() {
  due_.reset();
  copy_.Remove();
}

void RecoveryKeeper::OfferLeftCopies() {
  for (const auto& left : FindLeftCopies(copy_.Folder())) {
    if (MsgBox(f_, kRestoreQuestion, MsgButtons::YesNo, kAppTitle) != MsgResult::Yes) {
      // No removes that copy and moves on to the next one.
      left->Remove();
      continue;
    }
    if (!OpenChosenFile(f_, left->DesignFile())) {
      const std::string aside = left->SetAside();
      MsgBox(f_,
             "The design kept from the last session could not be read" +
                 (aside.empty() ? ": it is still " + left->DesignFile()
                                : ": it has been kept as " + aside) +
                 ". Open it with File > Open to try again.",
             MsgButtons::Ok, kAppTitle);
      continue;
    }
    // The design is where the user left it: its own file, and unsaved.
    DesignState& ds = f_.ds;
    // The design takes the path the left copy records, so it is shown under its own file again.
    ds.FileTitle = ds.FilePath = ds.SavePath = left->OwnPath();
    MarkDesignChanged(f_);
    // This window's copy takes over before the one left behind goes (which
    // stays, to be offered again, when no copy could be written).
    WriteNow();
    if (copy_.Written()) left->Remove();
    // Returns after the first copy is restored; any later copies are not offered this time.
    return;
  }
}

}  // namespace rz
