// File > Export Results: the table on show and the summary panel as CSV, read
// back by a CSV reader of the test's own.
#include "results/ResultsExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DesignCommands.h"
#include "app/Shell.h"
#include "engine/HoleSizes.h"
#include "files/FileCommands.h"
#include "fixtures/LoadedWindow.h"
#include "fixtures/SmallDesign.h"
#include "form/ShownTable.h"
#include "results/ResultCells.h"
#include "results/ResultsCsv.h"
#include "results/ResultsView.h"
#include "survey/DefaultsPanel.h"

namespace rz {
namespace {

using test::LoadedWindow;
using test::ReadBytes;
using Rows = std::vector<std::vector<std::string>>;

const std::string kDesigns = std::string(RIDARAZ_FIXTURES) + "/designs/";
const char* const kResultDesigns[] = {"s100r01-results.PFD", "s100r09-results.CSD",
                                      "s100r17-results.DSD", "s100r20-results.CSH",
                                      "s100r18-results.XFD"};
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A strict reader of RFC 4180 CSV with CR LF record ends: anything else (a bare
// LF or CR outside quotes, text after a closing quote, an unclosed quote) fails
// the test.
Rows ReadCsv(const std::string& text) {
  Rows rows;
  std::vector<std::string> row;
  std::string field;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) {
          ADD_FAILURE() << "unclosed quote";
          return rows;
        }
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else if (text[i] == '"') {
          ++i;
          break;
        } else {
          field += text[i];
        }
      }
      if (i < text.size() && text[i] != ',' && text[i] != '\r') {
        ADD_FAILURE() << "text after a closing quote at " << i;
        return rows;
      }
      continue;
    }
    if (text[i] == ',') {
      row.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (text.compare(i, 2, "\r\n") == 0) {
      row.push_back(std::move(field));
      field.clear();
      if (row.size() == 1 && row[0].empty()) row.clear();  // an empty line: an empty row
      rows.push_back(std::move(row));
      row.clear();
      i += 2;
    } else if (text[i] == '\r' || text[i] == '\n') {
      ADD_FAILURE() << "a line end other than CR LF at " << i;
      return rows;
    } else {
      field += text[i++];
    }
  }
  EXPECT_TRUE(field.empty() && row.empty()) << "the last record has no CR LF";
  return rows;
}

// A reference table: tab-separated lines, the title row first.
Rows ReadTsv(const std::string& text) {
  Rows rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> cells;
    std::string line = text.substr(start, end - start);
    size_t from = 0;
    for (size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    rows.push_back(cells);
    start = end + 1;
  }
  return rows;
}

// The shown columns of a results-grid row: all but the hole number and the spare.
std::vector<std::string> Shown(const std::vector<std::string>& row) {
  std::vector<std::string> shown;
  for (size_t c = 0; c < row.size(); ++c) {
    if (c != kResultsHoleNumberCol && c != kResultsSpareCol) shown.push_back(row[c]);
  }
  return shown;
}

// Where the export puts the hole size and, after it, its decimal diameter.
constexpr size_t kCsvHoleSize = 1;
constexpr size_t kCsvDecimalHoleDia = 2;

// An exported row as the table shows it: without the decimal hole diameter,
// and the hole size without the inch mark that keeps spreadsheets from reading
// it as a date.
std::vector<std::string> AsTableShowsIt(std::vector<std::string> row) {
  if (row.size() > kCsvDecimalHoleDia) row.erase(row.begin() + kCsvDecimalHoleDia);
  std::string& hole = row.size() > kCsvHoleSize ? row[kCsvHoleSize] : row.emplace_back();
  if (hole.find('/') != std::string::npos && hole.ends_with('"')) hole.pop_back();
  return row;
}

// A figure row's value as the panel shows it: the number and its unit joined.
std::string JoinedValue(const std::vector<std::string>& figure) {
  std::string value;
  for (size_t i = 1; i < figure.size(); ++i)
    value += (i > 1 ? " " : "") + figure[i];
  return value;
}

// Opens a design with results through File > Open, the given table chosen.
void OpenShowing(LoadedWindow& w, const std::string& path, const char* table) {
  w.f().cmdDesignToggle.Caption = table;
  w.platform.openDialogAnswers.push_back(path);
  mnuFileOpen_Click(w.f());
  ASSERT_TRUE(w.platform.messages.empty()) << path;
  ASSERT_TRUE(w.f().Grid2.Visible.get());
}

