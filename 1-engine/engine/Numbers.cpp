#include "engine/Numbers.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rz {

ArithmeticFailure::ArithmeticFailure(Kind kind) : std::runtime_error(Describe(kind)), kind_(kind) {}

const char* ArithmeticFailure::Describe(Kind kind) {
  switch (kind) {
    case Kind::Overflow:
      return "overflow";
    case Kind::DivisionByZero:
      return "division by zero";
    case Kind::InvalidArgument:
      return "invalid procedure call or argument";
    case Kind::TypeMismatch:
      return "type mismatch";
  }
  return "overflow";
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the number in the leading-number syntax that starts at pos, or 0.
size_t NumberLength(std::string_view text, size_t pos) {
  size_t p = pos;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  size_t digits = 0;
  while (p < text.size() && IsDigit(text[p]))
    ++p, ++digits;
  if (p < text.size() && text[p] == '.') {
    ++p;
    while (p < text.size() && IsDigit(text[p]))
      ++p, ++digits;
  }
  if (digits == 0) return 0;
  if (p < text.size() && (text[p] == 'E' || text[p] == 'e')) {
    size_t q = p + 1;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
    size_t expDigits = 0;
    while (q < text.size() && IsDigit(text[q]))
      ++q, ++expDigits;
    if (expDigits > 0) p = q;
  }
  return p - pos;
}

// Parses a number already known to match the syntax, independently of the
// process locale (a desktop locale may use a decimal comma), to the nearest
// double. from_chars does it several times faster than strtod (a design file
// holds a hundred thousand numbers); it takes no plus sign, and a magnitude
// beyond the doubles either way is left to strtod, which tells an overflow
// from an underflow to zero or a denormal.
double ParseNumber(std::string_view number) {
  std::string_view withoutPlus = number;
  if (!withoutPlus.empty() && withoutPlus.front() == '+') withoutPlus.remove_prefix(1);
  const char* const last = withoutPlus.data() + withoutPlus.size();
  double value = 0;
  const auto [end, error] = std::from_chars(withoutPlus.data(), last, value);
  if (error == std::errc() && end == last) return value;

  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string copy(number);
  value = strtod_l(copy.c_str(), nullptr, cLocale);
  if (std::isinf(value)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return value;
}

size_t SkipBlanks(std::string_view text, size_t pos = 0) {
  while (pos < text.size() && IsBlank(text[pos]))
    ++pos;
  return pos;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  size_t start = SkipBlanks(text);
  size_t length = NumberLength(text, start);
  if (length == 0) return 0.0;
  return ParseNumber(text.substr(start, length));
}

bool HasLeadingNumber(std::string_view text) {
  return NumberLength(text, SkipBlanks(text)) > 0;
}

std::optional<double> WholeNumber(std::string_view text) {
  size_t start = SkipBlanks(text);
  size_t length = NumberLength(text, start);
  if (length == 0) return std::nullopt;
  if (SkipBlanks(text, start + length) != text.size()) return std::nullopt;
  return ParseNumber(text.substr(start, length));
}

double RoundHalfEven(double x) {
  return std::nearbyint(x);
}

double RoundDecimals(double x, int decimals) {
  // Powers of ten up to 10^22 are exact doubles, the same values std::pow
  // gives; the table spares the solver a power at every point.
  static constexpr double kExactPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
  constexpr int kTableSize = sizeof kExactPowersOfTen / sizeof kExactPowersOfTen[0];
  double scale = decimals >= 0 && decimals < kTableSize ? kExactPowersOfTen[decimals]
                                                        : std::pow(10.0, decimals);
  return std::floor(x * scale + 0.5) / scale;
}

void RaiseArithmeticFailure(ArithmeticFailure::Kind kind) {
  throw ArithmeticFailure(kind);
}

void RaiseDivisionByZero(double numerator) {
  throw ArithmeticFailure(numerator == 0.0 || std::isnan(numerator)
                              ? ArithmeticFailure::Kind::Overflow
                              : ArithmeticFailure::Kind::DivisionByZero);
}

int16_t ToInt16(double x) {
  if (std::isnan(x)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return static_cast<int16_t>(r);
}

double Power(double base, double exponent) {
  if (base < 0.0 && exponent != std::floor(exponent)) {
    throw ArithmeticFailure(ArithmeticFailure::Kind::InvalidArgument);
  }
  if (base == 0.0 && exponent < 0.0) {
    throw ArithmeticFailure(ArithmeticFailure::Kind::DivisionByZero);
  }
  return Finite(std::pow(base, exponent));
}

namespace {

// Room for the digits of any double with up to 16 decimals ("%.0f" of the
// largest double has 309 digits).
constexpr size_t kDigitsRoom = 400;

// Writes the digits of |value| rounded to `decimals` places, halves of the
// exact binary value away from zero, as one string of digits without a point
// (so 2.675f with 2 decimals gives "267"), and returns their count. Scaling by
// a power of ten up to 10^4 is exact in long double (53 + 10 significant
// bits), so the tie test sees the exact value.
// Whole numbers below 10^18 are exact in a 64-bit integer; integer digits
// are much quicker than printf, which a full results table calls 50000 times.
constexpr uint64_t kExactInteger = 1000000000000000000u;

// The common case of RoundedDigits in integer arithmetic: a magnitude below
// 2^52 scaled by 10^0 .. 10^4. The scaled value m * 10^d is an integer times a
// power of two, held exactly in 128 bits; its whole part and the tie test are
// the same as the long double computation's, which is exact for these
// decimals too, without its x87 rounding-mode switches. False when the whole
// number is too large for 64 bits (the caller then takes the general way).
bool RoundedDigitsExact(double magnitude, int decimals, char (&out)[kDigitsRoom], size_t& count) {
  static constexpr uint32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};
  __extension__ using Wide = unsigned __int128;
  uint64_t whole = 0;
  if (magnitude > 0) {
    // The binary fields of the double: magnitude = mantissa / 2^shift, with
    // shift >= 1 below 2^52.
    uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    constexpr int kFractionBits = 52, kExponentBias = 1023;
    constexpr uint64_t kFractionMask = (uint64_t{1} << kFractionBits) - 1;
    const int biasedExponent = static_cast<int>(bits >> kFractionBits);
    const uint64_t mantissa = biasedExponent == 0
                                  ? bits & kFractionMask  // subnormal
                                  : (bits & kFractionMask) | (uint64_t{1} << kFractionBits);
    const int shift = kExponentBias + kFractionBits - std::max(biasedExponent, 1);
    const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfTen[decimals];  // below 2^67
    constexpr int kWideBits = 128;
    if (shift < kWideBits) {
      const Wide wholePart = scaled >> shift;
      const Wide remainder = scaled - (wholePart << shift);
      const Wide half = static_cast<Wide>(1) << (shift - 1);
      const Wide rounded = wholePart + (remainder >= half ? 1 : 0);
      if (rounded >= kExactInteger) return false;
      whole = static_cast<uint64_t>(rounded);
    }
  }
  count = static_cast<size_t>(std::to_chars(out, out + sizeof out, whole).ptr - out);
  return true;
}

size_t RoundedDigits(double magnitude, int decimals, char (&out)[kDigitsRoom]) {
  static constexpr double kAllWhole = 4503599627370496.0;  // 2^52: no fraction bits left
  constexpr int kExactDecimals = 4;
  if (magnitude < kAllWhole && decimals >= 0 && decimals <= kExactDecimals) {
    size_t count = 0;
    if (RoundedDigitsExact(magnitude, decimals, out, count)) return count;
  }
  if (magnitude >= kAllWhole) {
    int length = std::snprintf(out, sizeof out, "%.0f", magnitude);
    size_t count = static_cast<size_t>(std::max(length, 0));
    for (int i = 0; i < decimals && count < sizeof out; ++i)
      out[count++] = '0';
    return count;
  }
  long double scaled = static_cast<long double>(magnitude);
  for (int i = 0; i < decimals; ++i)
    scaled *= 10.0L;
  long double whole = floorl(scaled);
  if (scaled - whole >= 0.5L) whole += 1.0L;
  if (whole < static_cast<long double>(kExactInteger)) {
    return static_cast<size_t>(
        std::to_chars(out, out + sizeof out, static_cast<uint64_t>(whole)).ptr - out);
  }
  int length = std::snprintf(out, sizeof out, "%.0Lf", whole);
  return static_cast<size_t>(std::max(length, 0));
}

// A format pattern taken apart; the prefix and suffix are views of the pattern.
struct PatternParts {
  std::string_view prefix, suffix;
  int intZeros = 0;  // '0' placeholders before the point: digits always shown
  bool hasPoint = false;
  int decimals = 0;        // placeholders after the point
  int forcedDecimals = 0;  // up to the last '0' after the point
};

bool IsPlaceholder(char c) {
  return c == '#' || c == '0' || c == '.';
}

PatternParts ParsePattern(std::string_view pattern) {
  PatternParts parts;
  size_t first = 0;
  while (first < pattern.size() && !IsPlaceholder(pattern[first]))
    ++first;
  if (first == pattern.size()) {
    parts.prefix = pattern;
    return parts;
  }
  // The placeholders run on from the first one; the first other character
  // starts the literal suffix (" ft." in "##.00 ft.").
  size_t last = first;
  while (last + 1 < pattern.size() && IsPlaceholder(pattern[last + 1]))
    ++last;
  parts.prefix = pattern.substr(0, first);
  parts.suffix = pattern.substr(last + 1);
  bool afterPoint = false;
  for (size_t i = first; i <= last; ++i) {
    char c = pattern[i];
    if (c == '.') {
      if (!afterPoint) parts.hasPoint = true;
      afterPoint = true;
    } else if (afterPoint) {
      ++parts.decimals;
      if (c == '0') parts.forcedDecimals = parts.decimals;
    } else if (c == '0') {
      ++parts.intZeros;
    }
  }
  return parts;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) {
  const PatternParts parts = ParsePattern(pattern);
  if (std::isnan(value)) value = 0.0;
  // Built in buffers on the stack: a results table formats tens of thousands
  // of cells, and each one's text is short enough to need no allocation.
  char digits[kDigitsRoom];
  size_t count = RoundedDigits(std::fabs(value), parts.decimals, digits);
  const size_t decimals = static_cast<size_t>(parts.decimals);
  // At least one digit before the point.
  size_t start = 0;
  char padded[kDigitsRoom + 24];
  const char* all = digits;
  if (count < decimals + 1) {
    const size_t pad = decimals + 1 - count;
    std::memset(padded, '0', pad);
    std::memcpy(padded + pad, digits, count);
    all = padded;
    count = decimals + 1;
  }
  const size_t intCount = count - decimals;
  bool nonZero = false;
  for (size_t i = 0; i < count && !nonZero; ++i)
    nonZero = all[i] != '0';

  // The whole part without its leading zeros, then as many as the '0'
  // placeholders ask for.
  while (start < intCount && all[start] == '0')
    ++start;
  const size_t significant = intCount - start;
  const size_t zeros = significant < static_cast<size_t>(parts.intZeros)
                           ? static_cast<size_t>(parts.intZeros) - significant
                           : 0;
  // The decimals without the trailing zeros beyond the forced ones.
  size_t fracCount = decimals;
  while (fracCount > static_cast<size_t>(parts.forcedDecimals) &&
         all[intCount + fracCount - 1] == '0')
    --fracCount;

  // The text is written straight into the string, made at its full length
  // once (short enough to need no allocation for a results cell).
  const bool minus = value < 0 && nonZero;
  const size_t length = parts.prefix.size() + (minus ? 1 : 0) + zeros + significant +
                        (parts.hasPoint ? 1 + fracCount : 0) + parts.suffix.size();
  std::string out(length, '\0');
  char* q = std::copy(parts.prefix.begin(), parts.prefix.end(), out.data());
  if (minus) *q++ = '-';
  q = std::fill_n(q, zeros, '0');
  q = std::copy_n(all + start, significant, q);
  if (parts.hasPoint) {
    *q++ = '.';
    q = std::copy_n(all + intCount, fracCount, q);
  }
  std::copy(parts.suffix.begin(), parts.suffix.end(), q);
  return out;
}

namespace {

// The shortest round-trip digits, written out as a plain decimal. Built in a
// buffer on the stack: a results table writes one for every row.
template <class Real>
std::string ShortestPlain(Real value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) {
    // The first and last letters of "inf" or "nan" around a point, as this
    // text has always been spelt for a value no run stores.
    return std::string(std::signbit(value) ? "-" : "") + (std::isinf(value) ? "i.f" : "n.n");
  }
  char scientific[64];
  const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                  std::chars_format::scientific)
                        .ptr;
  const char* p = scientific;
  const bool negative = *p == '-';
  if (negative) ++p;
  // "d[.ddd]e[+-]XX": the digits without the point, then the exponent.
  const char* e = std::find(p, end, 'e');
  char digits[48];
  size_t count = 0;
  digits[count++] = p[0];
  for (const char* d = p + 2; d < e; ++d)
    digits[count++] = *d;
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);

  const size_t intDigits = exponent < 0 ? 0 : static_cast<size_t>(exponent) + 1;
  std::string out;
  out.reserve(count + 4 + (exponent < 0 ? static_cast<size_t>(-exponent) : intDigits));
  if (negative) out += '-';
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out.append(digits, count);
  } else if (count <= intDigits) {
    out.append(digits, count);
    out.append(intDigits - count, '0');
  } else {
    out.append(digits, intDigits);
    out += '.';
    out.append(digits + intDigits, count - intDigits);
  }
  return out;
}

}  // namespace

