// Number conventions shared by every part of the program: reading numbers from
// texts, rounding, format patterns, the texts of numbers in captions and files,
// and storage into single reals and 16-bit integers with the arithmetic failures
// that storage and arithmetic can raise.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rz {

// A failure of arithmetic or conversion. Procedures with a failure path of their
// own catch it; anything else ends the current command with a run-time error.
class ArithmeticFailure : public std::runtime_error {
 public:
  enum class Kind { Overflow, DivisionByZero, InvalidArgument, TypeMismatch };
  explicit ArithmeticFailure(Kind kind);
  Kind kind() const { return kind_; }
  // Short description for the run-time error message ("overflow", ...).
  static const char* Describe(Kind kind);

 private:
  Kind kind_;
};

// --- Reading numbers from texts ---------------------------------------------

// The leading-number rule: leading blanks (space, tab) skipped, then the longest
// prefix of the form [sign] digits [. digits] [E|e [sign] digits]; 0 when the
// text has none. A number beyond the double range raises an overflow.
double LeadingNumber(std::string_view text);

// True when the text starts (after blanks) with a number by the rule above.
bool HasLeadingNumber(std::string_view text);

// The value of a text that converts as a whole to a number: optional blanks, one
// number in the leading-number syntax, optional blanks. Nothing otherwise.
std::optional<double> WholeNumber(std::string_view text);

// --- Rounding -----------------------------------------------------------------

// Nearest whole number, exact halves to the even neighbour (250.5 -> 250).
double RoundHalfEven(double x);

// "Rounded to n decimals": floor(x * 10^n + 0.5) / 10^n in double precision.
double RoundDecimals(double x, int decimals);

// --- Storage ------------------------------------------------------------------

// Stores a double into a single real; a value beyond the single range (or not a
// number) raises an overflow.
inline float ToSingle(double x);

// Stores a real into a 16-bit integer, rounding half to even; out of range
// raises an overflow.
int16_t ToInt16(double x);

// --- Arithmetic with failure ---------------------------------------------------

// a / b; b = 0 raises a division by zero (0 / 0 an overflow); a result beyond the
// double range raises an overflow.
inline double Divide(double a, double b);

// std::pow with the failures of the program's power operator: a negative base
// with a fractional exponent is an invalid argument, 0 to a negative power a
// division by zero, an infinite result an overflow.
double Power(double base, double exponent);

// Square root; a negative argument is an invalid argument.
inline double SquareRoot(double x);

// Raises an overflow when x is not finite (the result of a double computation
// that left the double range).
inline double Finite(double x);

// --- Texts of numbers ------------------------------------------------------------

// Formats a value through a pattern such as "####0", "#.##0", "##.00 ft.":
// '#' shows a significant digit only, '0' always shows a digit, '.' places the
// point (always shown when the pattern has one), any other character is copied.
// The value is rounded to the pattern's decimals with exact binary halves away
// from zero; a minus sign shows only when the rounded value is not zero.
std::string FormatPattern(double value, std::string_view pattern);

// The shortest plain decimal text that reads back as the same single (or
// double): 7.5, 10, 0.25, -3.1. Never exponent form.
std::string ShortestText(float value);
std::string ShortestText(double value);

// A whole number as digits with a leading "-" when negative ("12", "-3").
std::string PlainIntegerText(long value);

// A whole number with a blank in the sign position and a blank after it, as the
// defaults file writes its last line (" 5 ", "-5 ").
std::string PrintedIntegerText(long value);

// A real item of the design file: at most 7 significant digits taken from the
// exact binary value with ties to even, no zero before the point (.5, -.25), no
// point or trailing zeros for whole values (12), exponent form when the decimal
// exponent is below -4 or at least 7 (5E-05, 1.234568E+07); -0 is written 0.
std::string RealItemText(float value);

// The same, added to the end of a text (a file's text without a temporary).
void AppendRealItemText(std::string& out, float value);

// An integer item of the design file ("-12", "300").
std::string IntegerItemText(long value);
void AppendIntegerItemText(std::string& out, long value);

// --- Inline definitions ---------------------------------------------------------
// The solver stores, divides and takes roots at every point of every pass; these
// are inline so that the checks cost a comparison, not a call.

// Raises the failure; kept out of line, off the common path.
[[noreturn]] void RaiseArithmeticFailure(ArithmeticFailure::Kind kind);
// The failure of a division by zero: 0 / 0 (or NaN / 0) overflows.
[[noreturn]] void RaiseDivisionByZero(double numerator);

inline double Finite(double x) {
  if (!std::isfinite(x)) RaiseArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return x;
}

inline float ToSingle(double x) {
  if (!std::isfinite(x)) RaiseArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  float f = static_cast<float>(x);
  if (std::isinf(f)) RaiseArithmeticFailure(ArithmeticFailure::Kind::Overflow);
  return f;
}

inline double Divide(double a, double b) {
  if (b == 0.0) RaiseDivisionByZero(a);
  return Finite(a / b);
}

inline double SquareRoot(double x) {
  if (x < 0.0 || std::isnan(x)) RaiseArithmeticFailure(ArithmeticFailure::Kind::InvalidArgument);
  return std::sqrt(x);
}

}  // namespace rz
