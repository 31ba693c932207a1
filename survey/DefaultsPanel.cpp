/*
 * Keeps the design state in step with the defaults panel. Every change to any box re-reads the
 * orifice coefficient and Hazen C from their boxes, and the mode and hole-type boxes are turned to
 * capitals.
 */
#include "survey/DefaultsPanel.h"

#include <algorithm>
#include <cctype>

#include "app/frmMain.h"
#include "engine/Numbers.h"

namespace rz {

namespace {

// Indices into txtDefault; both numeric boxes are read again whatever box changed.
constexpr int kOrificeBox = 2, kHazenBox = 3, kModeBox = 9, kHoleTypeBox = 11;

}  // namespace

void txtDefault_Change(frmMain& f, int index) {
  f.ds.OrificeCoef = ToSingle(LeadingNumber(f.txtDefault[kOrificeBox].Text()));
  f.ds.HazenC = ToSingle(LeadingNumber(f.txtDefault[kHazenBox].Text()));
  if (index == kModeBox || index == kHoleTypeBox) {
    std::string text = f.txtDefault[index].Text();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    f.txtDefault[index].SetText(text);
  }
}

}  // namespace rz

namespace rz {

// Not built yet.
void Default_Values(frmMain&) {}
void mnuDefaults_Click(frmMain&) {}
void farmeExit_Click(frmMain&) {}
std::string DefaultsFilePath(frmMain&) {
  return {};
}

}  // namespace rz