std::string ShortestText(float value) {
  return ShortestPlain(value);
}
std::string ShortestText(double value) {
  return ShortestPlain(value);
}

std::string PlainIntegerText(long value) {
  return std::to_string(value);
}

std::string PrintedIntegerText(long value) {
  // Built by appending only: GCC 12's optimiser warns falsely (-Wrestrict) about
  // a text inserted in front of a temporary string.
  const unsigned long magnitude =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string text(1, value < 0 ? '-' : ' ');
  text += std::to_string(magnitude);
  text += ' ';
  return text;
}

namespace {

// A real item has seven significant digits.
constexpr int kItemDigits = 7;

// The seven significant digits of a float's exact binary value, rounded to
// nearest with exact ties to even, and its decimal exponent, in integer
// arithmetic: magnitude = m * 2^e, and the digits are the whole number nearest
// m * 2^e / 10^(k - 6) for the decimal exponent k. Both sides of that quotient
// fit in 128 bits from 1E-25 up; false below (the caller then takes the
// general way). A magnitude above zero and finite.
bool ItemDigitsExact(float magnitude, char (&mantissa)[kItemDigits], int& exponent) {
  __extension__ using Wide = unsigned __int128;
  constexpr int kFractionBits = 23, kExponentBias = 127, kSmallestExponent = -25;
  constexpr uint64_t kSmallest = 1000000, kTooLarge = 10000000;  // 10^6 and 10^7
  constexpr int kPowers = 39;
  static constexpr auto kPowersOfTen = [] {
    std::array<Wide, kPowers> powers{};
    powers[0] = 1;
    for (int i = 1; i < kPowers; ++i)
      powers[static_cast<size_t>(i)] = powers[static_cast<size_t>(i) - 1] * 10;
    return powers;
  }();

  uint32_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biasedExponent = static_cast<int>(bits >> kFractionBits);
  constexpr uint32_t kFractionMask = (uint32_t{1} << kFractionBits) - 1;
  const uint32_t m = biasedExponent == 0 ? bits & kFractionMask  // subnormal
                                         : (bits & kFractionMask) | (kFractionMask + 1);
  const int e = std::max(biasedExponent, 1) - kExponentBias - kFractionBits;
  // floor(log2) of the magnitude, and from it k or k - 1 (log10 2 = 78913 / 2^18
  // to well past the exponents of a float).
  const int log2 = e + std::bit_width(m) - 1;
  constexpr int kLog10Of2Scaled = 78913, kLog10Shift = 18;
  int k = (log2 * kLog10Of2Scaled) >> kLog10Shift;
  for (;;) {
    if (k < kSmallestExponent) return false;
    const int scale = k - (kItemDigits - 1);
    Wide whole = 0, remainder = 0, half = 0;
    if (e < 0 && scale <= 0) {
      // m * 10^-scale / 2^-e: a shift.
      const Wide scaled = static_cast<Wide>(m) * kPowersOfTen[static_cast<size_t>(-scale)];
      const int shift = -e;
      whole = scaled >> shift;
      remainder = scaled - (whole << shift);
      half = static_cast<Wide>(1) << (shift - 1);
    } else {
      Wide numerator = m, denominator = 1;
      if (e >= 0) {
        numerator <<= e;
      } else {
        denominator <<= -e;
      }
      if (scale >= 0) {
        denominator *= kPowersOfTen[static_cast<size_t>(scale)];
      } else {
        numerator *= kPowersOfTen[static_cast<size_t>(-scale)];
      }
      whole = numerator / denominator;
      remainder = numerator - whole * denominator;
      // remainder against half the denominator, without halving it.
      remainder *= 2;
      half = denominator;
    }
    if (remainder > half || (remainder == half && (whole & 1) != 0)) ++whole;
    if (whole >= kTooLarge) {
      ++k;  // the estimate was low, or rounding carried into an eighth digit
      continue;
    }
    if (whole < kSmallest) {
      --k;
      continue;
    }
    auto digits = static_cast<uint32_t>(whole);
    for (int i = kItemDigits - 1; i >= 0; --i, digits /= 10)
      mantissa[i] = static_cast<char>('0' + digits % 10);
    exponent = k;
    return true;
  }
}

}  // namespace

