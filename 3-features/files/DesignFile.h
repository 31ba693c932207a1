// The design file: 26 + 8*S + 21*P lines holding the information fields, the
// survey, the design kind, the first five defaults, the summary values, the
// results grid and the per-point arrays (S survey rows, P points).
#pragma once

#include <string>

#include "engine/DesignState.h"
#include "filesyntax/FileIO.h"

namespace rz {

class frmMain;
class ItemReader;

// Largest survey count a file may hold: the row after the last survey row must
// exist in the survey grid and stay empty.
inline constexpr int kMaxFileSurveyRows = 318;
// Largest point count a file may hold: the results grid's data rows.
inline constexpr int kMaxFilePoints = 5283;

// The survey rows a save writes: every row up to the last one holding text in
// any column (rows typed since the last survey completion, or a survey never
// completed, are kept), or the rows the last completion counted when that is
// more; never more than a file may hold.
int SurveyRowsToSave(const frmMain& f);
// The points a save writes: the design's points while its results are valid,
// otherwise none (a design whose run ended without results is saved as a
// design that holds no results).
int PointsToSave(const DesignState& ds);

// The file's text (UTF-8) for the current design, FilePath included as it is.
std::string DesignFileText(frmMain& f);
// The file's bytes (Windows-1252) for the current design, handed to `write`
// in pieces of some tens of kilobytes.
void WriteDesignFileBytes(frmMain& f, const PieceWriter& write);

// Reads the items of a design file, in the layout's order, into the window and
// its design state. Every value is stored as soon as it is read, so a failure
// (FileError) leaves the values read before it in place.
void ReadDesignItems(frmMain& f, ItemReader& in);

}  // namespace rz
