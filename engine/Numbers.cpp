#include "engine/Numbers.h"

#include <locale.h>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
// process locale (a desktop locale may use a decimal comma).
double ParseNumber(std::string_view number) {
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string copy(number);
  double value = strtod_l(copy.c_str(), nullptr, cLocale);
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

float ToSingle(double x) {
  if (!std::isfinite(x)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  float f = static_cast<float>(x);
  if (std::isinf(f)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return f;
}

int16_t ToInt16(double x) {
  if (std::isnan(x)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return static_cast<int16_t>(r);
}

double Divide(double a, double b) {
  if (b == 0.0) {
    throw ArithmeticFailure(a == 0.0 || std::isnan(a) ? ArithmeticFailure::Kind::Overflow
                                                      : ArithmeticFailure::Kind::DivisionByZero);
  }
  return Finite(a / b);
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

double SquareRoot(double x) {
  if (x < 0.0 || std::isnan(x)) throw ArithmeticFailure(ArithmeticFailure::Kind::InvalidArgument);
  return std::sqrt(x);
}

double Finite(double x) {
  if (!std::isfinite(x)) throw ArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return x;
}

namespace {

// The digits of |value| rounded to `decimals` places, halves of the exact binary
// value away from zero, as one string of digits without a point (so 2.675f with 2
// decimals gives "267"). Scaling by a power of ten up to 10^4 is exact in long
// double (53 + 10 significant bits), so the tie test sees the exact value.
std::string RoundedDigits(double magnitude, int decimals) {
  static constexpr double kAllWhole = 4503599627370496.0;  // 2^52: no fraction bits left
  if (magnitude >= kAllWhole) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    return std::string(buffer) + std::string(static_cast<size_t>(decimals), '0');
  }
  long double scaled = static_cast<long double>(magnitude);
  for (int i = 0; i < decimals; ++i)
    scaled *= 10.0L;
  long double whole = floorl(scaled);
  if (scaled - whole >= 0.5L) whole += 1.0L;
  // Whole numbers below 10^18 are exact in a 64-bit integer; integer digits
  // are much quicker than printf, which a full results table calls 50000 times.
  static constexpr long double kExactInteger = 1e18L;
  char buffer[64];
  if (whole < kExactInteger) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(whole));
    return std::string(buffer, result.ptr);
  }
  std::snprintf(buffer, sizeof buffer, "%.0Lf", whole);
  return buffer;
}

struct PatternParts {
  std::string prefix, suffix;
  int intZeros = 0;  // '0' placeholders before the point: digits always shown
  bool hasPoint = false;
  int decimals = 0;        // placeholders after the point
  int forcedDecimals = 0;  // up to the last '0' after the point
};

PatternParts ParsePattern(std::string_view pattern) {
  PatternParts parts;
  size_t first = pattern.find_first_of("#0.");
  if (first == std::string_view::npos) {
    parts.prefix = std::string(pattern);
    return parts;
  }
  // The placeholders run on from the first one; the first other character
  // starts the literal suffix (" ft." in "##.00 ft.").
  size_t last = first;
  while (last + 1 < pattern.size() &&
         std::string_view("#0.").find(pattern[last + 1]) != std::string_view::npos) {
    ++last;
  }
  parts.prefix = std::string(pattern.substr(0, first));
  parts.suffix = std::string(pattern.substr(last + 1));
  bool afterPoint = false;
  for (size_t i = first; i <= last; ++i) {
    char c = pattern[i];
    if (c == '.') {
      if (!afterPoint) parts.hasPoint = true;
      afterPoint = true;
    } else if (c == '#' || c == '0') {
      if (afterPoint) {
        ++parts.decimals;
        if (c == '0') parts.forcedDecimals = parts.decimals;
      } else if (c == '0') {
        ++parts.intZeros;
      }
    }
  }
  return parts;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) {
  PatternParts parts = ParsePattern(pattern);
  if (std::isnan(value)) value = 0.0;
  std::string digits = RoundedDigits(std::fabs(value), parts.decimals);
  if (digits.size() < static_cast<size_t>(parts.decimals) + 1) {
    digits.insert(0, static_cast<size_t>(parts.decimals) + 1 - digits.size(), '0');
  }
  std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(parts.decimals));
  std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(parts.decimals));
  bool nonZero = digits.find_first_not_of('0') != std::string::npos;

  size_t firstSignificant = intPart.find_first_not_of('0');
  intPart = firstSignificant == std::string::npos ? "" : intPart.substr(firstSignificant);
  if (intPart.size() < static_cast<size_t>(parts.intZeros)) {
    intPart.insert(0, static_cast<size_t>(parts.intZeros) - intPart.size(), '0');
  }
  while (fracPart.size() > static_cast<size_t>(parts.forcedDecimals) && fracPart.back() == '0') {
    fracPart.pop_back();
  }

  std::string out = parts.prefix;
  if (value < 0 && nonZero) out += '-';
  out += intPart;
  if (parts.hasPoint) out += '.' + fracPart;
  out += parts.suffix;
  return out;
}

namespace {

// The shortest round-trip digits, written out as a plain decimal.
template <class Real>
std::string ShortestPlain(Real value) {
  if (value == 0) return "0";
  char buffer[128];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string out = negative ? "-" : "";
  if (exponent < 0) {
    return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  size_t intDigits = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
  return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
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

std::string RealItemText(float value) {
  if (value == 0.0f) return "0";
  char buffer[64];
  // Seven significant digits from the exact binary value, exact ties to even
  // (as printf's "%.6e" in the C locale, several times faster: design files
  // write tens of thousands of reals).
  auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                               std::chars_format::scientific, 6);
  std::string text(buffer, written.ptr);
  bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);  // 7 digits, no point
  int exponent = std::atoi(text.c_str() + e + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0')
    mantissa.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= 7) {
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
      out += '.';
      out.append(mantissa, 1);
    }
    char expText[16];
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + expText;
  }
  if (exponent < 0) {
    return out + "." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
  }
  size_t intDigits = static_cast<size_t>(exponent) + 1;
  if (mantissa.size() <= intDigits) {
    return out + mantissa + std::string(intDigits - mantissa.size(), '0');
  }
  return out + mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
}

std::string IntegerItemText(long value) {
  return std::to_string(value);
}

}  // namespace rz
