/*
 * Splits spreadsheet-style delimited text into records of fields and writes fields back in the
 * same form. FirstLineSeparator scans only the first line outside quoted parts to choose the
 * separator that ReadDelimitedText then splits on. Both follow the same rule that a quote opens a
 * quoted part only at a field's start. AppendDelimitedField quotes a field only when needed, and
 * OneLineTitle flattens line breaks.
 */
#include "filesyntax/DelimitedText.h"

namespace rz {

namespace {

constexpr char kQuote = '"';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

bool IsLineEnd(char c) {
  return c == kCr || c == kLf;
}

// Moves past a line end at pos (CR LF counts as one).
size_t SkipLineEnd(std::string_view text, size_t pos) {
  // The caller must place pos on a CR or LF.
  if (text[pos] == kCr && pos + 1 < text.size() && text[pos + 1] == kLf) return pos + 2;
  return pos + 1;
}

}  // namespace

char FirstLineSeparator(std::string_view text) {
  bool tab = false, semicolon = false, comma = false;
  // As the reader does: a quote opens a quoted part only at a field's start.
  bool quoted = false, atFieldStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == kQuote) {
        if (i + 1 < text.size() && text[i + 1] == kQuote) {
          ++i;  // a doubled quote stands for one inside the quoted part
        } else {
          quoted = false;
        }
      }
      continue;
    }
    // Checked after the quoted branch, so a line break inside a quoted field does not end the
    // first line.
    if (IsLineEnd(c)) break;
    const bool separator = c == kTab || c == ';' || c == ',';
    if (c == kQuote && atFieldStart) quoted = true;
    tab = tab || c == kTab;
    semicolon = semicolon || c == ';';
    comma = comma || c == ',';
    // Which separator the line uses is not known yet, so each one starts a field.
    atFieldStart = separator;
  }
  // Precedence, not frequency, decides: "a,b,c;d" gives ';' although commas are more frequent.
  return tab ? kTab : semicolon ? ';' : comma ? ',' : kNoSeparator;
}

std::vector<DelimitedRecord> ReadDelimitedText(std::string_view text, char separator) {
  std::vector<DelimitedRecord> records;
  size_t pos = 0;
  int line = 1;
  while (pos < text.size()) {
    DelimitedRecord record;
    record.line = line;
    std::string field;
    bool atFieldStart = true;
    bool recordDone = false;
    while (!recordDone) {
      // A text without a final line end still closes its last field here; a text ending right
      // after a line end stops the outer loop instead, adding no empty record.
      if (pos >= text.size()) {
        record.fields.push_back(std::move(field));
        recordDone = true;
        break;
      }
      const char c = text[pos];
      // A quote later in a field is kept as an ordinary character.
      if (atFieldStart && c == kQuote) {
        // A quoted part: up to the closing quote, line breaks included.
        ++pos;
        while (pos < text.size()) {
          if (text[pos] == kQuote) {
            if (pos + 1 < text.size() && text[pos + 1] == kQuote) {
              field += kQuote;
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          // The break is kept exactly as written (CR LF stays two characters), and line still
          // advances so later records report their true starting line.
          if (IsLineEnd(text[pos])) {
            const size_t next = SkipLineEnd(text, pos);
            field.append(text.substr(pos, next - pos));
            pos = next;
            ++line;
            continue;
          }
          field += text[pos++];
        }
        atFieldStart = false;
        continue;
      }
      atFieldStart = false;
      // With kNoSeparator nothing splits, so even a NUL byte stays field text.
      if (separator != kNoSeparator && c == separator) {
        record.fields.push_back(std::move(field));
        field.clear();
        atFieldStart = true;
        ++pos;
      } else if (IsLineEnd(c)) {
        record.fields.push_back(std::move(field));
        pos = SkipLineEnd(text, pos);
        ++line;
        recordDone = true;
      } else {
        field += c;
        ++pos;
      }
    }
    records.push_back(std::move(record));
  }
  return records;
}

void AppendDelimitedField(std::string& out, std::string_view field,
                          std::string_view quoteWhenHolding) {
  if (field.find_first_of(quoteWhenHolding) == std::string_view::npos) {
    out.append(field);
    return;
  }
  out += kQuote;
  for (char c : field) {
    if (c == kQuote) out += kQuote;
    out += c;
  }
  out += kQuote;
}

std::string OneLineTitle(std::string_view title) {
  std::string out;
  for (size_t i = 0; i < title.size(); ++i) {
    if (IsLineEnd(title[i])) {
      out += ' ';
      // Set one short of the next character because the loop's ++i follows: "a\r\nb" becomes "a
      // b".
      i = SkipLineEnd(title, i) - 1;
    } else {
      out += title[i];
    }
  }
  return out;
}

}  // namespace rz
