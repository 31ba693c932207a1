// The survey as text that spreadsheets exchange: survey rows written as
// tab-separated text, and delimited text from a spreadsheet or a survey file
// checked by the rules of the survey's columns and written into the survey grid.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace rz {

class frmMain;

// The last survey row a design may use (the row after it must stay empty).
inline constexpr int kLastUsableSurveyRow = 318;

// Rows top..bottom and columns left..right of the survey grid as tab-separated
// text: the columns' titles as the first line, then one line per row, each line
// ended by CR LF. A cell holding a tab, a line break, a quote, a comma or a
// semicolon is enclosed in quotes, so that any reader splits it as one field.
// Hole sizes carry the inch mark that keeps a spreadsheet from reading them as
// dates (5/8").
std::string SurveyBlockText(const frmMain& f, int top, int bottom, int left, int right);

// Where survey text is written: from its top-left cell, or as the whole survey
// (from row 1, column 0, every other survey cell emptied).
struct SurveyTextPlace {
  int top = 1;
  int left = 0;
  bool replaceSurvey = false;
};

// Why survey text was refused; nothing has been written.
struct SurveyTextProblem {
  enum class Kind {
    NoRows,          // no values at all (empty, or only the titles)
    TooManyColumns,  // columns: in the text; fit: from the place to the last column
    TooManyRows,     // rows: in the text; fit: from the place to the last usable row
    Field,           // row, col, line: the first refused field; why: its fault
  };
  Kind kind = Kind::NoRows;
  int rows = 0, columns = 0, fit = 0;
  int row = 0, col = 0, line = 0;
  std::string why;
};

// What was written: the block of cells the text filled.
struct SurveyTextBlock {
  int top = 0, bottom = 0, left = 0, right = 0;
};

// Reads delimited text (tabs, semicolons or commas, as its first line uses;
// quoted fields; a first line of the survey's column titles, long or short, is
// skipped, and so is a column it titles "Hole Dia. (decimal inches)") and writes it into the survey
// grid when every field passes its column's rule: station, a number from 0 to 5280 greater than the
// station above it (row 1's is 0); hole diameter, a label of the hole-size series as the series
// writes it (an inch mark after it is taken off), or 0 for no hole; every other column, a number.
// An empty field empties its cell. Each written cell is reformatted as leaving it would. All or
// nothing: on any refusal nothing changes and the first problem is returned. Nothing is written
// past row 318 or column 7, or into the title row.
std::variant<SurveyTextBlock, SurveyTextProblem> WriteSurveyText(frmMain& f, std::string_view text,
                                                                 SurveyTextPlace place);

// The message of a refusal: of a paste from the clipboard when file is null,
// else of an import of that file. It says that nothing was written, names the
// row (and the file's line) and column concerned and what the user can do.
std::string SurveyTextRefusal(const frmMain& f, const SurveyTextProblem& problem,
                              const std::string* file);

// A text from outside as a message shows it: control characters and invalid
// UTF-8 as "?", and at most the given number of characters (cut with
// "..."; a field's text is cut, a file's name is not).
inline constexpr int kQuotedFieldLength = 40;
inline constexpr int kWholeText = 1 << 30;
std::string TextForMessage(std::string_view text, int maxCharacters = kQuotedFieldLength);

}  // namespace rz
