/*
 * Checks the comma-separated item format. ItemWriter builds CRLF-ended lines of numbers, texts and
 * placeholders, and hands them back as UTF-8 or as Windows-1252 bytes. ItemReader takes items back
 * one call at a time. Each call consumes one item and raises a FileError number when the item's
 * content or the end of input rules it out. The conversions between Windows-1252 and UTF-8 are
 * checked in both directions, and in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "filesyntax/Cp1252.h"
#include "filesyntax/FileError.h"
#include "filesyntax/ItemReader.h"
#include "filesyntax/ItemWriter.h"

namespace rz {
namespace {

// Returns the FileError number that a read raised, or 0 if it raised none, so success and each
// failure compare as plain ints.
int ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const FileError& failure) {
    return failure.number();
  }
  return 0;
}

TEST(ItemWriter, WritesEachKindAndEndsEveryLineWithCrLf) {
  ItemWriter out;
  out.Placeholder();
  out.EndLine();
  // Reals drop a leading zero and a trailing .0. Past seven significant digits they switch to E
  // notation, so 12345678 becomes 1.234568E+07, and 0.00005 becomes 5E-05. Negative zero is
  // written 0.
  out.Real(0.5f), out.Real(-0.25f), out.Real(12.0f), out.Real(12345678.0f), out.EndLine();
  out.Real(0.0001f), out.Real(0.00005f), out.Real(-0.0f), out.Real(1200.0f), out.EndLine();
  out.Integer(-12), out.Text(""), out.Text("7/16"), out.EndLine();
  // An empty DynamicValue writes nothing, like Placeholder. Texts are quoted, the empty one
  // included.
  out.Dynamic(DynamicValue{}), out.Text("C:\\a.PFD"), out.Text("L"), out.EndLine();
  out.Dynamic(DynamicValue{955.0}), out.EndLine();
  // Trailing placeholders still bring their commas: three items, two separators.
  out.Real(179.5097f), out.Placeholder(), out.Placeholder(), out.EndLine();
  out.Placeholder(), out.Placeholder(), out.Placeholder(), out.EndLine();
  EXPECT_EQ(out.Utf8(),
            "\r\n"
            ".5,-.25,12,1.234568E+07\r\n"
            ".0001,5E-05,0,1200\r\n"
            "-12,\"\",\"7/16\"\r\n"
            ",\"C:\\a.PFD\",\"L\"\r\n"
            "955\r\n"
            "179.5097,,\r\n"
            ",,\r\n");
}

TEST(ItemWriter, ADoubleQuoteInATextBecomesATypographicQuote) {
  ItemWriter out;
  out.Text("12\" pipe");
  out.EndLine();
  // The ASCII quote is swapped for a typographic one, so the quoted text still ends at its own
  // closing quote when read back.
  EXPECT_EQ(out.Utf8(), "\"12\u201D pipe\"\r\n");
  EXPECT_EQ(out.Bytes(), "\"12\x94 pipe\"\r\n");
  // The Windows-1252 bytes are converted back to UTF-8 and read as the same text, with nothing
  // left over.
  ItemReader in(Cp1252ToUtf8(out.Bytes()));
  EXPECT_EQ(in.ReadText(), "12\u201D pipe");
  EXPECT_TRUE(in.AtEnd());
}

TEST(ItemReader, ReadsTextsByTheItemRules) {
  // Quoted texts keep commas and blanks and skip what follows the closing quote;
  // unquoted texts lose leading and trailing blanks and end at a comma or any
  // kind of line end.
  ItemReader in(
      "\"a, b \" junk,  plain text  ,x\r\n"
      "lf only\ncr only\rlast");
  EXPECT_EQ(in.ReadText(), "a, b ");
  EXPECT_EQ(in.ReadText(), "plain text");
  EXPECT_EQ(in.ReadText(), "x");
  EXPECT_EQ(in.ReadText(), "lf only");
  EXPECT_EQ(in.ReadText(), "cr only");
  EXPECT_EQ(in.ReadText(), "last");
  EXPECT_TRUE(in.AtEnd());
  // Reading past the last item raises kErrPastEndOfFile rather than returning an empty text.
  EXPECT_EQ(ErrorOf([&] { in.ReadText(); }), kErrPastEndOfFile);
}

TEST(ItemReader, ReadsNumbersAndRefusesWhatIsNotOne) {
  // An empty item reads as 0 and blanks are trimmed. A number followed by letters gives the
  // leading number, and a quoted number is read as a number. Only an item with no leading number
  // is a type mismatch. 1e999 is too large for a double and overflows.
  struct Case {
    const char* item;
    double value;
    int error;
  } cases[] = {
      {".5", 0.5, 0},
      {"-.25", -0.25, 0},
      {"1.234568E+07", 12345680, 0},
      {"5E-05", 5e-05, 0},
      {"", 0, 0},
      {"  12  ", 12, 0},
      {"12abc", 12, 0},
      {"\"34\"", 34, 0},
      {"abc", 0, kErrTypeMismatch},
      {"-", 0, kErrTypeMismatch},
      {"1e999", 0, kErrOverflow},
  };
  for (const Case& c : cases) {
    // Each case gets its own reader, ended by a line end, so one case cannot affect the next.
    ItemReader in(std::string(c.item) + "\r\n");
    // -1 shows whether value was assigned; it is compared only when no error was expected.
    double value = -1;
    EXPECT_EQ(ErrorOf([&] { value = in.ReadNumber(); }), c.error) << c.item;
    if (c.error == 0) {
      EXPECT_EQ(value, c.value) << c.item;
    }
  }
}

TEST(ItemReader, StoresIntegersAndRealsWithTheirLimits) {
  ItemReader in("250.5,251.5,32767,-32768,32768,3.4E+38,3.5E+38\r\n");
  // Halves round to the even neighbour: 250.5 gives 250, and 251.5 gives 252.
  EXPECT_EQ(in.ReadInteger(), 250);
  EXPECT_EQ(in.ReadInteger(), 252);
  EXPECT_EQ(in.ReadInteger(), 32767);
  EXPECT_EQ(in.ReadInteger(), -32768);
  // 32768 is one past the 16-bit range, so it overflows where -32768 did not.
  EXPECT_EQ(ErrorOf([&] { in.ReadInteger(); }), kErrOverflow);
  // Reals are single precision: 3.4E+38 fits below the largest float, and 3.5E+38 does not.
  EXPECT_EQ(in.ReadReal(), 3.4e38f);
  EXPECT_EQ(ErrorOf([&] { in.ReadReal(); }), kErrOverflow);
}

TEST(ItemReader, ReadsDynamicItemsByTheirContent) {
  // The content sets each item's kind. An empty item stays empty, and a quoted item stays text
  // even when it holds digits. A bare number becomes a double after trimming. A bare item with
  // letters is text.
  ItemReader in(",\"5\",  7 ,12ft,\"\"\r\n");
  EXPECT_TRUE(IsEmpty(in.ReadDynamic()));
  EXPECT_EQ(in.ReadDynamic(), DynamicValue(std::string("5")));
  EXPECT_EQ(in.ReadDynamic(), DynamicValue(7.0));
  EXPECT_EQ(in.ReadDynamic(), DynamicValue(std::string("12ft")));
  EXPECT_EQ(in.ReadDynamic(), DynamicValue(std::string("")));
  EXPECT_TRUE(in.AtEnd());
}

TEST(ItemReader, AnEmptyLineIsOneItemAndAFinalCommaOneMore) {
  // An empty line is one item, and a comma at the end adds an empty item after it, so "0,," holds
  // three items.
  ItemReader in("\r\n\r\n0,,");
  in.Skip();
  EXPECT_EQ(in.ReadText(), "");
  EXPECT_EQ(in.ReadReal(), 0.0f);
  in.Skip();
  in.Skip();
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(ErrorOf([&] { in.Skip(); }), kErrPastEndOfFile);
}

TEST(ItemReader, AnUnclosedQuoteRunsToTheEndOfTheFile) {
  ItemReader in("\"never closed\r\nnext");
  // The open quote takes in the line end and the following line, leaving nothing to read.
  EXPECT_EQ(in.ReadText(), "never closed\r\nnext");
  EXPECT_EQ(ErrorOf([&] { in.ReadText(); }), kErrPastEndOfFile);
}

TEST(Cp1252, ConvertsBothWaysAndMarksWhatTheCodePageLacks) {
  std::string bytes;
  // All 256 byte values, so the round trip covers the whole code page.
  for (int b = 0; b < 256; ++b)
    bytes += static_cast<char>(b);
  std::string text = Cp1252ToUtf8(bytes);
  EXPECT_EQ(Utf8ToCp1252(text), bytes);  // every byte, the undefined five included
  EXPECT_EQ(Cp1252ToUtf8("\x80\xE9\x81"), "\u20AC\u00E9\u0081");
  // Characters outside the code page and bytes that are not UTF-8 each become one "?".
  EXPECT_EQ(Utf8ToCp1252("caf\u00E9 \u2014 \u4E2D \xFF ok"), "caf\xE9 \x97 ? ? ok");
  // Converted within the text, as a save converts the design file's text.
  std::vector<std::string> texts = {text, "caf\u00E9 \u2014 \u4E2D \xFF ok", "plain \xE2\x80"};
  // Plain text of every length before the first character beyond ASCII, and
  // after it.
  for (size_t plain = 0; plain < 20; ++plain) {
    texts.push_back(std::string(plain, 'a') + "\u00E9" + std::string(plain, 'b'));
    texts.push_back(std::string(plain, 'c'));
  }
  // Each text is taken by value, so ConvertUtf8ToCp1252 can rewrite the copy. The result must
  // match what Utf8ToCp1252 returns.
  for (std::string inPlace : texts) {
    const std::string copied = Utf8ToCp1252(inPlace);
    ConvertUtf8ToCp1252(inPlace);
    EXPECT_EQ(inPlace, copied);
  }
}

}  // namespace
}  // namespace rz
