// Keeps a copy of the window's unsaved work for after a crash: from at most
// 30 s after the first unsaved change, and then at most every 30 s while
// changes go on (never during a run), the design is written to the recovery
// folder; a save, New or a normal exit removes the copy. At start-up, copies
// left by windows that did not close normally are offered back.
//
// Time is read from `clock` (milliseconds of a steady clock), which a test
// may replace to let time pass without waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/RecoveryFiles.h"

namespace rz {

class frmMain;

class RecoveryKeeper {
 public:
  static constexpr std::int64_t kIntervalMs = 30000;

  RecoveryKeeper(frmMain& f, std::string folder);

  std::function<std::int64_t()> clock;

  // After every handled event: a changed design gets a write due within the
  // interval (unless one is due already); an unchanged one has no copy.
  void AfterEvent();
  // Milliseconds until the write is due (0: now), or nothing when none is.
  std::optional<std::int64_t> MsUntilDue() const;
  // Writes the copy when it is due, unless a run is in progress (it is then
  // written after the run) or the copy already holds the design.
  void WriteWhenDue();
  // The window closes normally: the copy goes.
  void Discard();
  // Offers each copy left behind ("RIDARAZ did not close normally. Restore
  // the design you were working on?"): Yes opens it as File > Open does,
  // gives the design back its own path and marks it changed; No deletes it.
  // A copy that cannot be read is reported and renamed aside.
  void OfferLeftCopies();

  // Why the last write failed, for one line on the status bar; empty when it
  // did not. A failure costs only the copy: the window's work is untouched.
  const std::string& Problem() const { return problem_; }
  bool HasCopy() const { return copy_.Written(); }

 private:
  void WriteNow();

  frmMain& f_;
  RecoveryCopy copy_;
  std::optional<std::int64_t> due_;
  std::optional<std::uint64_t> writtenDigest_;
  std::string writtenPath_;
  std::string problem_;
};

}  // namespace rz
