/*
 * Tests the numeric helpers in engine/Numbers.h. These read a number from the start of a text or
 * from a whole text, round half to even or to a number of decimals, and narrow to float and int16
 * with an ArithmeticFailure on overflow. Division, power and root throw a failure that carries a
 * kind, and several functions render floats and integers as text by pattern or by fixed rules.
 * RealItemText is checked against a reference built from printf's "%.6e" output over ties, powers
 * of ten, their neighbours and random bit patterns.
 */
#include "engine/Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace rz {
namespace {

// The longest prefix that forms a number is read after spaces or tabs, so "1-1/16" gives 1, an
// unfinished exponent as in "3e" is dropped, and text without digits gives 0. A newline is not
// skipped, so "\n5" gives 0, and "1e-400" underflows to 0 without failing.
TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1-1/16", 1},   {"", 0},     {"abc", 0},     {"  12.5ft", 12.5}, {"\t-3", -3},  {".5", 0.5},
      {"-.25", -0.25}, {"+7", 7},   {"1e3", 1000},  {"2E-2x", 0.02},    {"3e", 3},     {"4e+", 4},
      {"12.", 12},     {".", 0},    {"-", 0},       {"1 2", 1},         {"\n5", 0},    {"0.5", 0.5},
      {"5280", 5280},  {"7/16", 7}, {"1.2.3", 1.2}, {"--1", 0},         {"1e-400", 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
  // This tells a real leading number apart from no number at all, which LeadingNumber's 0 cannot.
  EXPECT_TRUE(HasLeadingNumber(" 3x"));
  EXPECT_FALSE(HasLeadingNumber("x3"));
}

TEST(LeadingNumber, GivesTheNearestDoubleExactly) {
  // As the compiler reads the same literals: every bit, the hard halfway
  // cases and the denormals included.
  EXPECT_EQ(LeadingNumber("0.1"), 0.1);
  EXPECT_EQ(LeadingNumber("+1.234568E+07"), 1.234568E+07);
  EXPECT_EQ(LeadingNumber("9007199254740993"), 9007199254740993.0);
  EXPECT_EQ(LeadingNumber("2.2250738585072011e-308"), 2.2250738585072011e-308);
  EXPECT_EQ(LeadingNumber("1.7976931348623157e308"), 1.7976931348623157e308);
  EXPECT_EQ(LeadingNumber("4.9e-324"), 4.9e-324);
  EXPECT_EQ(LeadingNumber("-1e-320"), -1e-320);
  // Negative zero equals zero, so only signbit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
}

// Unlike underflow, a value past the double range throws, even with text after it.
TEST(LeadingNumber, BeyondTheDoubleRangeIsAnOverflow) {
  EXPECT_THROW(LeadingNumber("1e400"), ArithmeticFailure);
  EXPECT_THROW(LeadingNumber("-2E999 ft"), ArithmeticFailure);
}

// Surrounding spaces are allowed but nothing else, so "12a" and "1 2" give nullopt, and so does
// the empty text.
TEST(WholeNumber, OnlyATextThatIsWhollyOneNumber) {
  EXPECT_EQ(WholeNumber(" 12.5 "), 12.5);
  EXPECT_EQ(WholeNumber("-.5"), -0.5);
  EXPECT_EQ(WholeNumber("1E3"), 1000.0);
  EXPECT_EQ(WholeNumber("12a"), std::nullopt);
  EXPECT_EQ(WholeNumber(""), std::nullopt);
  EXPECT_EQ(WholeNumber("1-1/16"), std::nullopt);
  EXPECT_EQ(WholeNumber("1 2"), std::nullopt);
}

// Ties go to the even neighbour, so 250.5 gives 250 and -2.5 gives -2. RoundDecimals rounds the
// scaled value half up instead: -1.25 becomes floor(-12.5 + 0.5) / 10 = -1.2.
TEST(Rounding, HalfToEvenAndDecimals) {
  EXPECT_EQ(RoundHalfEven(250.5), 250);
  EXPECT_EQ(RoundHalfEven(251.5), 252);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(100.5), 100);
  EXPECT_EQ(RoundHalfEven(101.5), 102);
  EXPECT_DOUBLE_EQ(RoundDecimals(2.345, 2), std::floor(2.345 * 100 + 0.5) / 100);
  EXPECT_DOUBLE_EQ(RoundDecimals(87.46, 1), 87.5);
  EXPECT_DOUBLE_EQ(RoundDecimals(-1.25, 1), -1.2);
}

