/*
 * Lays out the form's two grids, the survey grid Grid1 and the results grid Grid2. Shape gives a
 * grid its place, size, one fixed title row and colours, and Titles writes widths and fixed titles
 * from a column table. GridSet runs both on each grid, then writes the titles the tables leave
 * null, which depend on the reading mode, pipe type and hole type. SurveyColumnTitle answers from
 * the same survey table.
 */
#include "survey/GridLayout.h"

#include "form/frmMain.h"

namespace rz {

namespace {

constexpr int kTitleRowHeight = 1060;
constexpr Place kSurveyGridPlace{120, 1680, 6950, 5895};
constexpr Place kResultsGridPlace{120, 1680, 9720, 5895};
constexpr Place kDesignTogglePlace{8190, 2100, 1100, 580};
constexpr Place kReCalcPlace{8190, 1775, 1100, 315};

// One title-row entry; a null title leaves that cell as it is, so GridSet can write a title chosen
// at run time.
struct Column {
  const char* title;
  int width;
};

constexpr Column kSurveyColumns[kSurveyGridCols] = {
    {"Station (feet)", 700},
    {nullptr, 800},  // by reading mode
    {"Furrow Length (feet)", 800},
    {"Distance Between Holes (feet)", 900},
    {"Pipe Diameter (inches)", 750},
    {"Hole Diameter (fractions)", 800},
    {"No. of Holes at Each Watered Furrow", 1050},
    {"Mil (7,10,etc.)", 800},
};

constexpr const char* kRodReadingTitle = "Rod Reading (feet)";
constexpr const char* kElevationsTitle = "Elevations (feet)";

constexpr Column kResultsColumns[kResultsGridCols] = {
    {"Station (Feet)", 700},
    {nullptr, 850},  // by pipe type and hole type
    {"Hole Number", 0},
    {"Furrow Flow (GPM)", 700},
    {"Head (feet)", 700},
    {"Flow Ratio", 600},
    {"Furrow Length (feet)", 700},
    {nullptr, 800},  // by reading mode
    {"Number of Holes per Furrow", 800},
    {"Mil", 400},
    {"Pipe Diameter", 700},
    {"", 1750},
};

void Shape(Grid& grid, Place place, int rows, int cols) {
  grid.Placement = place;
  grid.FixedCols = 0;
  // Row 0 is the only fixed row and every data row starts at 1, which is why the cursor is always
  // sent to row 1.
  grid.FixedRows = 1;
  grid.SetShape(rows, cols);
  grid.SetRowHeight(0, kTitleRowHeight);
  grid.BackColorFixed = kTeal;
  grid.ForeColorFixed = kWhite;
  grid.ForeColor = kBlack;
}

void Titles(Grid& grid, const Column* columns, int count) {
  for (int c = 0; c < count; ++c) {
    if (columns[c].title) grid.SetTextMatrix(0, c, columns[c].title);
    grid.SetColWidth(c, columns[c].width);
    grid.SetCellAlignmentAt(0, c, kAlignCenter);
  }
}

}  // namespace

void GridSet(frmMain& f) {
  DesignState& ds = f.ds;
  f.Grid1.SetTextMatrix(1, kStationCol, "0");
  f.cmdDesignToggle.Placement = kDesignTogglePlace;
  f.cmdReCalc.Placement = kReCalcPlace;

  Grid& survey = f.Grid1;
  Shape(survey, kSurveyGridPlace, kSurveyGridRows, kSurveyGridCols);
  Titles(survey, kSurveyColumns, kSurveyGridCols);
  // The survey grid tests the mode for "R", the results grid for "E".
  survey.SetTextMatrix(
      0, kElevationCol,
      SurveyColumnTitle(kElevationCol, f.txtInfo[kReadingModeField].Text() == "R"));

  survey.MoveTo(1, kHoleSizeCol);
  // Text() reads the cell MoveTo just made current; the default hole size goes in only when that
  // cell is empty and no design kind is chosen, and the cursor then returns to the first station.
  if (survey.Text().empty() && ds.DesignType == kNoDesign) {
    survey.SetTextMatrix(1, kHoleSizeCol, f.txtDefault[kHoleSizeBox].Text());
  }
  survey.MoveTo(1, kStationCol);

  Grid& results = f.Grid2;
  results.Visible = false;
  Shape(results, kResultsGridPlace, kResultsGridRows, kResultsGridCols);
  for (int c = kResultsStationCol; c <= kResultsPipeDiaCol; ++c)
    results.SetColAlignment(c, kAlignCenter);
  Titles(results, kResultsColumns, kResultsGridCols);
  // Pipe type "L" titles the column by hole diameter; otherwise the hole-type default box decides,
  // "C" for circular gates and anything else for rectangular ones.
  const char* holeTitle = ds.PipeType == "L" ? "Hole Dia. (Inches)"
                          : f.txtDefault[kHoleTypeBox].Text() == "C"
                              ? "Circular Gate Opening (Inches)"
                              : "Rectangle Gate Opening (Inches)";
  results.SetTextMatrix(0, kResultsHoleSizeCol, holeTitle);
  results.SetTextMatrix(0, kResultsElevationCol,
                        ElevationMode(f) ? "Elevation (feet)" : "Rod Reading (feet)");
  results.MoveTo(1, kResultsStationCol);
}

const char* SurveyColumnTitle(int col, bool rodReadings) {
  if (col == kElevationCol) return rodReadings ? kRodReadingTitle : kElevationsTitle;
  // Past the elevation case, an index outside the table gives an empty title instead of reading
  // beyond kSurveyColumns.
  if (col < 0 || col >= kSurveyGridCols) return "";
  return kSurveyColumns[col].title;
}

}  // namespace rz
