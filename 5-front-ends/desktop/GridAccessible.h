// What a screen reader sees of a grid of the window: a table of its data rows
// and shown columns, each cell's text, the column titles, the selection and
// the current cell, read from the form's grid as the view paints it.
#pragma once

namespace rz::qt {

class GridView;

// Makes every GridView answer as a table; once for the program.
void InstallGridAccessibility();

// The index among the table's children of a grid cell, or -1 for a cell
// that is not one (the title row, a column not shown).
int AccessibleCellIndex(const GridView& view, int row, int col);

}  // namespace rz::qt
