// Unsaved work: the design counts as changed when the text File > Save would
// write differs from the text last opened, saved or begun (so a re-run that
// gives the same results, or a field typed back as it was, is no change). The
// commands that replace the design on show ask first whether to save it, and
// the window's caption ends with "*" while it is changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

class frmMain;

// Adds bytes to a running 64-bit FNV-1a digest.
std::uint64_t DigestBytes(std::uint64_t digest, std::string_view bytes);
inline constexpr std::uint64_t kEmptyDigest = 14695981039346656037ull;

// The digest of the bytes File > Save would write for the design on show;
// nothing when they cannot be made (a value no file can hold).
std::optional<std::uint64_t> DesignDigest(frmMain& f);

// The design on show is the one last opened, saved or begun (New, start-up).
void MarkDesignUnchanged(frmMain& f);
// The same, given the digest of the bytes just saved.
void MarkDesignSaved(frmMain& f, std::uint64_t savedDigest);
// The design counts as changed whatever it holds until it is saved or
// replaced (a design restored after a crash).
void MarkDesignChanged(frmMain& f);

// True when the design differs from what was last opened, saved or begun,
// looked at afresh. Always false where changes are not tracked.
bool DesignChanged(frmMain& f);
// Brings the form's note of it up to date after a handled event: cheap when
// nothing the design's text depends on has changed since the last look.
void NoteDesignChanges(frmMain& f);

// Before a command replaces or closes the design: while it is changed, asks
// "Save the changes to NAME?" with Yes, No and Cancel. True when the command
// may go on: unchanged, No, or Yes and the save succeeded (as File > Save,
// asking for a name when the design has none).
bool MayDiscardDesign(frmMain& f);

// The window's caption as shown: the design's caption, then " - " and the
// design's file name without its folder when it has a file, then "*" while
// the design is changed.
std::string ShownCaption(const frmMain& f);

}  // namespace rz
