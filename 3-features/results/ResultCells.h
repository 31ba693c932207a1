// The cell texts that the complete and summary tables (and the printed reports)
// share: the hole-size or gate-opening text, the flow ratio, the elevation shown
// for a point, and the clearing of the results grid before a fill.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/ResultsViewIndices.h"

namespace rz {

class frmMain;
class Grid;
struct DesignState;

// Patterns of a circular-gate opening: "#.##0" in the tables, "#.###" in the
// summary table's first row and the hole summary report.
inline constexpr const char* kCircularOpeningPattern = "#.##0";
inline constexpr const char* kCircularOpeningShortPattern = "#.###";

// The elevation a table shows for a point: the designed crown for the slope
// designs, the surveyed value for every other kind.
float ShownElevation(const DesignState& ds, int point);

// The hole size (inches) a point's results name: HoleDiaInches, or for design
// kind 4 the computer-selected size. Design files do not keep the selected
// sizes, so after a kind-4 design has been opened a watered point's size is
// recovered from its hole area (the series size whose area for the point's
// number of holes it is).
float ShownHoleInches(const DesignState& ds, int point);

// The label of the first series size of exactly this diameter, or "" when no
// size matches.
std::string HoleLabelOfInches(const DesignState& ds, float inches);

// Column 1 for a point: the hole label on layflat tubing; on rigid pipe the
// opening of a gate that passes the point's hole area, circular (through
// GateMove in a circle of the gate's own diameter, formatted with the given
// pattern) or rectangular (area over the gate's height, "#.###"). Empty when the
// point's hole size is not in the series or the gate dimension reads as 0. The
// hole size is the computer-selected one for design kind 4.
std::string HoleSizeText(const frmMain& f, int point, std::string_view circularPattern);

// Column 5 for a point: HoleFlow over TargetFurrowFlow in single precision,
// "###.00"; empty where the furrow has no target flow.
std::string FlowRatioText(const DesignState& ds, int point);

// The text of the last value asked for, made again only when the value
// changes. Down a results table the hole size, the furrow length, the holes per
// furrow and the pipe diameter mostly repeat from row to row, and making their
// texts is much of the fill's work. The key is the value's bits: the texts are
// made from the values alone.
class LastText {
 public:
  template <class Make>
  const std::string& For(uint64_t key, Make make) {
    if (!valid_ || key != key_) {
      valid_ = false;
      text_ = make();
      key_ = key;
      valid_ = true;
    }
    return text_;
  }

 private:
  bool valid_ = false;
  uint64_t key_ = 0;
  std::string text_;
};

// The repeating columns of one table fill.
struct RepeatedTexts {
  LastText holeSize, furrowLength, holesPerFurrow, pipeDia;
};

// The key of a float for LastText: its bits (so that -0 and 0 stay apart).
uint64_t ValueKey(float value);

// HoleSizeText through the fill's last hole-size text: the text follows from
// the point's hole size and hole area while the fill lasts.
const std::string& RepeatedHoleSizeText(const frmMain& f, int point,
                                        std::string_view circularPattern, RepeatedTexts& repeated);

// The cells every listed point writes into its row: station ("####0"),
// elevation ("####.00"), head (through the given pattern), mil and pipe
// diameter.
void WritePointCells(frmMain& f, int row, int point, std::string_view headPattern,
                     RepeatedTexts& repeated);

// The station of survey row n: the number its station cell reads as.
double SurveyStation(const frmMain& f, int row);

// SurveyStation for a table fill that compares point after point with the same
// survey row: each row's cell is read once for as long as the fill stays on it.
class SurveyStationReader {
 public:
  explicit SurveyStationReader(const frmMain& f) : f_(f) {}
  double operator()(int row) {
    if (row != row_) {
      station_ = SurveyStation(f_, row);
      row_ = row;
    }
    return station_;
  }

 private:
  const frmMain& f_;
  int row_ = -1;
  double station_ = 0;
};

// Empties the text (not the colours) of rows 1 to the last row, columns 0 to
// 10, and leaves the current cell at row 1, column 0.
void ClearResultsText(Grid& grid);

// The results grid's columns on show to a spreadsheet: those with a width and
// a title (the zero-width hole-number column and the untitled spare column
// stay out).
std::vector<int> ShownResultsColumns(const Grid& grid);

// The last row below the titles holding any text (0 when none does).
int LastRowWithText(const Grid& grid);

}  // namespace rz
