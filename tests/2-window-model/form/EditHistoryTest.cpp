// The history behind Edit > Undo and Redo, on the form alone: random edits of
// the survey, the fields, the defaults boxes and the survey completion's
// values, with random undos and redos between them, always bring back exactly
// the states recorded; typing into one cell is one step; memory stays bounded.
#include "form/EditHistory.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fixtures/RandomCases.h"
#include "form/frmMain.h"
#include "scripted/ScriptedPlatform.h"

namespace rz {
namespace {

constexpr int kRows = kLastSurveyRow + 1;

// Everything the history answers for, to compare states exactly.
struct Input {
  std::vector<std::string> cells;
  std::vector<std::string> texts;
  DynamicValue holeIndex;
  int surveyRows;
  bool needsInterpolate;
  bool operator==(const Input&) const = default;
};

Input Read(const frmMain& f) {
  Input in{{}, {}, f.ds.DefaultHoleIndex, f.ds.SurveyRows, f.ds.NeedsInterpolate};
  for (int r = 0; r < f.Grid1.Rows(); ++r) {
    for (int c = 0; c < f.Grid1.Cols(); ++c)
      in.cells.push_back(f.Grid1.TextMatrix(r, c));
  }
  for (const TextBox& box : f.txtInfo)
    in.texts.push_back(box.Text());
  for (const TextBox& box : f.txtDefault)
    in.texts.push_back(box.Text());
  return in;
}

class EditHistoryTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  std::unique_ptr<frmMain> form = std::make_unique<frmMain>(platform);
  frmMain& f = *form;

  void SetUp() override {
    f.Grid1.SetShape(kRows, kSurveyColumnCount);
    ClearEditHistory(f);
  }

