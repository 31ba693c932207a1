/*
 * Handles edits to the info boxes. Box 2 sets the target inflow, box 5 holds the mode letter that
 * titles the elevation column of both grids, and the length limits are set again after each
 * change.
 */
#include "survey/InfoFields.h"

#include <algorithm>
#include <cctype>

#include "app/frmMain.h"
#include "engine/Numbers.h"

namespace rz {

namespace {

// Maximum lengths of boxes 0 to 4; box 5 is held to one character instead.
constexpr int kInfoMaxLengths[5] = {60, 12, 10, 10, 60};
constexpr int kLargestGpm = 32767;

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void txtInfo_Change(frmMain& f, int index) {
  if (index == 2) {
    double gpm = 0;
    bool fits = true;
    try {
      gpm = LeadingNumber(f.txtInfo[2].Text());
      // Rounding half to even decides the fit, so 32767.5 rounds to 32768 and is rejected, while
      // 32767.4 passes.
      fits = RoundHalfEven(gpm) <= kLargestGpm && RoundHalfEven(gpm) >= -32768;
    } catch (const ArithmeticFailure&) {
      fits = false;
    }
    if (!fits) {
      // The inflow is held as a 16-bit count; a larger figure cannot be designed for.
      f.ds.TargetGpm = 0;
      MsgBox(f, "The GPM can not be greater than 32767.");
    } else {
      f.ds.TargetGpm = ToInt16(gpm);
    }
  }
  if (index == 5) f.txtInfo[5].SetText(UpperCase(f.txtInfo[5].Text()));

  const std::string& mode = f.txtInfo[5].Text();
  // Any mode other than R or E leaves both headings as they were.
  const char* title = mode == "R"   ? "Rod Reading (feet)"
                      : mode == "E" ? "Elevation (feet)"
                                    : nullptr;
  if (title) {
    f.Grid1.SetTextMatrix(0, 1, title);
    f.Grid2.SetTextMatrix(0, 7, title);
  }

  // A change to box 5 only limits its own length and leaves the others' limits untouched.
  if (index == 5) {
    f.txtInfo[5].MaxLength = 1;
    return;
  }
  for (int i = 0; i < 5; ++i)
    f.txtInfo[i].MaxLength = kInfoMaxLengths[i];
}

// Not built yet.
void txtInfo_KeyPress(frmMain&, int, int&) {}
void txtInfo_KeyDown(frmMain&, int, int&, int) {}
void txtInfo_GotFocus(frmMain&, int) {}
void txtInfo_LostFocus(frmMain&, int) {}

}  // namespace rz
