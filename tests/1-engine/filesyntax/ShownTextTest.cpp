/*
 * Checks the helpers that make text fit for display. WithoutControlCharacters replaces each
 * control character with "?" and can keep line feeds. Shortened cuts a text after a count of
 * characters and adds "...". ShownMessage applies both to a message, line by line.
 */
#include "filesyntax/ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace rz {
namespace {

TEST(ShownText, ControlCharactersOfEveryKindBecomeAVisibleMark) {
  struct Case {
    std::string text, shown;
  };
  // The two-byte UTF-8 form of a C1 character and a raw byte that is not UTF-8 each become one
  // "?". Accented letters and typographic quotes pass through unchanged.
  const Case cases[] = {
      {"Smith Farms 1-1/16", "Smith Farms 1-1/16"},
      {"\x1b]0;owned\x07", "?]0;owned?"},                 // retitles a terminal
      {"\x1b[2J\x1b[H", "?[2J?[H"},                       // clears it
      {"100\rRIDARAZ | forged", "100?RIDARAZ | forged"},  // overwrites a line
      {"a\tb\x7f", "a?b?"},
      {"\xc2\x9d\xc2\x9b"
       "31m",
       "??31m"},  // C1: what 0x9D and 0x9B become
      {"\x9b"
       "31m",
       "?31m"},  // a raw byte that is not UTF-8
      {"caf\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d", "caf\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d"},
      {"line one\nline two", "line one\nline two"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithoutControlCharacters(c.text), c.shown) << c.text;
  // With the second argument false, the line feed becomes "?" too.
  EXPECT_EQ(WithoutControlCharacters("a\nb", false), "a?b");
}

TEST(ShownText, LongTextsAreShortenedByCharactersNeverInsideOne) {
  EXPECT_EQ(Shortened("Smith", 5), "Smith");
  // The count is in characters: five are kept, then the mark. The mark is added only when
  // something was cut.
  EXPECT_EQ(Shortened("Smith Farms", 5), "Smith...");
  // Two two-byte characters are kept whole, four bytes in all, so the cut never falls inside a
  // character.
  EXPECT_EQ(Shortened("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9...");
  EXPECT_EQ(Shortened("", 0), "");
}

TEST(ShownText, AMessageKeepsItsLineBreaksAndShortensEachEndlessLine) {
  // 20 << 20 digits make one unbroken line of 20 MiB.
  const std::string station(20 << 20, '7');
  const std::string shown =
      ShownMessage("Your distance between holes at station " + station + "\x1b[2J\nis this ok?");
  // The prefix is 39 characters long, so the first line keeps kLongestMessageLine characters
  // before the mark. The escape sequence falls in the cut part and vanishes instead of showing as
  // "?".
  EXPECT_EQ(shown, "Your distance between holes at station " +
                       std::string(kLongestMessageLine - 39, '7') + "...\nis this ok?");
  // A message with no control characters and short lines comes back unchanged.
  EXPECT_EQ(ShownMessage("Error opening file!,   Error number 53"),
            "Error opening file!,   Error number 53");
}

}  // namespace
}  // namespace rz