// The summary panel as the export should list it.
Rows PanelRows(const frmMain& f) {
  Rows rows;
  for (size_t i = 0; i < f.frmDisplayLbl.size(); i += 2) {
    if (f.frmDisplayLbl[i].Visible)
      rows.push_back({f.frmDisplayLbl[i].Caption, f.frmDisplayLbl[i + 1].Caption});
  }
  return rows;
}

TEST(ResultsCsv, EverySampleTableReadsBackAsTheReferenceShowsIt) {
  for (const char* name : kResultDesigns) {
    for (const char* table : {kCompleteDesignCaption, kSummaryCaption}) {
      SCOPED_TRACE(std::string(name) + " " + table);
      LoadedWindow w;
      OpenShowing(w, kDesigns + name, table);
      const std::string out = w.folder / "results.csv";
      ASSERT_TRUE(ExportResultsTo(w.f(), out));
      const std::string bytes = ReadBytes(out);
      ASSERT_EQ(bytes.rfind(kByteOrderMark, 0), 0u);
      const Rows csv = ReadCsv(bytes.substr(3));

      const std::string kind = table == std::string(kSummaryCaption) ? "summary" : "complete";
      const std::string stem = std::string(name).substr(0, std::string(name).rfind('.'));
      const Rows reference = ReadTsv(ReadBytes(kDesigns + stem + "." + kind + ".tsv"));
      ASSERT_GT(csv.size(), reference.size());
      EXPECT_EQ(csv[0][kCsvDecimalHoleDia], "Hole Dia. (decimal inches)");
      for (size_t r = 0; r < reference.size(); ++r)
        EXPECT_EQ(AsTableShowsIt(csv[r]), Shown(reference[r])) << "row " << r;
      EXPECT_EQ(csv[reference.size()], std::vector<std::string>{});

      // The panel's pairs on show, then the uniformity line (and the crown
      // slope line of the slope designs, with the dual slope's break station).
      Rows figures(csv.begin() + static_cast<long>(reference.size()) + 1, csv.end());
      const Rows panel = PanelRows(w.f());
      ASSERT_GE(figures.size(), panel.size() + 1);
      for (size_t i = 0; i < panel.size(); ++i) {
        EXPECT_EQ(figures[i][0], panel[i][0]);
        EXPECT_EQ(JoinedValue(figures[i]), panel[i][1]);
      }
      EXPECT_EQ(figures[panel.size()][0], "Distribution Uniformity");
      EXPECT_EQ("Distribution Uniformity = " + figures[panel.size()][1],
                w.f().lblEffic.Caption.get());
      const bool slopeDesign =
          w.ds().DesignType == kConstantSlope || w.ds().DesignType == kDualSlope;
      const bool dualSlope = w.ds().DesignType == kDualSlope;
      EXPECT_EQ(figures.size(), panel.size() + (slopeDesign ? 2 : 1) + (dualSlope ? 1 : 0));
      EXPECT_EQ(panel.size(), slopeDesign ? 8u : 7u);
      if (slopeDesign) {
        EXPECT_EQ("Crown Slope = " + JoinedValue(figures[panel.size() + 1]),
                  w.f().lblCrownSlope.Caption.get());
      }
    }
  }
}

// Digits, "/" or "-", digits, and perhaps "/" or "-" and digits again: what a
// spreadsheet's import takes for a date. (Hand-written: GCC 12's <regex>
// trips -Werror=maybe-uninitialized in optimised builds.)
bool LooksLikeADate(const std::string& cell) {
  size_t i = 0;
  int groups = 0;
  while (true) {
    const size_t start = i;
    while (i < cell.size() && std::isdigit(static_cast<unsigned char>(cell[i]))) ++i;
    if (i == start) return false;
    ++groups;
    if (i == cell.size()) return groups >= 2;
    if (groups == 3 || (cell[i] != '/' && cell[i] != '-')) return false;
    ++i;
  }
}

// An optional minus, then digits with at most one decimal point and at least
// one digit: a cell a spreadsheet reads as a number.
bool IsPlainNumber(const std::string& cell) {
  size_t i = cell.starts_with("-") ? 1 : 0;
  int digits = 0, points = 0;
  for (; i < cell.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(cell[i]))) {
      ++digits;
    } else if (cell[i] != '.' || ++points > 1) {
      return false;
    }
  }
  return digits > 0;
}

