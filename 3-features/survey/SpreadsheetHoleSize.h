// Hole sizes as spreadsheets keep them. A spreadsheet reads a fraction label
// such as 5/8 as a date (May 8th) and 1-3/8 as 2008-01-03, so wherever the
// program hands hole sizes to a spreadsheet (CSV export, Copy for Spreadsheet)
// a label holding "/" carries an inch mark, 5/8", which keeps it a text; and
// wherever it reads them back (Paste from Spreadsheet, Import Survey) the mark
// is taken off again.
#pragma once

#include <string>
#include <string_view>

namespace rz {

// The inch mark that follows a fraction label.
inline constexpr char kInchMark = '"';

// The title of the export's column that gives each hole size as a decimal
// number of inches, right after the hole-size column.
inline constexpr std::string_view kDecimalHoleDiameterTitle = "Hole Dia. (decimal inches)";

// The hole-size text as a spreadsheet keeps it: a text holding "/" with the
// inch mark after it ("5/8" gives 5/8", "1-1/4" gives 1-1/4"); anything else
// ("0", a whole-inch label, a gate opening such as ".512", an empty cell)
// unchanged. A text that already ends in the mark keeps its one mark.
std::string HoleSizeForSpreadsheet(std::string_view holeSize);

// A hole-size text read from a spreadsheet, without blanks at its ends and
// without the inch mark a label may carry (5/8" and 5/8 both give 5/8).
std::string_view HoleSizeFromSpreadsheet(std::string_view field);

}  // namespace rz