// ToInt16 rounds half to even first, so 32767.5 becomes 32768 and overflows, while 2.5 gives 2.
TEST(Storage, SingleAndSixteenBitRangesRaiseOverflow) {
  EXPECT_EQ(ToSingle(1.5), 1.5f);
  EXPECT_EQ(ToSingle(FLT_MAX), FLT_MAX);
  EXPECT_THROW(ToSingle(1e39), ArithmeticFailure);
  EXPECT_THROW(ToSingle(-1e39), ArithmeticFailure);
  EXPECT_THROW(ToSingle(NAN), ArithmeticFailure);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  EXPECT_EQ(ToInt16(-32768), -32768);
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_THROW(ToInt16(32767.5), ArithmeticFailure);
  EXPECT_THROW(ToInt16(-32769), ArithmeticFailure);
}

// kindOf returns the kind of the failure that f throws. When nothing is thrown it records a
// failure and returns TypeMismatch only to have a value.
TEST(Arithmetic, FailuresOfDivisionPowerAndRoot) {
  using Kind = ArithmeticFailure::Kind;
  auto kindOf = [](auto&& f) {
    try {
      f();
    } catch (const ArithmeticFailure& e) {
      return e.kind();
    }
    ADD_FAILURE() << "no failure";
    return Kind::TypeMismatch;
  };
  EXPECT_EQ(kindOf([] { Divide(1, 0); }), Kind::DivisionByZero);
  // 0 / 0 reports Overflow rather than DivisionByZero, as does a finite quotient past the double
  // range.
  EXPECT_EQ(kindOf([] { Divide(0, 0); }), Kind::Overflow);
  EXPECT_EQ(kindOf([] { Divide(1e308, 1e-10); }), Kind::Overflow);
  EXPECT_EQ(kindOf([] { SquareRoot(-1); }), Kind::InvalidArgument);
  // A negative base fails with a fractional exponent but works with a whole one, since -2 cubed
  // gives -8. Zero to a negative power is a DivisionByZero.
  EXPECT_EQ(kindOf([] { Power(-8, 1.852); }), Kind::InvalidArgument);
  EXPECT_EQ(kindOf([] { Power(0, -1); }), Kind::DivisionByZero);
  EXPECT_EQ(kindOf([] { Power(1e200, 4.866); }), Kind::Overflow);
  EXPECT_DOUBLE_EQ(Power(-2, 3), -8);
  EXPECT_DOUBLE_EQ(Power(0, 1.852), 0);
  EXPECT_DOUBLE_EQ(SquareRoot(0), 0);
  EXPECT_STREQ(ArithmeticFailure(Kind::DivisionByZero).what(), "division by zero");
}