  // One command: its changes become a step.
  template <class Change>
  void Command(Change change) {
    BeginEdit(f);
    change();
    EndEdit(f);
  }
};

TEST_F(EditHistoryTest, RandomEditsUndosAndRedosAlwaysRestoreTheRecordedStates) {
  std::mt19937 random(20261214);
  auto draw = [&](int below) { return static_cast<int>(random() % below); };
  for (int round = 0; round < test::RandomCases(25); ++round) {
    ClearEditHistory(f);
    // states[i]: the input with i steps done.
    std::vector<Input> states{Read(f)};
    for (int action = 0; action < 150; ++action) {
      const int kind = draw(10);
      if (kind == 0 && f.History.CanUndo()) {
        ASSERT_TRUE(UndoEdit(f));
        ASSERT_EQ(Read(f), states[f.History.Done()]) << "undo at " << action;
        continue;
      }
      if (kind == 1 && f.History.CanRedo()) {
        ASSERT_TRUE(RedoEdit(f));
        ASSERT_EQ(Read(f), states[f.History.Done()]) << "redo at " << action;
        continue;
      }
      const size_t doneBefore = f.History.Done();
      Command([&] {
        const std::string text = draw(4) == 0 ? "" : std::to_string(draw(1000));
        switch (kind) {
          case 2:  // the cursor moves on; nothing changes
            f.Grid1.MoveTo(1 + draw(20), draw(kSurveyColumnCount));
            break;
          case 3:
            f.txtInfo[draw(kInfoFieldCount)].SetText(text);
            break;
          case 4:
            f.txtDefault[draw(kDefaultBoxCount)].SetText(text);
            f.ds.DefaultHoleIndex = static_cast<double>(draw(50));
            break;
          case 5: {  // rows move down, as Insert Row moves them
            const int at = 1 + draw(20);
            for (int r = kLastSurveyRow; r > at; --r) {
              for (int c = 0; c < kSurveyColumnCount; ++c)
                f.Grid1.SetTextMatrix(r, c, f.Grid1.TextMatrix(r - 1, c));
            }
            for (int c = 0; c < kSurveyColumnCount; ++c)
              f.Grid1.SetTextMatrix(at, c, "");
            break;
          }
          case 6:  // a survey completion
            for (int r = 1; r <= 10; ++r)
              f.Grid1.SetTextMatrix(r, kStationCol, std::to_string(r * draw(200)));
            f.ds.SurveyRows = static_cast<int16_t>(draw(300));
            f.ds.NeedsInterpolate = draw(2) == 1;
            break;
          default:  // typing into the cell under the cursor
            f.Grid1.SetText(f.Grid1.Text() + std::to_string(draw(10)));
            break;
        }
      });
      const size_t done = f.History.Done();
      ASSERT_TRUE(done == doneBefore || done == doneBefore + 1);
      // A new step ends the undone ones; typing on in one cell joins its step.
      const Input now = Read(f);
      if (done != doneBefore || now != states[done]) {
        states.resize(done + 1);
        states[done] = now;
      }
    }
    // Every step undone: the start; every step redone: the end.
    while (UndoEdit(f)) {
    }
    ASSERT_EQ(Read(f), states[0]);
    while (RedoEdit(f)) {
    }
    ASSERT_EQ(Read(f), states.back());
  }
}

TEST_F(EditHistoryTest, TypingIntoOneCellIsOneStepAndTheCursorComesBack) {
  f.Grid1.MoveTo(3, kElevationCol);
  for (const char* typed : {"9", "9.", "9.8"})
    Command([&] { f.Grid1.SetText(typed); });
  Command([&] { f.Grid1.MoveTo(4, kElevationCol); });
  Command([&] { f.Grid1.SetText("9"); });
  EXPECT_EQ(f.History.Done(), 2u);
  ASSERT_TRUE(UndoEdit(f));
  ASSERT_TRUE(UndoEdit(f));
  EXPECT_EQ(f.Grid1.TextMatrix(3, kElevationCol), "");
  EXPECT_EQ(f.Grid1.Row(), 3);
  EXPECT_FALSE(f.History.CanUndo());
  ASSERT_TRUE(RedoEdit(f));
  EXPECT_EQ(f.Grid1.TextMatrix(3, kElevationCol), "9.8");
  // A new step after an undo: the undone one can no longer be redone.
  Command([&] { f.Grid1.SetTextMatrix(7, kStationCol, "700"); });
  EXPECT_FALSE(f.History.CanRedo());
}

TEST_F(EditHistoryTest, StepsKeepWhatChangedWithinBoundedMemory) {
  // A paste over the whole survey is one step of a few hundred kilobytes.
  Command([&] {
    for (int r = 1; r <= kLastSurveyRow; ++r) {
      for (int c = 0; c < kSurveyColumnCount; ++c)
        f.Grid1.SetTextMatrix(r, c, std::to_string(r * 10 + c));
    }
  });
  EXPECT_EQ(f.History.Steps(), 1u);
  EXPECT_LT(f.History.Bytes(), 400'000u);
  const Input pasted = Read(f);
  // Many more steps than are kept: the oldest go, the newest undo exactly.
  const size_t made = EditHistory::kMostSteps + 200;
  std::vector<Input> states;
  for (size_t i = 0; i < made; ++i) {
    Command([&] {
      f.Grid1.MoveTo(1 + static_cast<int>(i % 300), kMilCol);
      f.Grid1.SetText("m" + std::to_string(i));
    });
    states.push_back(Read(f));
  }
  EXPECT_EQ(f.History.Steps(), EditHistory::kMostSteps);
  EXPECT_LE(f.History.Bytes(), EditHistory::kMostBytes);
  for (size_t i = 0; i < EditHistory::kMostSteps; ++i)
    ASSERT_TRUE(UndoEdit(f));
  EXPECT_FALSE(f.History.CanUndo());
  EXPECT_EQ(Read(f), states[made - EditHistory::kMostSteps - 1]);
  EXPECT_NE(Read(f), pasted);
}

}  // namespace
}  // namespace rz
