// The names of the results view's indexed controls: the results grid's columns
// and the summary panel's labels. Every layer above the window's data indexes
// Grid2 and frmDisplayLbl by these names, never by a bare number. (The
// information fields, survey columns and defaults boxes are named where the
// design input needs them, in engine/InputFields.h.)
#pragma once

namespace rz {

// The results grid's columns, left to right. The survey grid's columns are
// SurveyColumn; these carry "Results" in their names to keep them apart.
enum ResultsColumn : int {
  kResultsStationCol = 0,
  kResultsHoleSizeCol = 1,  // hole label, or the gate opening on rigid pipe
  kResultsHoleNumberCol = 2,
  kResultsFurrowFlowCol = 3,
  kResultsHeadCol = 4,
  kResultsFlowRatioCol = 5,
  kResultsFurrowLengthCol = 6,
  kResultsElevationCol = 7,  // elevation or rod reading, as the reading mode says
  kResultsHolesPerFurrowCol = 8,
  kResultsMilCol = 9,
  kResultsPipeDiaCol = 10,
  kResultsSpareCol = 11,  // empty on screen; the printed tables put the accumulated flow here
  kResultsColumnCount = 12,
};

// The summary panel's labels frmDisplayLbl(0) to frmDisplayLbl(15): pairs of a
// title (even index) and the value under it (odd index).
enum PanelValue : int {
  kHighestHeadTitle = 0,
  kHighestHead = 1,
  kMaxHeadStationTitle = 2,
  kMaxHeadStation = 3,
  kLowestHeadTitle = 4,
  kLowestHead = 5,
  kLowHeadStationTitle = 6,
  kLowHeadStation = 7,
  kMaxFurrowFlowTitle = 8,
  kMaxFurrowFlow = 9,
  kMinFurrowFlowTitle = 10,
  kMinFurrowFlow = 11,
  kCalculatedGpmTitle = 12,
  kCalculatedGpm = 13,
  kCrownDifferentialTitle = 14,
  kCrownDifferential = 15,
  kPanelLabelCount = 16,
};

}  // namespace rz