// What a spreadsheet's import makes of the export: no hole size it would take
// for a date (digits, "/" or "-", digits, and perhaps "/" or "-" and digits
// again), and every other cell of the table and every figure a number, but for
// the dual-slope design's crown slope sentence, whose break station follows as
// a number of its own.
TEST(ResultsCsv, ASpreadsheetReadsNoHoleSizeAsADateAndEveryFigureAsANumber) {
  for (const char* name : kResultDesigns) {
    for (const char* table : {kCompleteDesignCaption, kSummaryCaption}) {
      SCOPED_TRACE(std::string(name) + " " + table);
      LoadedWindow w;
      OpenShowing(w, kDesigns + name, table);
      const Rows csv = ReadCsv(ResultsCsvText(w.f()).substr(3));
      const auto blank = std::find(csv.begin(), csv.end(), std::vector<std::string>{});
      ASSERT_NE(blank, csv.end());
      const bool layflat = w.ds().PipeType == "L";
      int marked = 0;
      for (auto row = csv.begin() + 1; row != blank; ++row) {
        for (size_t c = 0; c < row->size(); ++c) {
          const std::string& cell = (*row)[c];
          if (c == kCsvHoleSize) {
            EXPECT_FALSE(LooksLikeADate(cell)) << cell;
            marked += cell.ends_with("\"");
          } else if (!cell.empty()) {
            EXPECT_TRUE(IsPlainNumber(cell)) << "column " << c << ": " << cell;
          }
        }
        // The decimal diameter is the size the hole cell names: the label's
        // own on layflat tubing, the layflat hole a gate opening equals on
        // rigid pipe (a size of the series either way).
        const std::string& hole = (*row)[kCsvHoleSize];
        const std::string& decimal = (*row)[kCsvDecimalHoleDia];
        EXPECT_EQ(hole.empty(), decimal.empty()) << hole;
        if (decimal.empty()) continue;
        const float inches = std::stof(decimal);
        if (layflat) {
          EXPECT_EQ(HoleInchesOfLabel(w.ds(), hole.substr(0, hole.find('"'))), inches) << hole;
        } else {
          EXPECT_TRUE(HoleIndexOfInches(w.ds(), inches)) << decimal;
        }
      }
      EXPECT_EQ(marked > 0, layflat);

      bool breakStation = false;
      for (auto figure = blank + 1; figure != csv.end(); ++figure) {
        ASSERT_GE(figure->size(), 2u);
        if (w.ds().DesignType == kDualSlope && (*figure)[0] == "Crown Slope") continue;
        EXPECT_TRUE(IsPlainNumber((*figure)[1])) << (*figure)[0] << ": " << (*figure)[1];
        if ((*figure)[0] == "Break Station") {
          breakStation = true;
          EXPECT_TRUE(w.f().lblCrownSlope.Caption.get().ends_with(" to " + (*figure)[1]));
        }
      }
      EXPECT_EQ(breakStation, w.ds().DesignType == kDualSlope);
    }
  }
}

TEST(ResultsCsv, CellsAndTitlesWithCommasQuotesAndLineBreaksSurvive) {
  LoadedWindow w;
  OpenShowing(w, kDesigns + "s100r01-results.PFD", kCompleteDesignCaption);
  Grid& grid = w.f().Grid2;
  grid.SetTextMatrix(1, kResultsMilCol, "7,10 \"thin\"");
  grid.SetTextMatrix(2, kResultsMilCol, "two\nlines");
  grid.SetTextMatrix(0, kResultsFurrowFlowCol, "Furrow Flow\r\n(GPM)");
  w.f().frmDisplayLbl[kMaxFurrowFlow].Caption = "1,234.50";
  const Rows csv = ReadCsv(ResultsCsvText(w.f()).substr(3));
  EXPECT_EQ(csv[0][3], "Furrow Flow (GPM)");
  EXPECT_EQ(csv[1][9], "7,10 \"thin\"");
  EXPECT_EQ(csv[2][9], "two\nlines");
  bool found = false;
  for (const auto& row : csv)
    found = found || row == std::vector<std::string>{"Max. Furrow Flow", "1,234.50"};
  EXPECT_TRUE(found);
}

