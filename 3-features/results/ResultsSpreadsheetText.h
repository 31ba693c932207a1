// The results grid's rows as a spreadsheet takes them from the clipboard.
#pragma once

#include <string>

namespace rz {

class frmMain;

// The selected rows of the results table on show (the whole table, up to
// its last row with text, when one cell is selected) as tab-separated text
// with CR LF line ends: the shown columns' titles on the first line (each on
// one line), then the rows; hole sizes carry the inch mark of the CSV export
// (5/8"), so that a spreadsheet keeps them texts. Cells holding a tab, a line
// break, a quote, a comma or a semicolon are quoted.
std::string ResultsSpreadsheetText(const frmMain& f);

}  // namespace rz
