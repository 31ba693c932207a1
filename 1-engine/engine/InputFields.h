// The names of the fields a design is typed into: the information fields, the
// survey columns and the defaults panel's boxes, in the order the window shows
// them. Every folder indexes the window's controls and the design input by
// these names.
#pragma once

namespace rz {

// The information fields txtInfo(0) to txtInfo(5).
enum InfoField : int {
  kNameField = 0,
  kDateField = 1,
  kGpmField = 2,
  kTargetHeadField = 3,
  kLocationField = 4,
  kReadingModeField = 5,  // "E" elevations, anything else rod readings
  kInfoFieldCount = 6,
};

// The survey grid's columns, left to right.
enum SurveyColumn : int {
  kStationCol = 0,
  kElevationCol = 1,  // elevation or rod reading, as the reading mode says
  kFurrowLengthCol = 2,
  kHoleSpacingCol = 3,  // distance between holes (watered furrows), feet
  kPipeDiaCol = 4,      // inches
  kHoleSizeCol = 5,     // a label of the hole-size series ("1/2")
  kHolesCol = 6,        // holes per furrow
  kMilCol = 7,
  kSurveyColumnCount = 8,
};

// The defaults panel's boxes txtDefault(0) to txtDefault(12).
enum DefaultBox : int {
  kStationIntervalBox = 0,
  kHoleSizeBox = 1,  // stepped with + and -, never typed into
  kOrificeBox = 2,
  kHazenBox = 3,
  kCrownDifferenceBox = 4,
  kPipeDiaBox = 5,
  kFurrowSpacingBox = 6,
  kHolesBox = 7,
  kMilBox = 8,
  kReadingModeBox = 9,
  kTargetHeadBox = 10,
  kHoleTypeBox = 11,  // "R" rectangular or "C" circular gates
  kGateSizeBox = 12,  // diameter or height of the gated hole, inches
  kDefaultBoxCount = 13,
};

}  // namespace rz
