// Random keystrokes, cursor moves, clipboard keys and row commands on the
// survey grid: nothing fails, the cursor never rests on the title row, the
// titles stay, row 1's station is "0" whenever a key leaves the cursor on it,
// and the only messages are the survey grid's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Dispatcher.h"
#include "fixtures/Keyboard.h"
#include "fixtures/RandomDraws.h"
#include "fixtures/TestWindow.h"
#include "survey/RowEditing.h"

namespace rz {
namespace {

bool IsSurveyGridMessage(const std::string& text) {
  return text == "Station length can not be greater than 5280 feet." ||
         text == "First Crown Station must be Zero." ||
         text.rfind("You must enter a value greater than ", 0) == 0;
}

std::vector<std::string> Titles(const Grid& grid) {
  std::vector<std::string> titles;
  for (int c = 0; c < kSurveyGridCols; ++c)
    titles.push_back(grid.TextMatrix(0, c));
  return titles;
}

// A row near the top most of the time, so that keys meet filled rows.
int DrawRow(test::RandomDraws& draw) {
  if (draw.Chance(0.05)) return draw.Pick({1, kLastSurveyRow - 1, kLastSurveyRow});
  return draw.Int(1, 25);
}

TEST(SurveyEditingRandom, KeysAndCommandsKeepTheSurveyGridSound) {
  const int cases = test::RandomCases(200);
  constexpr int kActions = 300;
  constexpr char kKeys[] = "0123456789..+-*\r\r\r\b a/,";
  for (int n = 0; n < cases; ++n) {
    test::RandomDraws draw(20261213u + static_cast<unsigned>(n));
    test::TestWindow w;
    Grid& grid = w.f.Grid1;
    const std::vector<std::string> titles = Titles(grid);
    for (int a = 0; a < kActions; ++a) {
      const int action = draw.Int(0, 99);
      bool keyPressed = false;
      const bool handled = Dispatch(w.f, [&] {
        if (action < 70) {
          const char key = kKeys[draw.Int(0, sizeof(kKeys) - 2)];
          test::TypeInGrid(w.f, std::string_view(&key, 1));
          keyPressed = true;
        } else if (action < 85) {
          grid.MoveTo(DrawRow(draw), draw.Int(0, kSurveyGridCols - 1));
          if (draw.Chance(0.4)) {
            grid.SetRowSel(DrawRow(draw));
            grid.SetColSel(draw.Int(0, kSurveyGridCols - 1));
          }
        } else if (action < 95) {
          int keyCode = draw.Pick({67, 86, 88, 46});
          Grid1_KeyUp(w.f, keyCode, keyCode == 46 ? 0 : 2);
        } else if (action < 98) {
          mnuInsertRow_Click(w.f);
        } else {
          mnuDeleteRow_Click(w.f);
        }
      });
      ASSERT_TRUE(handled) << "case " << n << " action " << a;
      ASSERT_GE(grid.Row(), 1) << "case " << n << " action " << a;
      ASSERT_EQ(Titles(grid), titles) << "case " << n << " action " << a;
      if (keyPressed && grid.Row() == 1 && grid.Col() == 0) {
        ASSERT_EQ(grid.TextMatrix(1, 0), "0") << "case " << n << " action " << a;
      }
      if (const double* index = std::get_if<double>(&w.ds.DefaultHoleIndex)) {
        ASSERT_GE(*index, 0);
        ASSERT_LE(*index, 50);
      }
    }
    for (const std::string& text : w.platform.MessageTexts())
      ASSERT_TRUE(IsSurveyGridMessage(text)) << "case " << n << ": " << text;
  }
}

}  // namespace
}  // namespace rz
