// The Edit commands: cut, copy and paste of survey blocks through the program's
// own store and of text box selections through the system clipboard, and
// inserting and deleting survey rows.
#include "survey/RowEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "fixtures/SmallDesign.h"
#include "fixtures/TestWindow.h"
#include "form/Focus.h"
#include "survey/DefaultsPanel.h"

namespace rz {
namespace {

using Texts = std::vector<std::string>;

// Collects every one of the kSurveyGridCols cells of the row, the title row included when row is
// 0.
Texts RowTexts(const frmMain& f, int row) {
  Texts texts;
  for (int c = 0; c < kSurveyGridCols; ++c)
    texts.push_back(f.Grid1.TextMatrix(row, c));
  return texts;
}

// The cursor marks one corner and RowSel/ColSel the other. The second corner may lie above or left
// of the first, as the cut tests use.
void Select(frmMain& f, int top, int left, int bottom, int right) {
  f.Grid1.MoveTo(top, left);
  f.Grid1.SetRowSel(bottom);
  f.Grid1.SetColSel(right);
}

const Texts kRow5 = {"400", "9.50", "800", "5.00", "8.00", "3/4", "1", "10"};
// kSurveyGridCols empty strings, the text of an untouched row.
const Texts kEmptyRow(kSurveyGridCols);

// Copying a grid block stores the cells and their corner in the program's own store and empties
// the system clipboard. Pasting a one-row block onto rows 10 to 12 repeats it on each row and
// leaves row 13 alone.
TEST(RowEditing, ACopiedRowPastedOntoSeveralRowsFillsEachOfThem) {
  test::TestWindow w;
  w.Row(5, {"400", "9.50", "800", "5.00", "8.00", "3/4", "1", "10"});
  w.platform.clipboard = "outside";
  Select(w.f, 5, 0, 5, 7);
  mnuEditCopy_Click(w.f);
  EXPECT_EQ(w.platform.clipboard, "");  // grid blocks never leave the program
  EXPECT_EQ(w.ds.ClipTopRow, 5);
  EXPECT_EQ(w.ds.ClipLeftCol, 0);
  EXPECT_TRUE(w.f.Grid1.Visible.get());
  EXPECT_EQ(w.f.Window.Focus.get(), (FocusTarget{FocusTarget::Kind::Grid1}));

  Select(w.f, 10, 0, 12, 7);
  mnuEditPaste_Click(w.f);
  for (int r = 10; r <= 12; ++r)
    EXPECT_EQ(RowTexts(w.f, r), kRow5) << r;
  EXPECT_EQ(RowTexts(w.f, 13), kEmptyRow);
  EXPECT_EQ(w.f.Grid1.Row(), 5);  // the copied block's corner becomes current
  EXPECT_EQ(w.f.Grid1.Col(), kStationCol);
}

// Row 6's empty pipe-diameter cell is pasted as the "8.00" above it in the target rows, while its
// station "500" is pasted as is.
TEST(RowEditing, AnEmptyCellOfTheBlockIsPastedAsTheCellAboveIt) {
  test::TestWindow w;
  w.Row(5, {"400", "9.50", "800", "5.00", "8.00", "3/4", "1", "10"});
  w.Row(6, {"500", "9.40", "800", "5.00", "", "3/4", "1", "10"});
  Select(w.f, 5, 0, 6, 7);
  mnuEditCopy_Click(w.f);
  Select(w.f, 20, 0, 21, 7);
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 20), kRow5);
  EXPECT_EQ(w.f.Grid1.TextMatrix(21, kPipeDiaCol), "8.00");
  EXPECT_EQ(w.f.Grid1.TextMatrix(21, kStationCol), "500");
  // A single target cell takes only the block's top-left cell.
  Select(w.f, 30, 2, 30, 2);
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(w.f.Grid1.TextMatrix(30, kFurrowLengthCol), "400");
  EXPECT_EQ(w.f.Grid1.TextMatrix(30, kHoleSpacingCol), "");
}

// The block is two columns wide but the target is five. Columns 3 and 4 get "9.50" and "800",
// columns 5 to 7 are emptied, and columns 0 to 2 stay "x".
TEST(RowEditing, PastingWiderThanTheBlockEmptiesTheCellsBeyondIt) {
  test::TestWindow w;
  w.Row(5, {"400", "9.50", "800"});
  Select(w.f, 5, 1, 5, 2);
  mnuEditCopy_Click(w.f);
  w.Row(8, {"x", "x", "x", "x", "x", "x", "x", "x"});
  Select(w.f, 8, 3, 8, 7);
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 8), (Texts{"x", "x", "x", "9.50", "800", "", "", ""}));
}

