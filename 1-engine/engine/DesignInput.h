// The typed input of a design run: what the user typed and chose, as texts by
// named field and column. The window builds one for each run after survey
// completion; a test or a batch caller fills one directly. The engine reads
// numbers from these texts with the rules of engine/Numbers.h at the same
// moments as ever, so a text it never reads can hold anything.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DesignState.h"
#include "engine/InputFields.h"
#include "engine/Numbers.h"

namespace rz {

// The survey grid's data rows are 1..319 (row 0 holds the titles).
inline constexpr int kLastSurveyRow = 319;

// One survey row, its cell texts by SurveyColumn.
using SurveyRow = std::array<std::string, kSurveyColumnCount>;

// Which results table the design shows and stores.
enum class ResultsTable { Complete, Summary };

struct DesignInput {
  std::array<std::string, kInfoFieldCount> info;
  std::array<std::string, kDefaultBoxCount> defaults;
  // survey[r] is survey row r; survey[0] stands for the title row and stays
  // empty. Rows past the end read as empty.
  std::vector<SurveyRow> survey;

  // The design kind to compute (DesignType).
  DesignKind kind = kNoDesign;
  // The Design menu item that carries the check mark, where a window runs the
  // design: the slope search lays a constant or a dual crown by it. Unset:
  // the kind decides.
  std::optional<DesignKind> checkedDesign;
  // "L" layflat tubing or "R" rigid pipe (PipeType).
  std::string pipeType = "L";
  // For what shows and stores the results; the computation does not read it.
  ResultsTable view = ResultsTable::Complete;

  // Survey cells the run itself emptied (row 1 when it describes only part of
  // a watered furrow), for the caller to carry back to its grid.
  std::vector<std::pair<int, int>> emptiedCells;

  // A survey cell; outside the rows held, an empty text.
  const std::string& Cell(int row, int col) const {
    static const std::string kEmpty;
    if (row < 1 || row >= static_cast<int>(survey.size()) || col < 0 || col >= kSurveyColumnCount)
      return kEmpty;
    return survey[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
  // Writes a survey cell, adding rows as needed (for callers that build an
  // input; the run itself only empties cells).
  void SetCell(int row, int col, std::string text) {
    if (row < 1 || row > kLastSurveyRow || col < 0 || col >= kSurveyColumnCount) return;
    if (static_cast<int>(survey.size()) <= row) survey.resize(static_cast<size_t>(row) + 1);
    survey[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(text);
  }
  // Empties a survey cell during the run and records it.
  void EmptyCell(int row, int col) {
    if (Cell(row, col).empty()) return;
    SetCell(row, col, "");
    emptiedCells.emplace_back(row, col);
  }

  // The inflow the design is computed for, GPM: the GPM field's leading number
  // rounded half to even into 16 bits, as the field's change handler takes it
  // into TargetGpm (a figure beyond 16 bits raises an overflow; the window
  // refuses such figures as they are typed).
  int16_t TargetGpm() const { return ToInt16(LeadingNumber(info[kGpmField])); }

  // The reading mode field holds "E" for elevations; anything else is rod
  // readings.
  bool ElevationMode() const { return info[kReadingModeField] == "E"; }
  // The design whose crown the slope search lays.
  DesignKind CrownLayout() const { return checkedDesign.value_or(kind); }
};

}  // namespace rz