std::string RealItemText(float value) {
  std::string text;
  AppendRealItemText(text, value);
  return text;
}

void AppendRealItemText(std::string& out, float value) {
  if (value == 0.0f) {
    out += '0';
    return;
  }
  // Seven significant digits from the exact binary value, exact ties to even
  // (as printf's "%.6e" in the C locale, several times faster: design files
  // write tens of thousands of reals). The digits are rearranged in a buffer
  // on the stack and appended once.
  if (!std::isfinite(value)) {
    // Never stored by a run (storage into a single raises an overflow); kept
    // as the writer has always spelt it, the first and last letters of "inf"
    // or "nan" around a point.
    if (std::signbit(value)) out += '-';
    out += std::isinf(value) ? "i.f" : "n.n";
    return;
  }
  const bool negative = std::signbit(value);
  char mantissa[kItemDigits];
  int exponent = 0;
  if (!ItemDigitsExact(std::fabs(value), mantissa, exponent)) {
    char scientific[32];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific,
                      static_cast<double>(std::fabs(value)), std::chars_format::scientific, 6)
            .ptr;
    // "d.dddddde[+-]XX": the seven digits without the point, then the exponent.
    mantissa[0] = scientific[0];
    std::memcpy(mantissa + 1, scientific + 2, kItemDigits - 1);
    const char* e = scientific + 8;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
  }
  int digits = kItemDigits;
  while (digits > 1 && mantissa[digits - 1] == '0')
    --digits;

  char text[48];
  char* q = text;
  if (negative) *q++ = '-';
  if (exponent < -4 || exponent >= 7) {
    *q++ = mantissa[0];
    if (digits > 1) {
      *q++ = '.';
      std::memcpy(q, mantissa + 1, static_cast<size_t>(digits - 1));
      q += digits - 1;
    }
    const int magnitude = std::abs(exponent);
    *q++ = 'E';
    *q++ = exponent < 0 ? '-' : '+';
    if (magnitude < 10) *q++ = '0';
    q = std::to_chars(q, text + sizeof text, magnitude).ptr;
  } else if (exponent < 0) {
    *q++ = '.';
    for (int zero = 0; zero < -exponent - 1; ++zero)
      *q++ = '0';
    std::memcpy(q, mantissa, static_cast<size_t>(digits));
    q += digits;
  } else {
    const int intDigits = exponent + 1;
    if (digits <= intDigits) {
      std::memcpy(q, mantissa, static_cast<size_t>(digits));
      q += digits;
      for (int zero = digits; zero < intDigits; ++zero)
        *q++ = '0';
    } else {
      std::memcpy(q, mantissa, static_cast<size_t>(intDigits));
      q += intDigits;
      *q++ = '.';
      std::memcpy(q, mantissa + intDigits, static_cast<size_t>(digits - intDigits));
      q += digits - intDigits;
    }
  }
  out.append(text, static_cast<size_t>(q - text));
}

void AppendIntegerItemText(std::string& out, long value) {
  char text[24];
  out.append(text, static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
}

std::string IntegerItemText(long value) {
  return std::to_string(value);
}

}  // namespace rz
