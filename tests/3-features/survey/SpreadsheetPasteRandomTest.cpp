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

using test::SurveyCells;
using Matrix = test::CellMatrix;

std::string RandomBytes(test::RandomDraws& draw, int length) {
  static constexpr char kBiased[] = "\t,;\"\r\n0123456789.- /";
  std::string bytes;
  for (int i = 0; i < length; ++i) {
    bytes += draw.Chance(0.5) ? kBiased[draw.Int(0, sizeof(kBiased) - 2)]
                              : static_cast<char>(draw.Int(0, 255));
  }
  return bytes;
}

// A field for a survey column: by the given share a value its rule takes, else
// anything a spreadsheet, an editor or a broken file might hold.
std::string RandomField(test::RandomDraws& draw, const DesignState& ds, int col, double& station,
                        double validShare) {
  const int kind = draw.Chance(validShare) ? 0 : draw.Int(75, 99);
  if (kind < 75) {
    if (col == 0) {
      if (station < 0) {  // the first station of a survey
        station = 0;
        return "0";
      }
      station += draw.Chance(0.9) ? draw.Int(1, 300) : draw.Int(-50, 0);
      return FormatPattern(station + draw.Real(0, 0.9), "####.#");
    }
    if (col == 5) return ds.HoleSizeLabel[static_cast<size_t>(draw.Int(0, kHoleSizeCount - 1))];
    return FormatPattern(draw.Real(-10, 2000), draw.Pick<const char*>({"###.##", "####0"}));
  }
  if (kind < 82) {
    return draw.Pick<const char*>({"2-1/8", "2-/8", "0.0", "0.5", "1 1/2", "1e999", "-0", ".",
                                   "NaN", "inf", "5280", "5281", "0x10", "1,5", "12a", " "});
  }
  if (kind < 87) return "";
  if (kind < 91) {
    return "\"" + draw.Pick<std::string>({"a,b", "x\ty", "two\nlines", "q\"\"q", "9.5", ""}) +
           (draw.Chance(0.9) ? "\"" : "");
  }
  if (kind < 95) {
    return draw.Pick<std::string>({"\xC3\x28", "\xFF\xFE", "\xE2\x82", "\xF0\x9F\x98\x80",
                                   "\xED\xA0\x80", std::string(1, '\0')});
  }
  if (kind < 98) return RandomBytes(draw, draw.Int(0, 12));
  if (kind < 99) return SurveyColumnTitle(draw.Int(0, kSurveyGridCols - 1), draw.Chance(0.5));
  return std::string(static_cast<size_t>(draw.Int(1000, 100000)), draw.Pick({'7', 'x', '"', '\t'}));
}

// The station above a row, or -1 when there is none (a table for row 1 starts
// with station 0).
double StationAbove(const Grid& grid, int row) {
  for (int r = row - 1; r >= 1; --r) {
    if (!grid.TextMatrix(r, 0).empty()) return LeadingNumber(grid.TextMatrix(r, 0));
  }
  return -1;
}

// A table of random fields: separators, line ends, quotes and titles mixed.
std::string RandomTable(test::RandomDraws& draw, const DesignState& ds, int left, double station) {
  const char separator = draw.Pick({'\t', '\t', ';', ',', ' '});
  const std::string lineEnd = draw.Pick<std::string>({"\r\n", "\n", "\r"});
  const int rows = draw.Chance(0.05) ? draw.Int(300, 400) : draw.Int(1, 20);
  const int cols = draw.Chance(0.1) ? draw.Int(1, 12) : draw.Int(1, 8);
  // Clean tables, nearly clean ones and dirty ones.
  const double validShare = draw.Pick({1.0, 0.99, 0.75});
  std::string text = draw.Chance(0.1) ? "\xEF\xBB\xBF" : "";
  for (int r = 0; r < rows; ++r) {
    const int fields = draw.Chance(0.8) ? cols : draw.Int(0, cols + 2);
    for (int c = 0; c < fields; ++c) {
      if (c > 0) text += draw.Chance(0.97) ? separator : draw.Pick({'\t', ';', ','});
      text += RandomField(draw, ds, left + c, station, validShare);
    }
    if (r + 1 < rows || draw.Chance(0.7)) text += lineEnd;
  }
  while (draw.Chance(0.2))
    text += lineEnd;
  return text;
}

// Every station a paste wrote lies within a mile and beyond the station above it.
void CheckWrittenStations(const Matrix& before, const Matrix& after, int i) {
  for (int r = 1; r <= kLastUsableSurveyRow; ++r) {
    if (after[r][0] == before[r][0] || after[r][0].empty()) continue;
    const double station = LeadingNumber(after[r][0]);
    ASSERT_LE(station, 5280) << "case " << i << " row " << r;
    int above = r - 1;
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
  const int cases = campaign ? std::atoi(campaign) : test::RandomCases(1000);
  test::RandomDraws draw(seed ? static_cast<unsigned>(std::atol(seed)) : 20261214u);
  constexpr int kCasesPerWindow = 50;
  std::unique_ptr<test::TestWindow> w;
  int accepted = 0;
  for (int i = 0; i < cases; ++i) {
    if (i % kCasesPerWindow == 0) {
      w = std::make_unique<test::TestWindow>();
      w->Row(2, {"100", "9.90", "800", "5.00", "8.00", "3/4", "1", "10"});
      w->Row(3, {"250", "9.80", "800", "5.00", "8.00", "3/4", "1", "10"});
    }
    frmMain& f = w->f;
    const int row = draw.Chance(0.1) ? draw.Int(1, kLastSurveyRow) : draw.Int(1, 12);
    const int col = draw.Int(0, kSurveyGridCols - 1);
    f.Grid1.MoveTo(row, col);
    // Stations go on from the station above the cursor, mostly.
    const double station = draw.Chance(0.2) ? draw.Int(-10, 6000) : StationAbove(f.Grid1, row);
    const std::string text = draw.Chance(0.2) ? RandomBytes(draw, draw.Int(0, 400))
                                              : RandomTable(draw, f.ds, col, station);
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
        ASSERT_TRUE(r >= row && c >= col && r <= kLastUsableSurveyRow && r >= 1)
            << "case " << i << " wrote row " << r << " column " << c << "\n"
            << text.substr(0, 400);
      }
    }
    ASSERT_EQ(after[1][0], "0") << "case " << i;
    CheckWrittenStations(before, after, i);
  }
  std::printf("%d clipboard texts: %d pasted, %d refused\n", cases, accepted, cases - accepted);
  if (cases >= 100) {
    EXPECT_GT(accepted, cases / 20);
    EXPECT_LT(accepted, cases);
  }
}

}  // namespace
}  // namespace rz