// A # prints a digit only when it is significant, a 0 always prints one, and other characters are
// copied. The integer part grows past its placeholders, so 5300.25 in "##.00" prints in full.
// Halves round away from zero, so 102.5 gives 103 and -2.5 gives -3. A negative value that rounds
// to zero loses its sign: -0.004 gives ".00".
TEST(FormatPattern, PlaceholdersPointsAndLiterals) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0, "####", ""},
      {85, "###.#", "85."},
      {85.25, "###.#", "85.3"},
      {0.5, "#.##0", ".500"},
      {1.25, "#.##0", "1.250"},
      {102.5, "####0", "103"},
      {103.5, "####0", "104"},
      {0.75, "####.00", ".75"},
      {0.125, "#.00", ".13"},
      {0, "####0", "0"},
      {0, "####.00", ".00"},
      {0, "###0.0", "0.0"},
      {12.345, "###0.0", "12.3"},
      {-3.456, "##.00 ft.", "-3.46 ft."},
      {-0.004, "##.00", ".00"},
      {-0.005, "##.00", "-.01"},
      {10, "0.00", "10.00"},
      {0.5, "0.00", "0.50"},
      {600.6, "#####0", "601"},
      {0.5, "###.00", ".50"},
      {1234567, "####0", "1234567"},
      {1.2346, "#.###", "1.235"},
      {1.2345, "#.###", "1.234"},  // 1.23449999... as a double
      {0, "#.###", "."},
      {5300.25, "##.00", "5300.25"},
      {99.999, "####.00", "100.00"},
      {87.5, "#######", "88"},
      {-2.5, "####0", "-3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " in " << c.pattern;
  }
}

TEST(FormatPattern, RoundsTheExactBinaryValueOfASingle) {
  // 2.675 as a single is 2.67499995..., below the half.
  EXPECT_EQ(FormatPattern(2.675f, "#.00"), "2.67");
  // 0.375 is exact in binary: a true half, away from zero.
  EXPECT_EQ(FormatPattern(0.375f, "#.00"), ".38");
  EXPECT_EQ(FormatPattern(-0.375f, "#.00"), "-.38");
  // 1.005 as a double is 1.00499999999999989...
  EXPECT_EQ(FormatPattern(1.005, "0.00"), "1.00");
}

// Values print in plain notation with no exponent, so 1e20f shows all 21 digits. The double
// overload shows 0.1 + 0.2 as 0.30000000000000004 because that sum is not the double 0.3.
TEST(ShortestText, ShortestPlainDecimal) {
  EXPECT_EQ(ShortestText(7.5f), "7.5");
  EXPECT_EQ(ShortestText(10.0f), "10");
  EXPECT_EQ(ShortestText(0.25f), "0.25");
  EXPECT_EQ(ShortestText(0.1f), "0.1");
  EXPECT_EQ(ShortestText(-3.1f), "-3.1");
  EXPECT_EQ(ShortestText(87.5f), "87.5");
  EXPECT_EQ(ShortestText(1e20f), "100000000000000000000");
  EXPECT_EQ(ShortestText(0.0f), "0");
  EXPECT_EQ(ShortestText(2.35), "2.35");
  EXPECT_EQ(ShortestText(0.1 + 0.2), "0.30000000000000004");
}

// PrintedIntegerText puts a space in the sign place of a non-negative number and adds a trailing
// space after every number. The other two add neither.
TEST(IntegerTexts, PlainAndPrinted) {
  EXPECT_EQ(PlainIntegerText(12), "12");
  EXPECT_EQ(PlainIntegerText(-3), "-3");
  EXPECT_EQ(PrintedIntegerText(5), " 5 ");
  EXPECT_EQ(PrintedIntegerText(-5), "-5 ");
  EXPECT_EQ(PrintedIntegerText(0), " 0 ");
  EXPECT_EQ(IntegerItemText(-12), "-12");
}

// At most seven significant digits are kept, and the leading 0 and trailing zeros are dropped. E
// notation with a signed two-digit exponent is used when the decimal exponent is below -4 or at
// least 7, so 9999999 stays plain, 12345678 gives 1.234568E+07, and 0.00005 gives 5E-05.
TEST(RealItemText, SevenSignificantDigitsAndExponentForms) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, ".5"},
      {-0.25f, "-.25"},
      {12.0f, "12"},
      {1200.0f, "1200"},
      {12345678.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {9999999.0f, "9999999"},
      {0.0001f, ".0001"},
      {0.00005f, "5E-05"},
      {-0.0f, "0"},
      {0.0f, "0"},
      {4.79472f, "4.79472"},
      {340.0722f, "340.0722"},
      {0.2290001f, ".2290001"},
      {260648.0f, "260648"},
      {1.0f / 3.0f, ".3333333"},
      {3.333333f, "3.333333"},
      {1e-20f, "1E-20"},
      {FLT_MAX, "3.402823E+38"},
      {123.45678f, "123.4568"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RealItemText(c.value), c.text) << c.value;
}

