#include "survey/SurveySpreadsheetText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/HoleSizes.h"
#include "engine/Numbers.h"
#include "filesyntax/DelimitedText.h"
#include "filesyntax/ShownText.h"
#include "form/frmMain.h"
#include "survey/GridLayout.h"
#include "survey/SpreadsheetHoleSize.h"
#include "survey/SurveyGridEditing.h"

namespace rz {

namespace {

constexpr int kLastCol = kSurveyGridCols - 1;
// A survey is at most one mile long.
constexpr double kLongestStation = 5280;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// Titles a header may carry besides the layout's: the reading-mode field's own
// elevation title, and the short forms (the titles without their units) that
// spreadsheets often head the columns with.
constexpr const char* kOtherTitles[] = {
    "Elevation (feet)",
    "Station",
    "Rod Reading",
    "Elevations",
    "Elevation",
    "Furrow Length",
    "Distance Between Holes",
    "Pipe Diameter",
    "Hole Diameter",
    "No. of Holes",
    "Mil",
};

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A title as compared: blanks and line breaks collapsed to single blanks, no
// blanks at the ends, ASCII letters in lower case.
std::string ComparableTitle(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// The export's decimal hole diameters: a column of the results, not of the
// survey, that a survey read back from a spreadsheet leaves out.
bool IsDecimalHoleTitle(std::string_view field) {
  return ComparableTitle(field) == ComparableTitle(kDecimalHoleDiameterTitle);
}

bool IsSurveyTitle(std::string_view field) {
  if (IsDecimalHoleTitle(field)) return true;
  const std::string title = ComparableTitle(field);
  for (int col = 0; col < kSurveyGridCols; ++col) {
    for (bool rodReadings : {false, true}) {
      if (title == ComparableTitle(SurveyColumnTitle(col, rodReadings))) return true;
    }
  }
  for (const char* other : kOtherTitles) {
    if (title == ComparableTitle(other)) return true;
  }
  return false;
}

// A line of column titles: every field a title or empty, at least one a title.
bool IsTitleLine(const DelimitedRecord& record) {
  bool anyTitle = false;
  for (const std::string& field : record.fields) {
    if (Trimmed(field).empty()) continue;
    if (!IsSurveyTitle(field)) return false;
    anyTitle = true;
  }
  return anyTitle;
}

// A record that is an empty line (no separator, no characters).
bool IsEmptyLine(const DelimitedRecord& record) {
  return record.fields.size() == 1 && record.fields[0].empty();
}

// Takes the columns titled with the decimal hole diameter out of every record
// (the title line first).
void DropDecimalHoleColumns(std::vector<DelimitedRecord>& records) {
  const std::vector<std::string>& titles = records.front().fields;
  for (size_t k = titles.size(); k-- > 0;) {
    if (!IsDecimalHoleTitle(titles[k])) continue;
    for (DelimitedRecord& record : records) {
      if (k < record.fields.size()) record.fields.erase(record.fields.begin() + k);
    }
  }
}

// The records of survey text: a byte-order mark dropped; a first line that is
// one column title as a whole read as a one-column text (a title such as
// "Mil (7,10,etc.)" holds commas); empty lines at the end dropped, so that an
// editor's extra line end never empties a row; the title line dropped, and
// with it a column of decimal hole diameters that it titles.
std::vector<DelimitedRecord> SurveyRecords(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  char separator = FirstLineSeparator(text);
  if (separator != kTab) {
    std::vector<DelimitedRecord> first =
        ReadDelimitedText(text.substr(0, text.find_first_of(kLineEnd)), kNoSeparator);
    if (!first.empty() && IsSurveyTitle(first[0].fields[0])) separator = kNoSeparator;
  }
  std::vector<DelimitedRecord> records = ReadDelimitedText(text, separator);
  while (!records.empty() && IsEmptyLine(records.back()))
    records.pop_back();
  if (!records.empty() && IsTitleLine(records.front())) {
    DropDecimalHoleColumns(records);
    records.erase(records.begin());
  }
  return records;
}

// A text between double quotes, as a message quotes it.
std::string InQuotes(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

std::string Quoted(std::string_view text) {
  return InQuotes(TextForMessage(text));
}

// A number of a numeric column: the value of a text that converts as a whole to
// a number within the single range the design keeps; otherwise why not.
std::optional<std::string> ReadNumber(std::string_view field, double& value) {
  std::optional<double> number;
  try {
    number = WholeNumber(field);
  } catch (const ArithmeticFailure&) {
    return Quoted(field) + " is too large a number.";
  }
  if (!number) return Quoted(field) + " is not a number.";
  if (std::fabs(*number) > FLT_MAX) return Quoted(field) + " is too large a number.";
  value = *number;
  return std::nullopt;
}

// The diameter in inches that a hole-size text names, written as the series'
// labels are ("1-1/4", "3/4", "2") or as a decimal ("0.5"); nothing otherwise.
std::optional<double> InchesNamed(std::string_view text) {
  text = Trimmed(text);
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return WholeNumber(text);
  std::string_view whole, numerator = text.substr(0, slash);
  const size_t dash = numerator.find_first_of("- ");
  if (dash != std::string_view::npos) {
    whole = numerator.substr(0, dash);
    numerator = numerator.substr(dash + 1);
  }
  auto digits = [](std::string_view part) {
    return !part.empty() && part.size() <= 4 &&
           part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view denominator = text.substr(slash + 1);
  if (!digits(numerator) || !digits(denominator) || (!whole.empty() && !digits(whole)))
    return std::nullopt;
  const double below = std::stod(std::string(denominator));
  if (below == 0) return std::nullopt;
  return (whole.empty() ? 0.0 : std::stod(std::string(whole))) +
         std::stod(std::string(numerator)) / below;
}

// A hole-size field: a label of the series exactly as the series writes it,
// with or without the inch mark a spreadsheet keeps it by, or a number that is
// 0 (no hole). The cell text, or why the field is refused.
std::optional<std::string> CheckHoleSize(const DesignState& ds, std::string_view field,
                                         std::string& cell) {
  const std::string_view text = HoleSizeFromSpreadsheet(field);
  if (HoleIndexOfLabel(ds, text)) {
    cell = text;
    return std::nullopt;
  }
  std::optional<double> number;
  try {
    number = WholeNumber(text);
  } catch (const ArithmeticFailure&) {
  }
  if (number && *number == 0) {
    cell = text;
    return std::nullopt;
  }
  std::optional<double> inches;
  try {
    inches = InchesNamed(text);
  } catch (const std::exception&) {
  }
  if (inches) {
    for (int i = 0; i < kHoleSizeCount; ++i) {
      if (static_cast<double>(ds.HoleSizeInches[i]) == *inches) {
        return Quoted(field) + " is not a hole size as the series writes it; the series writes " +
               "that size \"" + ds.HoleSizeLabel[i] + "\".";
      }
    }
  }
  return Quoted(field) +
         " is not a hole size of the series (from 1/32 to 3 inches, written as 1/2 or 1-1/16), "
         "nor 0 for no hole.";
}

// The station a row holds for the rule of rising stations; a text too large to
// read counts as beyond every station.
double StationValue(const std::string& text) {
  try {
    return LeadingNumber(text);
  } catch (const ArithmeticFailure&) {
    return HUGE_VAL;
  }
}

// A count for a message (texts of more than two thousand million lines or
// fields do not fit in memory anyway).
int Count(size_t n) {
  return static_cast<int>(std::min<size_t>(n, INT32_MAX));
}

// "1 row", "3 rows".
std::string Counted(int n, const std::string& noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// "1 fits", "3 fit".
std::string Fitting(int n) {
  return std::to_string(n) + (n == 1 ? " fits" : " fit");
}

// The survey grid's current title of a column, on one line.
std::string ColumnTitle(const frmMain& f, int col) {
  std::string title = f.Grid1.TextMatrix(0, col);
  std::replace_if(
      title.begin(), title.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
  return title;
}

struct PlannedCell {
  int row, col;
  std::string text;
};

// Checks every field and plans the cells; the first refusal ends the check.
std::optional<SurveyTextProblem> PlanCells(const frmMain& f,
                                           const std::vector<DelimitedRecord>& records,
                                           SurveyTextPlace place, int width,
                                           std::vector<PlannedCell>& cells) {
  // The station column as it will read once the rows above a row are written.
  std::vector<std::string> stations(kSurveyGridRows);
  if (!place.replaceSurvey) {
    for (int r = 1; r < kSurveyGridRows; ++r)
      stations[r] = f.Grid1.TextMatrix(r, kStationCol);
  }
  auto refuse = [&](int row, int col, int line, std::string why) {
    SurveyTextProblem problem;
    problem.kind = SurveyTextProblem::Kind::Field;
    problem.row = row;
    problem.col = col;
    problem.line = line;
    problem.why = std::move(why);
    return problem;
  };

  for (size_t i = 0; i < records.size(); ++i) {
    const int row = place.top + static_cast<int>(i);
    const DelimitedRecord& record = records[i];
    for (int k = 0; k < width; ++k) {
      const int col = place.left + k;
      const std::string empty;
      const std::string& field =
          k < static_cast<int>(record.fields.size()) ? record.fields[k] : empty;
      std::string cell;
      if (Trimmed(field).empty()) {
        if (col == kStationCol && row == 1)
          return refuse(row, col, record.line, "the first station must be 0, not empty.");
      } else if (col == kHoleSizeCol) {
        if (auto why = CheckHoleSize(f.ds, field, cell)) return refuse(row, col, record.line, *why);
      } else {
        double value = 0;
        if (auto why = ReadNumber(field, value)) return refuse(row, col, record.line, *why);
        cell = LeftCellText(col, std::string(field));
        if (col == kStationCol) {
          if (value < 0 || value > kLongestStation) {
            return refuse(row, col, record.line,
                          Quoted(field) + " is not a station from 0 to 5280 feet.");
          }
          const double station = StationValue(cell);
          if (row == 1 && station != 0) {
            return refuse(row, col, record.line,
                          "the first station must be 0, not " + Quoted(field) + ".");
          }
          int above = row - 1;
          while (above >= 1 && stations[above].empty())
            --above;
          if (above >= 1 && StationValue(stations[above]) >= station) {
            std::string shown = Quoted(field);
            if (cell != Trimmed(field)) shown += " (" + cell + " in whole feet)";
            return refuse(row, col, record.line,
                          shown + " is not greater than the station above it, " +
                              TextForMessage(stations[above]) + ".");
          }
        }
      }
      if (col == kStationCol) stations[row] = cell;
      cells.push_back(PlannedCell{row, col, std::move(cell)});
    }
  }
  return std::nullopt;
}

}  // namespace

std::string SurveyBlockText(const frmMain& f, int top, int bottom, int left, int right) {
  const Grid& grid = f.Grid1;
  std::string text;
  auto appendLine = [&](int row) {
    std::vector<std::string> cells;
    for (int c = left; c <= right; ++c) {
      // A title shows on one line in a spreadsheet's heading.
      // A hole size with its inch mark, so that a spreadsheet keeps it a text.
      cells.push_back(row == 0            ? ColumnTitle(f, c)
                      : c == kHoleSizeCol ? HoleSizeForSpreadsheet(grid.TextMatrix(row, c))
                                          : grid.TextMatrix(row, c));
    }
    AppendDelimitedRecord(text, cells, kTab, kSpreadsheetQuoteWhenHolding);
  };
  appendLine(0);
  for (int r = top; r <= bottom; ++r)
    appendLine(r);
  return text;
}

std::variant<SurveyTextBlock, SurveyTextProblem> WriteSurveyText(frmMain& f, std::string_view text,
                                                                 SurveyTextPlace place) {
  if (place.replaceSurvey) place = SurveyTextPlace{1, 0, true};
  place.top = std::max(place.top, 1);  // never the title row

  const std::vector<DelimitedRecord> records = SurveyRecords(text);
  SurveyTextProblem problem;
  if (records.empty()) return problem;

  size_t width = 1;
  for (const DelimitedRecord& record : records)
    width = std::max(width, record.fields.size());
  const int columnsFit = std::max(kLastCol - place.left + 1, 0);
  const int rowsFit = std::max(kLastUsableSurveyRow - place.top + 1, 0);
  if (width > static_cast<size_t>(columnsFit)) {
    problem.kind = SurveyTextProblem::Kind::TooManyColumns;
    problem.columns = Count(width);
    problem.fit = columnsFit;
    return problem;
  }
  if (records.size() > static_cast<size_t>(rowsFit)) {
    problem.kind = SurveyTextProblem::Kind::TooManyRows;
    problem.rows = Count(records.size());
    problem.fit = rowsFit;
    return problem;
  }

  std::vector<PlannedCell> cells;
  if (auto refused = PlanCells(f, records, place, static_cast<int>(width), cells)) return *refused;

  Grid& grid = f.Grid1;
  if (place.replaceSurvey) {
    for (int r = 1; r < kSurveyGridRows; ++r) {
      for (int c = 0; c < kSurveyGridCols; ++c)
        grid.SetTextMatrix(r, c, "");
    }
  }
  for (const PlannedCell& cell : cells)
    grid.SetTextMatrix(cell.row, cell.col, cell.text);
  return SurveyTextBlock{place.top, place.top + static_cast<int>(records.size()) - 1, place.left,
                         place.left + static_cast<int>(width) - 1};
}

std::string SurveyTextRefusal(const frmMain& f, const SurveyTextProblem& problem,
                              const std::string* file) {
  using Kind = SurveyTextProblem::Kind;
  auto column = [&](int col) { return InQuotes(ColumnTitle(f, col)); };
  const std::string lastColumn = column(kLastCol);
  if (file) {
    const std::string named = "the file " + InQuotes(TextForMessage(*file, kWholeText));
    switch (problem.kind) {
      case Kind::NoRows:
        return "Nothing was imported: " + named +
               " holds no survey rows.\nChoose a file that holds the survey's rows and import "
               "it again.";
      case Kind::TooManyColumns:
        return "Nothing was imported: " + named + " holds " + Counted(problem.columns, "column") +
               ", but the survey has " + std::to_string(kSurveyGridCols) + ", from " + column(0) +
               " to " + lastColumn +
               ".\nRemove the extra columns from the file and import it again.";
      case Kind::TooManyRows:
        return "Nothing was imported: " + named + " holds " + Counted(problem.rows, "survey row") +
               ", but a survey may use only " + std::to_string(kLastUsableSurveyRow) +
               ".\nShorten the survey in the file and import it again.";
      case Kind::Field:
        return "Nothing was imported from " + named + ": line " + std::to_string(problem.line) +
               " (survey row " + std::to_string(problem.row) + "), column " + column(problem.col) +
               ": " + problem.why + "\nCorrect the file and import it again.";
    }
  }
  switch (problem.kind) {
    case Kind::NoRows:
      return "Nothing was pasted: the clipboard holds no survey rows, only column titles or "
             "empty lines.\nCopy the survey's rows in a spreadsheet and paste again.";
    case Kind::TooManyColumns:
      return "Nothing was pasted: the clipboard holds " + Counted(problem.columns, "column") +
             ", but from column " + column(kLastCol - problem.fit + 1) + " only " +
             Fitting(problem.fit) + ", up to the survey's last column, " + lastColumn +
             ".\nMove the cursor to a column further left, or copy fewer columns.";
    case Kind::TooManyRows: {
      const int from = kLastUsableSurveyRow - problem.fit + 1;
      const std::string fits = problem.fit == 0
                                   ? "no row fits below row " + std::to_string(kLastUsableSurveyRow)
                                   : "from survey row " + std::to_string(from) + " only " +
                                         Fitting(problem.fit) + ", up to row " +
                                         std::to_string(kLastUsableSurveyRow);
      return "Nothing was pasted: the clipboard holds " + Counted(problem.rows, "row") + ", but " +
             fits +
             ", the last row a survey may use.\nMove the cursor to a row further up, or "
             "copy fewer rows.";
    }
    case Kind::Field:
      return "Nothing was pasted: survey row " + std::to_string(problem.row) + ", column " +
             column(problem.col) + ": " + problem.why +
             "\nCorrect the value where it was copied from and paste again.";
  }
  return {};
}

std::string TextForMessage(std::string_view text, int maxCharacters) {
  return WithoutControlCharacters(Shortened(text, static_cast<size_t>(maxCharacters)), false);
}

}  // namespace rz
