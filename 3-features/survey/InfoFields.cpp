#include "survey/InfoFields.h"

#include <algorithm>
#include <cctype>

#include "engine/Numbers.h"
#include "form/Focus.h"
#include "form/Keys.h"
#include "form/TextEditing.h"
#include "form/frmMain.h"
#include "survey/DefaultsPanel.h"

namespace rz {

namespace {

// The typing limits of the text fields, name to location; the reading-mode
// field takes one character.
constexpr int kInfoMaxLengths[kReadingModeField] = {60, 12, 10, 10, 60};
constexpr int kLastTextField = kLocationField;
constexpr int kLargestGpm = 32767, kSmallestGpm = -32768;

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void txtInfo_Change(frmMain& f, int index) {
  if (index == kGpmField) {
    // The inflow is held as a 16-bit count. A figure beyond it is refused and
    // the field and TargetGpm keep the last accepted figure, so that no run
    // starts from a value the user did not type.
    double gpm = 0;
    const char* refusal = nullptr;
    try {
      gpm = LeadingNumber(f.txtInfo[kGpmField].Text());
      if (RoundHalfEven(gpm) > kLargestGpm) refusal = "The GPM can not be greater than 32767.";
      if (RoundHalfEven(gpm) < kSmallestGpm) refusal = "The GPM can not be less than -32768.";
    } catch (const ArithmeticFailure&) {
      // A figure beyond every range: its sign says which limit it passed.
      const std::string& text = f.txtInfo[kGpmField].Text();
      const size_t first = text.find_first_not_of(" \t");
      refusal = first != std::string::npos && text[first] == '-'
                    ? "The GPM can not be less than -32768."
                    : "The GPM can not be greater than 32767.";
    }
    if (refusal) {
      MsgBox(f, refusal);
      TextBox& field = f.txtInfo[kGpmField];
      field.SetText(f.AcceptedGpmText);
      field.SelStart = CharacterCount(field.Text());
      field.SelLength = 0;
      return;
    }
    f.ds.TargetGpm = ToInt16(gpm);
    f.AcceptedGpmText = f.txtInfo[kGpmField].Text();
  }
  if (index == kReadingModeField)
    f.txtInfo[kReadingModeField].SetText(UpperCase(f.txtInfo[kReadingModeField].Text()));

  const std::string& mode = f.txtInfo[kReadingModeField].Text();
  const char* title = mode == "R"   ? "Rod Reading (feet)"
                      : mode == "E" ? "Elevation (feet)"
                                    : nullptr;
  if (title) {
    f.Grid1.SetTextMatrix(0, kElevationCol, title);
    f.Grid2.SetTextMatrix(0, kResultsElevationCol, title);
  }

  if (index == kReadingModeField) {
    f.txtInfo[kReadingModeField].MaxLength = 1;
    return;
  }
  for (int i = 0; i < kReadingModeField; ++i)
    f.txtInfo[i].MaxLength = kInfoMaxLengths[i];
}

namespace {

FocusTarget FieldFocus(int index) {
  return FocusTarget{FocusTarget::Kind::TxtInfo, index};
}

}  // namespace

void txtInfo_KeyPress(frmMain& f, int index, int& keyAscii) {
  int field = index;
  bool enterInMode = false;
  if (keyAscii == kKeyEnter && index <= kLastTextField) {
    SetFocus(f, FieldFocus(index + 1));
    keyAscii = 0;
    field = index + 1;
  } else if (keyAscii == kKeyEnter && index == kReadingModeField) {
    enterInMode = true;
  }
  if (field == kReadingModeField)
    f.txtInfo[kReadingModeField].SetText(UpperCase(f.txtInfo[kReadingModeField].Text()));

  // The short titles; a key that then changes a field writes the long ones.
  const std::string& mode = f.txtInfo[kReadingModeField].Text();
  const char* title = mode == "R" ? "Rod Readings" : mode == "E" ? "Elevations" : nullptr;
  if (title) {
    f.Grid1.SetTextMatrix(0, kElevationCol, title);
    f.Grid2.SetTextMatrix(0, kResultsElevationCol, title);
  }

  if (enterInMode) {
    // On into the survey, at its first station.
    keyAscii = 0;
    f.Grid1.MoveTo(1, kStationCol);
    f.Grid1.SetTopRow(1);
    f.Grid1.Visible = false;  // hidden and shown again, which repaints it
    f.Grid1.Visible = true;
    SetFocus(f, FocusTarget{FocusTarget::Kind::Grid1});
  }
}

void txtInfo_KeyDown(frmMain& f, int index, int& keyCode, int) {
  if (keyCode == kKeyDown && index <= kLastTextField) {
    SetFocus(f, FieldFocus(index + 1));
  } else if (keyCode == kKeyUp && index > kNameField) {
    SetFocus(f, FieldFocus(index - 1));
  } else if (keyCode == kKeyDown && index == kReadingModeField) {
    f.Grid1.MoveTo(1, kStationCol);
  }
}

void txtInfo_GotFocus(frmMain& f, int index) {
  SelectAll(f.txtInfo[index]);
  if (f.Frame1.Visible) {
    // The defaults panel closes without writing its file, and a design it
    // covered comes back into view.
    f.Frame1.Visible = false;
    RestoreViewAfterDefaults(f);
  }
}

}  // namespace rz