// A real item as printf's "%.6e" rounds it, rearranged into the item's form:
// the reference the writer's own digits must always agree with.
std::string PrintfItemText(float value) {
  // Negative zero compares equal to zero, so it also gives "0".
  if (value == 0.0f) return "0";
  char scientific[32];
  // "%.6e" always gives one digit, a point, six digits, an e and a signed exponent. So the digits
  // lie at p[0] and at p+2 through p+7, and atoi reads the exponent, sign included, from p+9.
  std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(value));
  const char* p = scientific;
  std::string text;
  if (*p == '-') text += *p++;
  std::string digits = std::string(1, p[0]) + std::string(p + 2, 6);
  const int exponent = std::atoi(p + 9);
  // Trailing zeros are cut but one digit always stays, so 1e7 keeps its "1" for "1E+07".
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  // For 12345678 the digits are 1234568 and the exponent is 7, which gives 1.234568E+07.
  if (exponent < -4 || exponent >= 7) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
  }
  // For 0.0001 the exponent is -4 and the digits are "1", which gives "." plus three zeros plus
  // "1", i.e. ".0001".
  if (exponent < 0)
    return text + "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  // whole is the count of digits left of the point, and zeros fill any gap: for 1200 the digits
  // are "12" and whole is 4, which gives "1200".
  const size_t whole = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// memcpy reads the 32 bits as a float without breaking aliasing rules, so any pattern can be
// drawn.
float FloatOfBits(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(RealItemText, AgreesWithPrintfRoundingEverywhere) {
  std::vector<float> values = {
      1234567.5f,  1234568.5f, 9999999.5f, 8388607.5f, 999999.94f, 0.99999997f,  // ties, carries
      1e-25f,      9.9e-26f,   1e-30f,     1.4e-45f,   FLT_MIN,    16777215.0f,  // small, subnormal
      16777216.0f, 1e10f,      3e38f,      FLT_MAX,    0.1f,       1.0f / 3.0f,
  };
  // Every power of ten a float reaches, and its neighbours on both sides.
  for (int k = -45; k <= 38; ++k) {
    // Each power adds itself and the next two floats up, each with both neighbours, so the places
    // where the exponent or digit count changes are tried from both sides.
    float power = std::pow(10.0f, static_cast<float>(k));
    for (int step = 0; step < 3; ++step) {
      values.push_back(power);
      values.push_back(std::nextafter(power, 0.0f));
      values.push_back(std::nextafter(power, FLT_MAX));
      power = std::nextafter(power, FLT_MAX);
    }
  }
  // Halves between whole numbers of seven and eight digits: exact ties.
  for (uint32_t whole = 1000000; whole < 8388608; whole += 7919)
    values.push_back(static_cast<float>(whole) + 0.5f);
  // Any bit pattern of a finite float, either sign.
  std::mt19937 draw(20261214);
  for (int i = 0; i < 200000; ++i) {
    const float value = FloatOfBits(static_cast<uint32_t>(draw()));
    // Infinities and NaNs are left out, so only finite floats are compared.
    if (std::isfinite(value)) values.push_back(value);
  }
  int mismatches = 0;
  // Each value is tried with both signs. Only the first five mismatches are reported in detail,
  // but the count covers all of them.
  for (float value : values) {
    for (float signed_value : {value, -value}) {
      if (RealItemText(signed_value) != PrintfItemText(signed_value) && ++mismatches <= 5)
        ADD_FAILURE() << signed_value << ": " << RealItemText(signed_value) << " against "
                      << PrintfItemText(signed_value);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace rz
