/*
 * Checks the delimited-text reader and writer. FirstLineSeparator picks a separator from the first
 * line. ReadDelimitedText splits text into records of fields and notes the line each record starts
 * on. AppendDelimitedField quotes a field so that the reader gets it back unchanged. FieldsOf
 * reduces records to bare fields so whole tables of cases compare at once. A last test checks
 * TextFileToUtf8, which turns the bytes of a file in several encodings into UTF-8 text.
 */
#include "filesyntax/DelimitedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filesyntax/TextFileEncoding.h"

namespace rz {
namespace {

using Fields = std::vector<std::vector<std::string>>;

// Drops each record's line number, so the expected results can be written as nested lists of
// strings.
Fields FieldsOf(std::string_view text, char separator) {
  Fields fields;
  for (const DelimitedRecord& record : ReadDelimitedText(text, separator))
    fields.push_back(record.fields);
  return fields;
}

TEST(DelimitedText, TheFirstLineChoosesTheSeparatorOutsideQuotes) {
  struct Case {
    const char* text;
    char separator;
  };
  // Only the first line is looked at: in "a,b\n1;2\t3" the tab and semicolon on line two are
  // ignored. A separator inside quotes doesn't count. A line break inside quotes keeps the first
  // line open, so "\"x\ny,z\"" has no separator outside quotes.
  const Case cases[] = {
      {"a\tb;c,d\n", kTab},
      {"a;b,c\n1\t2", ';'},
      {"a,b\n1;2\t3", ','},
      {"abc\n1,2", kNoSeparator},
      {"", kNoSeparator},
      {"\"a,b;c\"\n1,2", kNoSeparator},
      {"\"a\"\"b,c\"\td", kTab},
      {"\"a\"\"b,c\"", kNoSeparator},
      {"5\" pipe,7", ','},  // a quote inside a field is an ordinary character
      {"\"x\ny,z\"\n", kNoSeparator},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstLineSeparator(c.text), c.separator) << c.text;
}

TEST(DelimitedText, RecordsEndAtEveryKindOfLineEndAndQuotesHoldAnything) {
  struct Case {
    const char* text;
    char separator;
    Fields fields;
  };
  // An empty text gives no records, but a lone line end gives one record with one empty field.
  // CRLF, LF and a lone CR each end a record, and a final line end adds no empty record. Text
  // after a closing quote is appended to the field. A quote that does not start a field is
  // literal. An unclosed quote runs to the end of the text.
  const Case cases[] = {
      {"", ',', {}},
      {"\n", ',', {{""}}},
      {"a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
      {"a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
      {"a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
      {"a,,\n,b", ',', {{"a", "", ""}, {"", "b"}}},
      {"a\n\nb\n", ',', {{"a"}, {""}, {"b"}}},
      {"\"a,b\",\"c\"\"d\"\n", ',', {{"a,b", "c\"d"}}},
      {"\"two\r\nlines\";x\n", ';', {{"two\r\nlines", "x"}}},
      {"\"\",\"\"", ',', {{"", ""}}},
      {"\"ab\"cd,e", ',', {{"abcd", "e"}}},
      {"ab\"cd\",e", ',', {{"ab\"cd\"", "e"}}},
      {"\"open, to the end\nof the text", ',', {{"open, to the end\nof the text"}}},
      {"a,b\tc", kNoSeparator, {{"a,b\tc"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldsOf(c.text, c.separator), c.fields) << c.text;
}

TEST(DelimitedText, RecordsKnowTheLineTheyStartOn) {
  auto records = ReadDelimitedText("a\r\n\"b\r\nb\"\nc\rd", ',');
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].line, 4);
  EXPECT_EQ(records[3].line, 5);
}

TEST(DelimitedText, WrittenFieldsReadBackAsTheyWere) {
  // The fields need quoting for each character in the set passed below: comma, quote, CR and LF.
  // Blanks and tabs are not in that set, yet they must survive the round trip too.
  const std::vector<std::string> fields = {
      "", "plain", "a,b", "say \"hi\"", "\"", "two\r\nlines", "lf\nonly", " blanks ", "tab\there"};
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    // The third argument lists the characters that force quoting. A field with none of them is
    // written bare, as 1-1/16 shows below.
    AppendDelimitedField(line, fields[i], ",\"\r\n");
  }
  // The trailing CRLF must not add an empty record, so the read-back is exactly one row.
  line += "\r\n";
  EXPECT_EQ(FieldsOf(line, ','), Fields{fields});

  std::string quoted;
  // The quote inside the field is doubled, and the field is wrapped in quotes.
  AppendDelimitedField(quoted, "a\"b", ",\"");
  EXPECT_EQ(quoted, "\"a\"\"b\"");
  std::string plain;
  AppendDelimitedField(plain, "1-1/16", ",\"\r\n");
  EXPECT_EQ(plain, "1-1/16");
}

TEST(TextFileEncoding, ReadsUtf8WithOrWithoutItsMarkUtf16AndWindows1252) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // The cases built with std::string(..., n) give an explicit length because their UTF-16 bytes
  // contain zero bytes, which would otherwise end the literal early. Bytes that are not valid
  // UTF-8 are read as Windows-1252 and re-encoded.
  const Case cases[] = {
      {"0,10\r\n", "0,10\r\n"},
      {"\xEF\xBB\xBF"
       "0,10",
       "0,10"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},  // not UTF-8: Windows-1252
      {"\xEF\xBB\xBF"
       "\xE9",
       "\xC3\xA9"},
      {std::string("\xFF\xFE"
                   "0\0,\0\xE9\0\n\0",
                   10),
       "0,\xC3\xA9\n"},
      {std::string("\xFE\xFF\0"
                   "0\0,\0\xE9",
                   8),
       "0,\xC3\xA9"},
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},  // a surrogate pair
      {std::string("\xFF\xFE\x00\xD8"
                   "A",
                   5),
       "\xEF\xBF\xBD"},  // a lone surrogate, an odd byte
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextFileToUtf8(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace rz