// With nothing copied yet, the target cells are emptied and the cursor goes to row 1's station,
// never row 0.
TEST(RowEditing, PasteBeforeAnyCopyEmptiesTheTargetAndStaysOffTheTitleRow) {
  test::TestWindow w;
  w.Row(4, {"300", "9.60", "800"});
  const Texts titles = RowTexts(w.f, 0);
  Select(w.f, 4, 0, 4, 2);
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 4), kEmptyRow);
  EXPECT_EQ(w.f.Grid1.Row(), 1);
  EXPECT_EQ(w.f.Grid1.Col(), kStationCol);
  EXPECT_EQ(RowTexts(w.f, 0), titles);
}

// The selection from (4,3) up to (3,1) covers rows 3 to 4 and columns 1 to 3. The station column
// survives. Pasted into rows 50 to 51, row 4's empty elevation becomes the "9.70" above it, so
// both rows read the same.
TEST(RowEditing, CutEmptiesTheBlockAndPasteCanPutItBackElsewhere) {
  test::TestWindow w;
  w.Row(3, {"200", "9.70", "800", "5.00"});
  w.Row(4, {"300", "", "800", "5.00"});
  w.ds.ClipCells[{9, 9}] = "kept";  // Cut writes into the store without emptying it
  Select(w.f, 4, 3, 3, 1);          // selected from the bottom right upwards
  mnuEditCut_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 3), (Texts{"200", "", "", "", "", "", "", ""}));
  EXPECT_EQ(RowTexts(w.f, 4), (Texts{"300", "", "", "", "", "", "", ""}));
  EXPECT_EQ(w.f.Grid1.Row(), 4);  // ends on the block's bottom-right cell
  EXPECT_EQ(w.f.Grid1.Col(), kHoleSpacingCol);
  EXPECT_EQ(w.ds.ClipCells.at({9, 9}), "kept");

  Select(w.f, 50, 1, 51, 3);
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 50), (Texts{"", "9.70", "800", "5.00", "", "", "", ""}));
  EXPECT_EQ(RowTexts(w.f, 51), (Texts{"", "9.70", "800", "5.00", "", "", "", ""}));
}

// The cut stops at row 1, so the store's top row is 1 and the titles survive both the cut and the
// paste.
TEST(RowEditing, ASelectionReachingTheTitleRowLeavesTheTitlesAlone) {
  test::TestWindow w;
  const Texts titles = RowTexts(w.f, 0);
  w.Row(2, {"100", "9.90"});
  Select(w.f, 2, 0, 0, 7);
  mnuEditCut_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 0), titles);
  EXPECT_EQ(RowTexts(w.f, 2), kEmptyRow);
  EXPECT_EQ(w.ds.ClipTopRow, 1);
  Select(w.f, 1, 0, 0, 7);
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 0), titles);
  EXPECT_GE(w.f.Grid1.Row(), 1);
}

// A text-box copy puts the selection on the system clipboard and clears the grid store, so the
// "400" entry is gone. A cut then removes "field", leaving "North ".
TEST(RowEditing, TextBoxesUseTheSystemClipboard) {
  test::TestWindow w;
  w.ds.ClipCells[{5, 0}] = "400";
  w.f.txtInfo[kNameField].SetText("North field");
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtInfo, 0});
  w.f.txtInfo[kNameField].SelStart = 6;
  w.f.txtInfo[kNameField].SelLength = 5;
  mnuEditCopy_Click(w.f);
  EXPECT_EQ(w.platform.clipboard, "field");
  EXPECT_TRUE(w.ds.ClipCells.empty());

  mnuEditCut_Click(w.f);
  EXPECT_EQ(w.f.txtInfo[kNameField].Text(), "North ");
  EXPECT_EQ(w.platform.clipboard, "field");

  // Paste replaces the selection with the clipboard's first line.
  w.platform.clipboard = "pasture\r\nsecond line";
  w.f.txtInfo[kNameField].SelStart = 0;
  w.f.txtInfo[kNameField].SelLength = 5;
  // Only "pasture" is pasted. The caret sits at 7, right after it, with nothing selected.
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(w.f.txtInfo[kNameField].Text(), "pasture ");
  EXPECT_EQ(w.f.txtInfo[kNameField].SelStart.get(), 7);
  EXPECT_EQ(w.f.txtInfo[kNameField].SelLength.get(), 0);
  EXPECT_EQ(RowTexts(w.f, 5), kEmptyRow);  // the grid is not touched
}

