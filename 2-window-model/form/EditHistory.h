// The history of the user's changes to the design's input, for Edit > Undo
// and Redo: the survey grid's cells, the information fields, the defaults
// boxes, the default hole size and the survey completion's count of rows and
// its flag. Each step keeps only what it changed (a cell's text before and
// after, not the whole grid), with the survey grid's cursor before and after,
// so that hundreds of steps, even of pastes over the whole survey, take little
// memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/DesignState.h"
#include "engine/InputFields.h"

namespace rz {

class frmMain;

// The survey grid's cursor: the current cell and the selection's far corner.
struct SurveyCursor {
  int row = 0, col = 0, rowSel = 0, colSel = 0;
  bool operator==(const SurveyCursor&) const = default;
};

// The information fields, then the defaults boxes, as one row of texts.
inline constexpr int kEditedTextCount =
    static_cast<int>(kInfoFieldCount) + static_cast<int>(kDefaultBoxCount);

// One undoable step: what it changed, each value before and after.
struct EditStep {
  struct Cell {
    int16_t row, col;
    std::string before, after;
  };
  struct Text {
    int16_t index;  // an information field, or kInfoFieldCount + a defaults box
    std::string before, after;
  };
  std::vector<Cell> cells;
  std::vector<Text> texts;
  DynamicValue holeIndexBefore, holeIndexAfter;
  int16_t surveyRowsBefore = 0, surveyRowsAfter = 0;
  bool needsInterpolateBefore = false, needsInterpolateAfter = false;
  SurveyCursor cursorBefore, cursorAfter;
  // The memory the step takes, roughly.
  size_t Bytes() const;
};

// The input as the history last saw it, to tell what a command changed.
struct EditedInput {
  int rows = 0, cols = 0;
  std::vector<std::string> cells;  // row by row
  std::array<std::string, kEditedTextCount> texts;
  DynamicValue holeIndex;
  int16_t surveyRows = 0;
  bool needsInterpolate = false;
};

class EditHistory {
 public:
  // At least this many steps are kept; the oldest go first when there are
  // more, or when the steps would take more memory than kMostBytes.
  static constexpr size_t kMostSteps = 1000;
  static constexpr size_t kMostBytes = size_t{16} << 20;

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  size_t Steps() const { return steps_.size(); }
  // The steps done (that Undo can undo), of Steps().
  size_t Done() const { return done_; }
  size_t Bytes() const { return bytes_; }

 private:
  friend void BeginEdit(frmMain& f);
  friend void EndEdit(frmMain& f);
  friend bool UndoEdit(frmMain& f);
  friend bool RedoEdit(frmMain& f);
  friend void ClearEditHistory(frmMain& f);
  friend void Record(frmMain& f, EditStep step);

  std::deque<EditStep> steps_;
  size_t done_ = 0;  // steps_[0 .. done_) are done, the rest undone
  size_t bytes_ = 0;
  EditedInput known_;
  unsigned knownCellChanges_ = ~0u;
  int depth_ = 0;
  // Counts the times the input was replaced as a whole (an undo, a redo, an
  // emptied history): a command during which it changed records no step.
  unsigned replaced_ = 0, replacedAtBegin_ = 0;
  SurveyCursor cursorAtBegin_;
  int focusAtBegin_ = 0;
  // The last step done may still take more typing into the same cell or
  // field, until the cursor or the focus moves on.
  bool openForTyping_ = false;
  SurveyCursor cursorAfterLast_;
  int focusAfterLast_ = 0;
};

// A command starts and ends: the changes it made become one step (typing
// into the cell or field the last step typed into, with the cursor and the
// focus where that step left them, joins that step). Nested calls count as
// the outermost one.
void BeginEdit(frmMain& f);
void EndEdit(frmMain& f);
// Undoes the last step done, or redoes the last one undone: every value it
// changed back to its value before (after), and the survey grid's cursor to
// where it was. False when there is none.
bool UndoEdit(frmMain& f);
bool RedoEdit(frmMain& f);
// Empties the history (New and Open): the input as it now stands is its start.
void ClearEditHistory(frmMain& f);

}  // namespace rz
