// Random clipboard texts through Paste from Spreadsheet: random bytes, invalid
// UTF-8, huge fields, odd separators and line ends, survey-like tables. Nothing
// fails, a refusal changes nothing, and nothing is written above the cursor,
// left of it, into the title row or the row after the last usable one; row 1's
// station stays "0" and written stations rise.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Numbers.h"
#include "fixtures/RandomDraws.h"
#include "fixtures/TestWindow.h"
#include "survey/SpreadsheetCommands.h"
#include "survey/SurveySpreadsheetText.h"

namespace rz {
namespace {

using Matrix = std::vector<std::vector<std::string>>;

// Copies every cell of the survey grid, title row included, so a paste's effect can be found by
// comparing two copies.
Matrix SurveyCells(const frmMain& f) {
  Matrix cells(kSurveyGridRows, std::vector<std::string>(kSurveyGridCols));
  for (int r = 0; r < kSurveyGridRows; ++r) {
    for (int c = 0; c < kSurveyGridCols; ++c)
      cells[r][c] = f.Grid1.TextMatrix(r, c);
  }
  return cells;
}

std::string RandomBytes(test::RandomDraws& draw, int length) {
  static constexpr char kBiased[] = "\t,;\"\r\n0123456789.- /";
  std::string bytes;
  for (int i = 0; i < length; ++i) {
    // Half the bytes come from the separator, quote, line-end and number characters, the rest from
    // all 256 values; the top index is sizeof minus 2 so the string's terminating zero is never
    // picked.
    bytes += draw.Chance(0.5) ? kBiased[draw.Int(0, sizeof(kBiased) - 2)]
                              : static_cast<char>(draw.Int(0, 255));
  }
  return bytes;
}

std::string RandomField(test::RandomDraws& draw, const DesignState& ds, double& station) {
  // Sixteen outcomes: 3 in 16 give a running station, 5 in 16 fall to random bytes.
  switch (draw.Int(0, 15)) {
    case 0:
    case 1:
    case 2:
      // The step can be negative, so stations may fall or repeat, which the paste must refuse or
      // handle.
      station += draw.Int(-20, 300);
      return std::to_string(static_cast<int>(station));
    case 3:
      return FormatPattern(draw.Real(-10, 200), "###.##");
    case 4:
      return ds.HoleSizeLabel[static_cast<size_t>(draw.Int(0, kHoleSizeCount - 1))];
    case 5:
      return draw.Pick<const char*>({"2-1/8", "2-/8", "0.0", "0.5", "1 1/2", "1e999", "-0", ".",
                                     "NaN", "inf", "5280", "5281", "0x10", "1,5", "12a"});
    case 6:
      return "";
    case 7:
      // One quoted field in ten is left unclosed.
      return "\"" + draw.Pick<std::string>({"a,b", "x\ty", "two\nlines", "q\"\"q", "9.5"}) +
             (draw.Chance(0.9) ? "\"" : "");
    case 8:
      // Fields of 1000 to 100000 copies of one character.
      return std::string(static_cast<size_t>(draw.Int(1000, 100000)),
                         draw.Pick({'7', 'x', '"', '\t'}));
    case 9:
      return draw.Pick<std::string>({"\xC3\x28", "\xFF\xFE", "\xE2\x82", "\xF0\x9F\x98\x80",
                                     "\xED\xA0\x80", std::string(1, '\0')});
    case 10:
      return SurveyColumnTitle(draw.Int(0, kSurveyGridCols - 1), draw.Chance(0.5));
    default:
      return RandomBytes(draw, draw.Int(0, 12));
  }
}

// A table of random fields: separators, line ends, quotes and titles mixed.
std::string RandomTable(test::RandomDraws& draw, const DesignState& ds) {
  const char separator = draw.Pick({'\t', '\t', ';', ',', ' '});
  const std::string lineEnd = draw.Pick<std::string>({"\r\n", "\n", "\r"});
  // Mostly 1 to 20 rows; one table in twenty has 300 to 400, more than the grid holds.
  const int rows = draw.Chance(0.05) ? draw.Int(300, 400) : draw.Int(1, 20);
  const int cols = draw.Chance(0.1) ? draw.Int(1, 12) : draw.Int(1, 8);
  double station = draw.Chance(0.5) ? 0 : draw.Int(0, 6000);
  std::string text = draw.Chance(0.1) ? "\xEF\xBB\xBF" : "";
  for (int r = 0; r < rows; ++r) {
    // One row in five has a ragged count of 0 to cols + 2 fields.
    const int fields = draw.Chance(0.8) ? cols : draw.Int(0, cols + 2);
    for (int c = 0; c < fields; ++c) {
      if (c > 0) text += draw.Chance(0.97) ? separator : draw.Pick({'\t', ';', ','});
      text += RandomField(draw, ds, station);
    }
    // The last line end is dropped 30% of the time, and blank lines may trail.
    if (r + 1 < rows || draw.Chance(0.7)) text += lineEnd;
  }
  while (draw.Chance(0.2))
    text += lineEnd;
  return text;
}

// Every station a paste wrote lies within a mile and beyond the station above it.
void CheckWrittenStations(const Matrix& before, const Matrix& after, int i) {
  for (int r = 1; r <= kLastUsableSurveyRow; ++r) {
    // Only changed, non-empty stations are checked.
    if (after[r][0] == before[r][0] || after[r][0].empty()) continue;
    const double station = LeadingNumber(after[r][0]);
    ASSERT_LE(station, 5280) << "case " << i << " row " << r;
    int above = r - 1;
    // Blank rows are skipped to find the nearest station above; row 1 holds "0", so a station
    // written into row 2 must exceed 0.
    while (above >= 1 && after[above][0].empty())
      --above;
    if (above >= 1) {
      ASSERT_GT(station, LeadingNumber(after[above][0])) << "case " << i << " row " << r;
    }
  }
}

TEST(SpreadsheetPasteRandom, ClipboardTextsStayInsideTheSurveyAndKeepItsRules) {
  // A long campaign outside the test run (scripts/fuzz-clipboard-texts.sh) sets
  // its own seed and case count.
  const char* seed = std::getenv("RIDARAZ_FUZZ_SEED");
  const char* campaign = std::getenv("RIDARAZ_FUZZ_CASES");
  // Without the campaign variables, the count comes from RandomCases with 2000 and a fixed seed,
  // so a failing case repeats.
  const int cases = campaign ? std::atoi(campaign) : test::RandomCases(2000);
  test::RandomDraws draw(seed ? static_cast<unsigned>(std::atol(seed)) : 20261214u);
  constexpr int kCasesPerWindow = 50;
  std::unique_ptr<test::TestWindow> w;
  int accepted = 0;
  for (int i = 0; i < cases; ++i) {
    // A fresh window every 50 cases, with two survey rows, lets pastes pile up on earlier ones for
    // a while without growing forever.
    if (i % kCasesPerWindow == 0) {
      w = std::make_unique<test::TestWindow>();
      w->Row(2, {"100", "9.90", "800", "5.00", "8.00", "3/4", "1", "10"});
      w->Row(3, {"250", "9.80", "800", "5.00", "8.00", "3/4", "1", "10"});
    }
    frmMain& f = w->f;
    // One cursor in ten lands anywhere up to kLastSurveyRow, which can lie past the last usable
    // row.
    const int row = draw.Chance(0.1) ? draw.Int(1, kLastSurveyRow) : draw.Int(1, 12);
    const int col = draw.Int(0, kSurveyGridCols - 1);
    f.Grid1.MoveTo(row, col);
    const std::string text =
        draw.Chance(0.3) ? RandomBytes(draw, draw.Int(0, 400)) : RandomTable(draw, f.ds);
    const Matrix before = SurveyCells(f);
    w->platform.messages.clear();
    w->platform.clipboard = text;
    try {
      mnuPasteFromSpreadsheet_Click(f);
    } catch (const std::exception& failure) {
      FAIL() << "case " << i << ": " << failure.what() << "\n" << text.substr(0, 400);
    }
    const Matrix after = SurveyCells(f);
    const std::vector<std::string> messages = w->platform.MessageTexts();
    // A refusal must give exactly one message starting "Nothing was pasted" and leave every cell
    // as it was.
    if (!messages.empty()) {
      ASSERT_EQ(messages.size(), 1u) << "case " << i;
      ASSERT_EQ(messages[0].rfind("Nothing was pasted", 0), 0u) << "case " << i << messages[0];
      ASSERT_EQ(after, before) << "case " << i << "\n" << text.substr(0, 400);
      continue;
    }
    ++accepted;
    for (int r = 0; r < kSurveyGridRows; ++r) {
      for (int c = 0; c < kSurveyGridCols; ++c) {
        if (after[r][c] == before[r][c]) continue;
        // A written cell must lie at or below and right of the cursor, outside the title row and
        // no lower than kLastUsableSurveyRow.
        ASSERT_TRUE(r >= row && c >= col && r <= kLastUsableSurveyRow && r >= 1)
            << "case " << i << " wrote row " << r << " column " << c << "\n"
            << text.substr(0, 400);
      }
    }
    ASSERT_EQ(after[1][0], "0") << "case " << i;
    CheckWrittenStations(before, after, i);
  }
  std::printf("%d clipboard texts: %d pasted, %d refused\n", cases, accepted, cases - accepted);
  // With 2000 cases, more than 100 must be pasted and at least one refused, so the generator
  // reaches both paths.
  if (cases >= 100) {
    EXPECT_GT(accepted, cases / 20);
    EXPECT_LT(accepted, cases);
  }
}

}  // namespace
}  // namespace rz
