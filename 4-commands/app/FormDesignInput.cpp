/*
 * Takes a snapshot of the window's design input for a run: information fields, defaults, survey
 * cell texts, design kind, the checked Design menu item, pipe type and the shown table are copied
 * into a DesignInput. After the run, cells it emptied are cleared in the survey grid as well.
 */
#include "app/FormDesignInput.h"

#include "form/ShownTable.h"
#include "form/frmMain.h"

namespace rz {

namespace {

// The design whose Design menu item carries the check mark; the slope items
// first, as the slope search tests them.
std::optional<DesignKind> CheckedDesign(const frmMain& f) {
  // The items are tested in a fixed order, so when more than one is checked the first wins; none
  // checked gives kNoDesign.
  if (f.mnuDesignConstSlope.Checked) return kConstantSlope;
  if (f.mnuDesignDualSlope.Checked) return kDualSlope;
  if (f.mnuDesignField.Checked) return kPlannedDesign;
  if (f.mnuMultipleHole.Checked) return kComputerSelectedHoles;
  if (f.mnuExistingDesign.Checked) return kExistingField;
  return kNoDesign;
}

}  // namespace

DesignInput ReadDesignInput(const frmMain& f) {
  DesignInput input;
  for (int field = 0; field < kInfoFieldCount; ++field)
    input.info[field] = f.txtInfo[field].Text();
  for (int box = 0; box < kDefaultBoxCount; ++box)
    input.defaults[box] = f.txtDefault[box].Text();
  // Sized one past the last row, so survey entries keep their grid row numbers; entry 0 stays
  // empty.
  input.survey.resize(kLastSurveyRow + 1);
  for (int row = 1; row <= kLastSurveyRow; ++row) {
    for (int col = 0; col < kSurveyColumnCount; ++col)
      input.survey[row][col] = f.Grid1.TextMatrix(row, col);
  }
  input.kind = static_cast<DesignKind>(f.ds.DesignType);
  input.checkedDesign = CheckedDesign(f);
  input.pipeType = f.ds.PipeType;
  input.view = ShownTable(f);
  return input;
}

void CarryBackEmptiedCells(DesignInput& input, frmMain& f) {
  for (const auto& [row, col] : input.emptiedCells)
    f.Grid1.SetTextMatrix(row, col, "");
  // Cleared so that a second call empties nothing again.
  input.emptiedCells.clear();
}

}  // namespace rz
