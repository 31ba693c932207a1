// The defaults panel (txtDefault(0) to txtDefault(12)) and the defaults file.
#pragma once

#include <string>

#include "engine/DesignState.h"

namespace rz {

class frmMain;

// Runs after every change of a box's text: refreshes OrificeCoef and HazenC
// from boxes 2 and 3 and keeps boxes 9 and 11 in capitals.
void txtDefault_Change(frmMain& f, int index);

// Reads the defaults file into the panel, then copies the target head and
// reading mode into the information fields and refreshes the constants.
void Default_Values(frmMain& f);

// Copies the defaults of the first survey row into it: hole diameter, pipe
// diameter, distance between holes, holes per furrow and mil (boxes 1, 5, 6,
// 7 and 8).
void CopyDefaultsToFirstSurveyRow(frmMain& f);

// Keys and focus of the boxes (keyAscii / keyCode may be set to 0 to consume
// the key; shift is the modifier mask).
void txtDefault_KeyPress(frmMain& f, int index, int& keyAscii);
void txtDefault_KeyDown(frmMain& f, int index, int& keyCode, int shift);
void txtDefault_GotFocus(frmMain& f, int index);
void txtDefault_LostFocus(frmMain& f, int index);

// Shows the panel.
void mnuDefaults_Click(frmMain& f);

// Closes the panel, writes the defaults file and restores the view.
void farmeExit_Click(frmMain& f);

// Brings back the results grid and its two buttons, which the panel hid, when a
// design is shown (the panel has just closed); when the results are not valid,
// the input screen instead.
void RestoreViewAfterDefaults(frmMain& f);

// The remembered hole-size index (DefaultHoleIndex) as an index of the series:
// no value counts as 0.
int HoleIndexOf(const DynamicValue& index);

// The path the defaults file is read from and written to.
std::string DefaultsFilePath(frmMain& f);

}  // namespace rz
