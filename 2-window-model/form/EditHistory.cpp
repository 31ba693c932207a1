#include "form/EditHistory.h"

#include <utility>

#include "form/frmMain.h"

namespace rz {

namespace {

// What a stored text costs beyond its own characters.
constexpr size_t kEntryOverhead = 2 * sizeof(std::string) + 2 * sizeof(int16_t);

TextBox& EditedText(frmMain& f, int index) {
  return index < kInfoFieldCount ? f.txtInfo[index] : f.txtDefault[index - kInfoFieldCount];
}

SurveyCursor CursorOf(const Grid& grid) {
  return SurveyCursor{grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
}

// A number for the control holding the focus, to tell a move of the focus.
int FocusCode(const frmMain& f) {
  const FocusTarget focus = f.Window.Focus;
  return static_cast<int>(focus.kind) * 1000 + focus.index;
}

// Reads the whole input into what the history knows.
void Learn(frmMain& f, EditedInput& known, unsigned& knownCellChanges) {
  const Grid& grid = f.Grid1;
  known.rows = grid.Rows();
  known.cols = grid.Cols();
  known.cells.resize(static_cast<size_t>(known.rows) * known.cols);
  for (int r = 0; r < known.rows; ++r) {
    for (int c = 0; c < known.cols; ++c)
      known.cells[static_cast<size_t>(r) * known.cols + c] = grid.TextMatrix(r, c);
  }
  for (int i = 0; i < kEditedTextCount; ++i)
    known.texts[i] = EditedText(f, i).Text();
  known.holeIndex = f.ds.DefaultHoleIndex;
  known.surveyRows = f.ds.SurveyRows;
  known.needsInterpolate = f.ds.NeedsInterpolate;
  knownCellChanges = grid.CellChanges();
}

// Moves the survey grid's cursor without the leave-cell event: putting the
// cursor back is no move of the user's, and must not complete a cell.
void PlaceCursor(Grid& grid, const SurveyCursor& cursor) {
  auto leaveCell = std::move(grid.LeaveCell);
  grid.LeaveCell = nullptr;
  grid.MoveTo(cursor.row, cursor.col);
  grid.SetRowSel(cursor.rowSel);
  grid.SetColSel(cursor.colSel);
  grid.LeaveCell = std::move(leaveCell);
}

// Puts one side of a step into the form: the texts first (their change
// events keep the values read from them), then the cells, then the values
// the texts' events may have touched.
void Apply(frmMain& f, const EditStep& step, bool after) {
  for (const EditStep::Text& text : step.texts)
    EditedText(f, text.index).SetText(after ? text.after : text.before);
  for (const EditStep::Cell& cell : step.cells)
    f.Grid1.SetTextMatrix(cell.row, cell.col, after ? cell.after : cell.before);
  f.ds.DefaultHoleIndex = after ? step.holeIndexAfter : step.holeIndexBefore;
  f.ds.SurveyRows = after ? step.surveyRowsAfter : step.surveyRowsBefore;
  f.ds.NeedsInterpolate = after ? step.needsInterpolateAfter : step.needsInterpolateBefore;
  PlaceCursor(f.Grid1, after ? step.cursorAfter : step.cursorBefore);
}

// True when a step changed exactly one cell or one text and nothing else,
// and that is the same cell or text as the other step's.
bool SameSingleTarget(const EditStep& a, const EditStep& b) {
  auto single = [](const EditStep& s) {
    return s.cells.size() + s.texts.size() == 1 && s.holeIndexBefore == s.holeIndexAfter &&
           s.surveyRowsBefore == s.surveyRowsAfter &&
           s.needsInterpolateBefore == s.needsInterpolateAfter;
  };
  if (!single(a) || !single(b)) return false;
  if (a.cells.size() == 1 && b.cells.size() == 1)
    return a.cells[0].row == b.cells[0].row && a.cells[0].col == b.cells[0].col;
  return a.texts.size() == 1 && b.texts.size() == 1 && a.texts[0].index == b.texts[0].index;
}

}  // namespace

size_t EditStep::Bytes() const {
  size_t bytes = sizeof(EditStep);
  for (const Cell& cell : cells)
    bytes += kEntryOverhead + cell.before.capacity() + cell.after.capacity();
  for (const Text& text : texts)
    bytes += kEntryOverhead + text.before.capacity() + text.after.capacity();
  return bytes;
}

void Record(frmMain& f, EditStep step) {
  EditHistory& h = f.History;
  // A new step ends the steps that were undone: they can no longer be redone.
  while (h.steps_.size() > h.done_) {
    h.bytes_ -= h.steps_.back().Bytes();
    h.steps_.pop_back();
  }

  const bool joins =
      h.openForTyping_ && !h.steps_.empty() && step.cursorBefore == h.cursorAfterLast_ &&
      h.focusAtBegin_ == h.focusAfterLast_ && SameSingleTarget(h.steps_.back(), step);
  if (joins) {
    EditStep& last = h.steps_.back();
    h.bytes_ -= last.Bytes();
    if (!last.cells.empty()) last.cells[0].after = std::move(step.cells[0].after);
    if (!last.texts.empty()) last.texts[0].after = std::move(step.texts[0].after);
    last.cursorAfter = step.cursorAfter;
    h.bytes_ += last.Bytes();
  } else {
    h.bytes_ += step.Bytes();
    h.steps_.push_back(std::move(step));
    ++h.done_;
  }
  // Memory stays bounded: the oldest steps go first.
  while (h.steps_.size() > 1 &&
         (h.steps_.size() > EditHistory::kMostSteps || h.bytes_ > EditHistory::kMostBytes)) {
    h.bytes_ -= h.steps_.front().Bytes();
    h.steps_.pop_front();
    --h.done_;
  }
  h.openForTyping_ = true;
  h.cursorAfterLast_ = h.steps_.back().cursorAfter;
  h.focusAfterLast_ = FocusCode(f);
}

void BeginEdit(frmMain& f) {
  EditHistory& h = f.History;
  if (h.depth_++ > 0) return;
  // Changes made outside any command (start-up, a file read) are the input
  // as it stands, not a step.
  if (h.knownCellChanges_ != f.Grid1.CellChanges() || h.known_.rows != f.Grid1.Rows() ||
      h.known_.cols != f.Grid1.Cols()) {
    Learn(f, h.known_, h.knownCellChanges_);
  } else {
    for (int i = 0; i < kEditedTextCount; ++i)
      h.known_.texts[i] = EditedText(f, i).Text();
    h.known_.holeIndex = f.ds.DefaultHoleIndex;
    h.known_.surveyRows = f.ds.SurveyRows;
    h.known_.needsInterpolate = f.ds.NeedsInterpolate;
  }
  h.replacedAtBegin_ = h.replaced_;
  h.cursorAtBegin_ = CursorOf(f.Grid1);
  h.focusAtBegin_ = FocusCode(f);
}

void EndEdit(frmMain& f) {
  EditHistory& h = f.History;
  if (h.depth_ == 0 || --h.depth_ > 0) return;
  if (h.replaced_ != h.replacedAtBegin_) {
    // Undone, redone or emptied: the input as it now stands is what is known.
    Learn(f, h.known_, h.knownCellChanges_);
    h.openForTyping_ = false;
    return;
  }
  EditStep step;
  const Grid& grid = f.Grid1;
  if (grid.CellChanges() != h.knownCellChanges_) {
    if (grid.Rows() != h.known_.rows || grid.Cols() != h.known_.cols) {
      // The grid was laid out anew: no cell-by-cell step can undo that.
      Learn(f, h.known_, h.knownCellChanges_);
      h.openForTyping_ = false;
      return;
    }
    // The title row follows the reading mode field; only the rows below it
    // hold the user's survey.
    for (int r = grid.FixedRows; r < h.known_.rows; ++r) {
      for (int c = 0; c < h.known_.cols; ++c) {
        std::string& known = h.known_.cells[static_cast<size_t>(r) * h.known_.cols + c];
        const std::string& now = grid.TextMatrix(r, c);
        if (known == now) continue;
        step.cells.push_back(
            EditStep::Cell{static_cast<int16_t>(r), static_cast<int16_t>(c), known, now});
        known = now;
      }
    }
    h.knownCellChanges_ = grid.CellChanges();
  }
  for (int i = 0; i < kEditedTextCount; ++i) {
    const std::string& now = EditedText(f, i).Text();
    if (h.known_.texts[i] == now) continue;
    step.texts.push_back(EditStep::Text{static_cast<int16_t>(i), h.known_.texts[i], now});
    h.known_.texts[i] = now;
  }
  step.holeIndexBefore = h.known_.holeIndex;
  step.holeIndexAfter = f.ds.DefaultHoleIndex;
  step.surveyRowsBefore = h.known_.surveyRows;
  step.surveyRowsAfter = f.ds.SurveyRows;
  step.needsInterpolateBefore = h.known_.needsInterpolate;
  step.needsInterpolateAfter = f.ds.NeedsInterpolate;
  h.known_.holeIndex = f.ds.DefaultHoleIndex;
  h.known_.surveyRows = f.ds.SurveyRows;
  h.known_.needsInterpolate = f.ds.NeedsInterpolate;
  step.cursorBefore = h.cursorAtBegin_;
  step.cursorAfter = CursorOf(grid);

  const bool changed = !step.cells.empty() || !step.texts.empty() ||
                       step.holeIndexBefore != step.holeIndexAfter ||
                       step.surveyRowsBefore != step.surveyRowsAfter ||
                       step.needsInterpolateBefore != step.needsInterpolateAfter;
  if (changed) {
    Record(f, std::move(step));
  } else if (step.cursorAfter != h.cursorAfterLast_ || FocusCode(f) != h.focusAfterLast_) {
    // The cursor or the focus moved on: the next typing is a step of its own.
    h.openForTyping_ = false;
  }
}

bool UndoEdit(frmMain& f) {
  EditHistory& h = f.History;
  if (!h.CanUndo()) return false;
  ++h.replaced_;
  --h.done_;
  Apply(f, h.steps_[h.done_], false);
  Learn(f, h.known_, h.knownCellChanges_);
  h.openForTyping_ = false;
  return true;
}

bool RedoEdit(frmMain& f) {
  EditHistory& h = f.History;
  if (!h.CanRedo()) return false;
  ++h.replaced_;
  Apply(f, h.steps_[h.done_], true);
  ++h.done_;
  Learn(f, h.known_, h.knownCellChanges_);
  h.openForTyping_ = false;
  return true;
}

void ClearEditHistory(frmMain& f) {
  EditHistory& h = f.History;
  ++h.replaced_;
  h.steps_.clear();
  h.done_ = 0;
  h.bytes_ = 0;
  h.openForTyping_ = false;
  Learn(f, h.known_, h.knownCellChanges_);
}

}  // namespace rz
