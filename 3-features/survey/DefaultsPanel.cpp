#include "survey/DefaultsPanel.h"

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <optional>

#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "filesyntax/Cp1252.h"
#include "filesyntax/FileError.h"
#include "filesyntax/FileIO.h"
#include "filesyntax/ItemReader.h"
#include "filesyntax/ItemWriter.h"
#include "form/Focus.h"
#include "form/Keys.h"
#include "form/TextEditing.h"
#include "form/frmMain.h"
#include "platform/UserFolders.h"
#include "survey/InputScreen.h"

namespace rz {

void txtDefault_Change(frmMain& f, int index) {
  f.ds.OrificeCoef = ToSingle(LeadingNumber(f.txtDefault[kOrificeBox].Text()));
  f.ds.HazenC = ToSingle(LeadingNumber(f.txtDefault[kHazenBox].Text()));
  if (index == kReadingModeBox || index == kHoleTypeBox) {
    std::string text = f.txtDefault[index].Text();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    f.txtDefault[index].SetText(text);
  }
}

}  // namespace rz

namespace rz {

namespace {

// Boxes read back formatted "0.00".
constexpr int kFirstNumberBox = kOrificeBox, kLastNumberBox = kFurrowSpacingBox;
constexpr const char* kDefaultsFileName = "Default.VEL";

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {};
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Runs one step of reading or writing the defaults; a step that fails is
// skipped without a word.
template <class Step>
void Quietly(Step step) {
  try {
    step();
  } catch (const FileError&) {
  } catch (const ArithmeticFailure&) {
  }
}

// A box text as the file holds it: unquoted as it stands, unless it would not
// read back as itself (a comma, a line break, a leading double quote, blanks at
// either end), in which case it is written as a quoted text.
void WriteBoxText(ItemWriter& out, const std::string& text) {
  bool plain =
      text.find_first_of(",\r\n") == std::string::npos &&
      (text.empty() || (text.front() != '"' && text.front() != ' ' && text.front() != '\t' &&
                        text.back() != ' ' && text.back() != '\t'));
  if (plain) {
    out.BareText(text);
  } else {
    out.Text(text);
  }
}

std::string DefaultsFileBytes(frmMain& f) {
  ItemWriter out;
  for (int box = 0; box < kDefaultBoxCount; ++box) {
    WriteBoxText(out, f.txtDefault[box].Text());
    out.EndLine();
  }
  if (const double* index = std::get_if<double>(&f.ds.DefaultHoleIndex)) {
    out.BareText(PrintedIntegerText(static_cast<long>(RoundHalfEven(*index))));
  }
  out.EndLine();
  return out.Bytes();
}

}  // namespace

std::string DefaultsFilePath(frmMain& f) {
  std::string named = f.platform.DefaultsFileOverride();
  if (!named.empty()) return named;
  std::string users = InFolder(f.platform.UserDataFolder(), kDefaultsFileName);
  if (!users.empty() && PathExists(users)) return users;
  return InFolder(f.platform.ProgramFolder(), kDefaultsFileName);
}

void Default_Values(frmMain& f) {
  std::optional<ItemReader> in;
  Quietly([&] { in.emplace(Cp1252ToUtf8(ReadFileBytes(DefaultsFilePath(f)))); });
  if (in) {
    for (int box = 0; box < kDefaultBoxCount; ++box) {
      Quietly([&] {
        std::string text = in->ReadText();
        if (box >= kFirstNumberBox && box <= kLastNumberBox) {
          if (auto number = WholeNumber(text)) text = FormatPattern(*number, "0.00");
        }
        f.txtDefault[box].SetText(text);
      });
    }
    // Only a hole size of the series (or nothing) is taken as the hole index.
    Quietly([&] {
      DynamicValue index = in->ReadDynamic();
      if (IsHoleIndexValue(index)) f.ds.DefaultHoleIndex = index;
    });
  }
  Quietly([&] { f.txtInfo[kTargetHeadField].SetText(f.txtDefault[kTargetHeadBox].Text()); });
  Quietly([&] { f.txtInfo[kReadingModeField].SetText(f.txtDefault[kReadingModeBox].Text()); });
  Quietly([&] { f.ds.OrificeCoef = ToSingle(LeadingNumber(f.txtDefault[kOrificeBox].Text())); });
  Quietly([&] { f.ds.HazenC = ToSingle(LeadingNumber(f.txtDefault[kHazenBox].Text())); });
}

void CopyDefaultsToFirstSurveyRow(frmMain& f) {
  f.Grid1.SetTextMatrix(1, kHoleSizeCol, f.txtDefault[kHoleSizeBox].Text());
  f.Grid1.SetTextMatrix(1, kPipeDiaCol, f.txtDefault[kPipeDiaBox].Text());
  f.Grid1.SetTextMatrix(1, kHoleSpacingCol, f.txtDefault[kFurrowSpacingBox].Text());
  f.Grid1.SetTextMatrix(1, kHolesCol, f.txtDefault[kHolesBox].Text());
  f.Grid1.SetTextMatrix(1, kMilCol, f.txtDefault[kMilBox].Text());
}

void mnuDefaults_Click(frmMain& f) {
  f.Frame1.Visible = true;
  f.Grid2.Visible = false;
  f.cmdReCalc.Visible = false;
  f.cmdDesignToggle.Visible = false;
}

void farmeExit_Click(frmMain& f) {
  // Exit by its access key leaves the focus in the box: its leaving check runs
  // first, so that the file never holds a value the panel would refuse.
  const FocusTarget focused = f.Window.Focus;
  if (focused.kind == FocusTarget::Kind::TxtDefault) txtDefault_LostFocus(f, focused.index);
  f.Frame1.Visible = false;
  const std::string bytes = DefaultsFileBytes(f);
  // The user's own copy, once there is one, is where this user's defaults live;
  // otherwise the program's folder, or the user's folder when that cannot be
  // written. An installed program's folder belongs to the system even when this
  // user could write it (root): its defaults always go to the user's folder.
  const std::string named = f.platform.DefaultsFileOverride();
  const std::string programFolder = f.platform.ProgramFolder();
  const std::string users = InFolder(f.platform.UserDataFolder(), kDefaultsFileName);
  const bool installed = !InstalledDataFolder(programFolder).empty();
  std::string target = named;
  if (target.empty()) {
    target = !users.empty() && (installed || PathExists(users))
                 ? users
                 : InFolder(programFolder, kDefaultsFileName);
  }
  const auto makeUsersFolder = [&] {
    std::error_code ignored;
    std::filesystem::create_directories(f.platform.UserDataFolder(), ignored);
  };
  if (target == users) makeUsersFolder();
  try {
    WriteFileAtomically(target, bytes);
  } catch (const FileError&) {
    if (named.empty() && !users.empty() && target != users) {
      makeUsersFolder();
      Quietly([&] { WriteFileAtomically(users, bytes); });
    }
  }

  RestoreViewAfterDefaults(f);
  if (f.ds.DesignType == kNoDesign) SetFocus(f, FocusTarget{FocusTarget::Kind::TxtInfo, 0});
  f.ds.OrificeCoef = ToSingle(LeadingNumber(f.txtDefault[kOrificeBox].Text()));
  f.ds.HazenC = ToSingle(LeadingNumber(f.txtDefault[kHazenBox].Text()));
  f.ds.StationInterval = ToInt16(LeadingNumber(f.txtDefault[kStationIntervalBox].Text()));
}

int HoleIndexOf(const DynamicValue& index) {
  const double* value = std::get_if<double>(&index);
  if (!value) return 0;
  return static_cast<int>(std::clamp(RoundHalfEven(*value), 0.0, double(kHoleSizeCount - 1)));
}

void RestoreViewAfterDefaults(frmMain& f) {
  if (f.ds.DesignType < kPlannedDesign || f.ds.DesignType > kExistingField) return;
  // A run that ended without results left the arrays half rewritten: they are
  // not shown again, and the input screen comes back instead.
  if (!f.ds.ResultsValid) {
    ShowInputScreen(f);
    return;
  }
  f.Grid2.Visible = true;
  f.cmdReCalc.Visible = true;
  f.cmdDesignToggle.Visible = true;
}

namespace {

FocusTarget Box(int index) {
  return FocusTarget{FocusTarget::Kind::TxtDefault, (index + kDefaultBoxCount) % kDefaultBoxCount};
}

// A one-character box keeps only the letters it allows; anything else becomes
// the first of them, with a beep.
void KeepLetter(frmMain& f, int box, const char* allowed, const char* fallback) {
  const std::string& text = f.txtDefault[box].Text();
  if (text.size() == 1 && std::string_view(allowed).find(text[0]) != std::string_view::npos) return;
  f.txtDefault[box].SetText(fallback);
  f.platform.Beep();
}

}  // namespace

void txtDefault_KeyPress(frmMain& f, int index, int& keyAscii) {
  int box = index;
  if (keyAscii == kKeyEnter) {
    SetFocus(f, Box(index + 1));
    keyAscii = 0;
    box = (index + 1) % kDefaultBoxCount;
  }
  if (box != kHoleSizeBox) return;
  // The hole-size box is stepped with + and -, never typed into.
  if (keyAscii == '+' || keyAscii == '-') {
    f.ds.DefaultHoleIndex =
        double(StepHoleIndex(HoleIndexOf(f.ds.DefaultHoleIndex), keyAscii == '+'));
  }
  keyAscii = 0;
  f.txtDefault[kHoleSizeBox].SetText(f.ds.HoleSizeLabel[HoleIndexOf(f.ds.DefaultHoleIndex)]);
}

void txtDefault_KeyDown(frmMain& f, int index, int& keyCode, int) {
  if (keyCode == kKeyDown) SetFocus(f, Box(index + 1));
  if (keyCode == kKeyUp) SetFocus(f, Box(index - 1));
}

void txtDefault_GotFocus(frmMain& f, int index) {
  SelectAll(f.txtDefault[index]);
}

void txtDefault_LostFocus(frmMain& f, int index) {
  if (index == kReadingModeBox) KeepLetter(f, kReadingModeBox, "RE", "E");
  if (index == kHoleTypeBox) KeepLetter(f, kHoleTypeBox, "RC", "R");
}

}  // namespace rz