TEST(ResultsCsv, RowsGoToTheLastRowWithTextEvenWhenOnlyItsHiddenColumnsHoldText) {
  LoadedWindow w;
  OpenShowing(w, kDesigns + "s100r01-results.PFD", kCompleteDesignCaption);
  Grid& grid = w.f().Grid2;
  int last = 1;
  while (!grid.TextMatrix(last + 1, kResultsStationCol).empty())
    ++last;
  grid.SetTextMatrix(last + 3, kResultsHoleNumberCol, "9");
  const Rows csv = ReadCsv(ResultsCsvText(w.f()).substr(3));
  // Titles, rows 1..last+3 (two of them and the hidden-only row empty), then
  // the empty row before the figures.
  EXPECT_EQ(csv[last + 1], std::vector<std::string>(11));
  EXPECT_EQ(csv[last + 3], std::vector<std::string>(11));
  EXPECT_EQ(csv[last + 4], std::vector<std::string>{});
}

TEST(ResultsExport, TheMenuAsksForACsvFileAndIsEnabledOnlyWithResultsOnShow) {
  LoadedWindow w;
  mnuFile_Click(w.f());
  EXPECT_FALSE(w.f().mnuExportResults.Enabled.get());
  EXPECT_TRUE(w.f().mnuImportSurvey.Enabled.get());
  mnuExportResults_Click(w.f());
  ASSERT_EQ(w.platform.messages.size(), 1u);
  EXPECT_EQ(w.platform.messages[0].title, "RIDARAZ");
  EXPECT_NE(w.platform.messages[0].text.find("no results on show"), std::string::npos);
  EXPECT_TRUE(w.platform.saveDialogRequests.empty());
  w.platform.messages.clear();

  OpenShowing(w, kDesigns + "s100r17-results.DSD", kCompleteDesignCaption);
  mnuFile_Click(w.f());
  EXPECT_TRUE(w.f().mnuExportResults.Enabled.get());
  EXPECT_FALSE(w.f().mnuImportSurvey.Enabled.get());

  // Cancelling the dialog writes nothing.
  w.platform.saveDialogAnswers.push_back(std::nullopt);
  mnuExportResults_Click(w.f());
  ASSERT_EQ(w.platform.saveDialogRequests.size(), 1u);
  const FileDialogRequest& request = w.platform.saveDialogRequests[0];
  EXPECT_EQ(request.title, "Export Results");
  EXPECT_EQ(request.filter, "Comma-separated values (*.csv)|*.csv");
  EXPECT_EQ(request.proposedName, kDesigns + "s100r17-results.csv");
  EXPECT_TRUE(request.confirmOverwrite);

  const std::string out = w.folder / "chosen.csv";
  w.platform.saveDialogAnswers.push_back(out);
  mnuExportResults_Click(w.f());
  EXPECT_TRUE(w.platform.messages.empty());
  EXPECT_EQ(ReadBytes(out), ResultsCsvText(w.f()));

  // The defaults panel over the results hides them: nothing to export.
  mnuDefaults_Click(w.f());
  mnuFile_Click(w.f());
  EXPECT_FALSE(w.f().mnuExportResults.Enabled.get());
  EXPECT_FALSE(w.f().mnuImportSurvey.Enabled.get());
}

TEST(ResultsExport, AFailedWriteNamesTheFileAndLeavesNothingBehind) {
  LoadedWindow w;
  OpenShowing(w, kDesigns + "s100r09-results.CSD", kSummaryCaption);
  const std::string missing = w.folder / "no/such/folder/new.csv";
  const std::string folder = w.folder / "a folder.csv";
  std::filesystem::create_directory(folder);
  for (const std::string& path : {missing, folder}) {
    w.platform.messages.clear();
    EXPECT_FALSE(ExportResultsTo(w.f(), path)) << path;
    ASSERT_EQ(w.platform.messages.size(), 1u);
    const std::string& text = w.platform.messages[0].text;
    EXPECT_EQ(text.rfind("The results were not exported: the file \"" + path + "\"", 0), 0u)
        << text;
    EXPECT_NE(text.find("\nChoose another folder or name and export again."), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(ResultsExport, ADesignJustRunExportsTheSummaryTableOnShow) {
  test::TestWindow w;
  ASSERT_TRUE(test::ShowSmallDesign(w));
  cmdDesignToggle_Click(w.f);
  const Rows csv = ReadCsv(ResultsCsvText(w.f).substr(3));
  ASSERT_GE(csv.size(), 3u);
  std::vector<std::string> first;
  for (int c = 0; c < kResultsGridCols; ++c)
    first.push_back(w.f.Grid2.TextMatrix(1, c));
  EXPECT_EQ(AsTableShowsIt(csv[1]), Shown(first));
  EXPECT_EQ(csv[0].size(), 11u);
}

}  // namespace
}  // namespace rz