// The target-head field holds 10 characters, so 13 pasted digits are cut to 10.
TEST(RowEditing, APasteIntoAFieldTakesNoMoreThanItsMaximumLength) {
  test::TestWindow w;
  w.platform.clipboard = "1234567890123";
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtInfo, 3});  // target head, 10 characters
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(w.f.txtInfo[kTargetHeadField].Text(), "1234567890");
  w.platform.clipboard = "\xC3\xA9t\xC3\xA9 field";  // characters, not bytes, count
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtInfo, 1});
  mnuEditPaste_Click(w.f);
  // The pasted text is 11 bytes but 9 characters, and the caret at 9 shows positions are counted
  // in characters.
  EXPECT_EQ(w.f.txtInfo[kDateField].Text(), "\xC3\xA9t\xC3\xA9 field");
  EXPECT_EQ(w.f.txtInfo[kDateField].SelStart.get(), 9);
}

// Cut still copies the box's "3/4" to the clipboard but leaves the box unchanged, and paste is
// ignored.
TEST(RowEditing, TheHoleSizeBoxCannotBePastedIntoOrCutFrom) {
  test::TestWindow w;
  w.f.txtDefault[kHoleSizeBox].SetText("3/4");
  SetFocus(w.f, FocusTarget{FocusTarget::Kind::TxtDefault, 1});
  mnuEditCut_Click(w.f);
  EXPECT_EQ(w.platform.clipboard, "3/4");
  EXPECT_EQ(w.f.txtDefault[kHoleSizeBox].Text(), "3/4");
  w.platform.clipboard = "banana";
  mnuEditPaste_Click(w.f);
  EXPECT_EQ(w.f.txtDefault[kHoleSizeBox].Text(), "3/4");
}

// Inserting at row 1 shifts every row down one, dropping the old last row, and the cursor stays on
// row 1 in the same column. Deleting pulls the rows back up.
TEST(RowEditing, InsertAndDeleteMoveWholeRows) {
  test::TestWindow w;
  const Texts row1 = RowTexts(w.f, 1);
  w.Row(2, {"100", "9.90"});
  w.Row(kLastSurveyRow, {"5280", "1.00"});
  w.f.Grid1.MoveTo(1, kHoleSpacingCol);
  mnuInsertRow_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 1), kEmptyRow);
  EXPECT_EQ(RowTexts(w.f, 2), row1);
  EXPECT_EQ(w.f.Grid1.TextMatrix(3, kStationCol), "100");
  EXPECT_EQ(w.f.Grid1.TextMatrix(kLastSurveyRow, kStationCol), "");  // the old last row is lost
  EXPECT_EQ(w.f.Grid1.Row(), 1);
  EXPECT_EQ(w.f.Grid1.Col(), kHoleSpacingCol);

  mnuDeleteRow_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, 1), row1);
  EXPECT_EQ(w.f.Grid1.TextMatrix(2, kStationCol), "100");
  EXPECT_EQ(w.f.Grid1.Row(), 1);

  // Deleting the last row empties it and leaves the row above in place.
  w.Row(kLastSurveyRow - 1, {"5000"});
  w.Row(kLastSurveyRow, {"5280"});
  w.f.Grid1.MoveTo(kLastSurveyRow, kStationCol);
  mnuDeleteRow_Click(w.f);
  EXPECT_EQ(RowTexts(w.f, kLastSurveyRow), kEmptyRow);
  EXPECT_EQ(w.f.Grid1.TextMatrix(kLastSurveyRow - 1, kStationCol), "5000");
  EXPECT_TRUE(w.platform.messages.empty());
}

// While results are shown, none of the five commands changes rows 0 to 3, and the survey grid
// stays hidden.
TEST(RowEditing, WithResultsShownTheSurveyIsLeftAlone) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  Texts survey[4];
  for (int r = 0; r < 4; ++r)
    survey[r] = RowTexts(w.f, r);
  w.ds.ClipTopRow = 2;
  w.ds.ClipCells[{2, 0}] = "999";
  w.f.Grid1.MoveTo(2, kStationCol);
  for (auto command : {mnuInsertRow_Click, mnuDeleteRow_Click, mnuEditCut_Click, mnuEditPaste_Click,
                       mnuEditCopy_Click}) {
    command(w.f);
    for (int r = 0; r < 4; ++r)
      EXPECT_EQ(RowTexts(w.f, r), survey[r]);
    EXPECT_FALSE(w.f.Grid1.Visible.get());
  }
  // Nor with the defaults panel over the results, which hides the results grid.
  mnuDefaults_Click(w.f);
  for (auto command :
       {mnuInsertRow_Click, mnuDeleteRow_Click, mnuEditCut_Click, mnuEditPaste_Click}) {
    command(w.f);
    for (int r = 0; r < 4; ++r)
      EXPECT_EQ(RowTexts(w.f, r), survey[r]);
  }
}

}  // namespace
}  // namespace rz
