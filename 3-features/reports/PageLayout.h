// The page layout the summary and complete design reports share: the title
// block and heading band on every page, the information block on the first
// page, and the ruled table body that grows row by row and continues on new
// pages. Positions are in the reports' page units: the printable area as 8
// units across and 11 down.
#pragma once

#include <string>
#include <string_view>

#include "form/ResultsViewIndices.h"
#include "results/DesignTitle.h"

namespace rz {

class frmMain;
class Printer;
struct DesignState;

inline constexpr double kPageUnitsAcross = 8;
inline constexpr double kPageUnitsDown = 11;

// Band tops: below the information block on the first page, right below the
// title block on every later page.
inline constexpr double kFirstPageBandTop = 3;
inline constexpr double kLaterPageBandTop = 1.7;

// Sets the reports' page scale over the printable area.
void SetPageScale(Printer& printer);
// Prints a text with its top-left corner at (x, y).
void PrintAt(Printer& printer, double x, double y, std::string_view text);
// Prints a text centred across the page at y, in the current font.
void PrintCentred(Printer& printer, double y, std::string_view text);

// The version line of the title blocks, starting with a blank.
std::string VersionLine();

// The title block and the heading band with its top at bandTop.
void PrintPageHeader(frmMain& f, Printer& printer, double bandTop);
// The first page's top: title block, information block and heading band.
// Leaves the line width at 3 for the first page's body rules.
void PrintReportHeader(frmMain& f, Printer& printer);

// The ruled table body of a design report: twelve cells a row, thirteen
// vertical rules from the body's top to its last row on each page, page breaks
// and the bottom rule.
class ReportBody {
 public:
  // One cell per results column; the spare column prints the accumulated flow.
  static constexpr int kCells = kResultsColumnCount;

  // The body starts with its rules at bodyTop and its first row at firstRowY.
  ReportBody(frmMain& f, Printer& printer, double bodyTop, double firstRowY);

  // Prints one row's cell texts at the current row position (empty cells
  // print nothing) and moves down one line. When the page is full and more
  // rows follow, draws its rules, rules it off and continues on a new page
  // under a repeated header.
  void PrintRow(const std::string (&cells)[kCells], bool moreRowsFollow);
  // Draws the last page's rules, rules off the table, puts the line width back
  // to 1 and ends the document.
  void EndTable();

 private:
  void DrawRules();
  void BreakPage(double lineHeight);

  frmMain& f_;
  Printer& printer_;
  double top_;
  double y_;
};

}  // namespace rz
