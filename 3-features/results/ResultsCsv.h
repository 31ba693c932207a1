// The results as CSV for spreadsheets: the table on show and the lines of the
// summary panel.
#pragma once

#include <string>

namespace rz {

class frmMain;

// The results grid's table as it is shown (complete or summary), then the
// results view's figures, as RFC 4180 CSV in UTF-8 (with a byte-order mark, by
// which spreadsheets know the encoding) and CR LF line ends:
// - a header of the shown columns' titles (a line break in a title becomes a
//   blank); the zero-width hole-number column and the untitled spare column are
//   left out; after the hole-size column, "Hole Dia. (decimal inches)";
// - every row of the table as shown, up to its last row with any text, the
//   hole sizes with the inch mark that keeps spreadsheets from reading them as
//   dates (5/8") and each row's hole diameter as a decimal number;
// - an empty row, then one `label,value` row for each pair of the summary panel
//   on show, then the distribution uniformity and crown slope lines on show,
//   split at their " = "; a value of a number and a unit is written
//   `label,number,unit`, and a dual-slope design adds `Break Station,number`.
std::string ResultsCsvText(const frmMain& f);

}  // namespace rz
