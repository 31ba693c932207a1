// Delimited text as spreadsheets exchange it: fields separated by tabs,
// semicolons or commas, records by line, and fields holding a separator, a
// quote or a line break enclosed in double quotes (a quote inside doubled).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rz {

// The record separators a text may use; kNoSeparator: one field per line.
inline constexpr char kTab = '\t';
inline constexpr char kNoSeparator = '\0';

// One record: its fields and the line of the text it starts on (from 1).
struct DelimitedRecord {
  std::vector<std::string> fields;
  int line = 0;
};

// The separator the text's first line uses, outside quoted fields: a tab, else
// a semicolon, else a comma, else none.
char FirstLineSeparator(std::string_view text);

// The records of the text. A record ends at CR LF, LF or a lone CR outside
// quotes; a line end after the last record adds no record, so an empty text has
// none. A field that starts with a double quote runs to the closing quote (two
// quotes inside stand for one, and line breaks are part of it); characters after
// the closing quote are kept as they stand, and an unclosed quote runs to the
// end of the text.
std::vector<DelimitedRecord> ReadDelimitedText(std::string_view text, char separator);

// The characters that make a copied cell a quoted field in text for a
// spreadsheet's clipboard: the separators any reader might split on, line
// breaks and the quote itself.
inline constexpr std::string_view kSpreadsheetQuoteWhenHolding = "\t\r\n\",;";

// A title on one line: each line break (CR LF, CR or LF) becomes one blank.
std::string OneLineTitle(std::string_view title);

// Appends one field, enclosed in double quotes (with its quotes doubled) when it
// holds any of the characters in `quoteWhenHolding`.
void AppendDelimitedField(std::string& out, std::string_view field,
                          std::string_view quoteWhenHolding);

// Appends one record: its fields (each as AppendDelimitedField writes it)
// separated by `separator`, then CR LF.
template <class Fields>
void AppendDelimitedRecord(std::string& out, const Fields& fields, char separator,
                           std::string_view quoteWhenHolding) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out += separator;
    first = false;
    AppendDelimitedField(out, field, quoteWhenHolding);
  }
  out += "\r\n";
}

}  // namespace rz
