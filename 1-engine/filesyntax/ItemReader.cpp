/*
 * Splits the UTF-8 text into items one call at a time. Next finds the item at pos_ and moves past
 * its separator, and the Read methods convert the item's text, turning number failures into the
 * file's error numbers. afterComma_ is kept between calls, so a comma at the very end still yields
 * one more empty item before the end counts as reached.
 */
#include "filesyntax/ItemReader.h"

#include "engine/Numbers.h"
#include "filesyntax/FileError.h"

namespace rz {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCR = '\r';
constexpr char kLF = '\n';

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Reads a number out of an item, turning arithmetic failures into the file's
// error numbers.
template <class Convert>
auto NumberOf(std::string_view text, Convert convert) {
  try {
    // An empty or all-blank item skips this check and goes straight to LeadingNumber; a text such
    // as abc is a type mismatch.
    if (!WithoutTrailingBlanks(text).empty() && !HasLeadingNumber(text)) {
      throw FileError(kErrTypeMismatch);
    }
    return convert(LeadingNumber(text));
  } catch (const ArithmeticFailure&) {
    throw FileError(kErrOverflow);
  }
}

}  // namespace

ItemReader::Item ItemReader::Next() {
  // The end is an error only when no comma is pending: for 1, the reader gives 1, then an empty
  // item, and only then this error.
  if (pos_ >= text_.size() && !afterComma_) throw FileError(kErrPastEndOfFile);
  afterComma_ = false;
  const size_t size = text_.size();
  while (pos_ < size && IsBlank(text_[pos_]))
    ++pos_;

  Item item;
  size_t end;  // where the item's separator search starts
  if (pos_ < size && text_[pos_] == kQuote) {
    size_t close = text_.find(kQuote, pos_ + 1);
    // An unclosed quote takes the rest of the file as its text.
    if (close == std::string::npos) close = size;
    item.text = std::string_view(text_).substr(pos_ + 1, close - pos_ - 1);
    item.quoted = true;
    // Anything after the closing quote, up to the separator, is dropped: for "ab"x,1 the items are
    // ab and then 1.
    end = close < size ? close + 1 : size;
  } else {
    end = pos_;
  }
  // The item (or what follows a quoted text) runs to the next comma or line end.
  size_t stop = end;
  while (stop < size && text_[stop] != kComma && text_[stop] != kCR && text_[stop] != kLF)
    ++stop;
  if (!item.quoted) item.text = std::string_view(text_).substr(pos_, stop - pos_);

  if (stop < size && text_[stop] == kComma) {
    pos_ = stop + 1;
    afterComma_ = true;
  } else if (stop < size && text_[stop] == kCR) {
    // CR LF counts as one line end, so it does not yield an empty item.
    pos_ = stop + 1 < size && text_[stop + 1] == kLF ? stop + 2 : stop + 1;
  } else {
    pos_ = stop < size ? stop + 1 : size;
  }
  return item;
}

std::string ItemReader::ReadText() {
  Item item = Next();
  return std::string(item.quoted ? item.text : WithoutTrailingBlanks(item.text));
}

double ItemReader::ReadNumber() {
  return NumberOf(Next().text, [](double x) { return x; });
}

float ItemReader::ReadReal() {
  return NumberOf(Next().text, [](double x) { return ToSingle(x); });
}

int16_t ItemReader::ReadInteger() {
  return NumberOf(Next().text, [](double x) { return ToInt16(x); });
}

DynamicValue ItemReader::ReadDynamic() {
  Item item = Next();
  // A quoted "12" stays a text and is never read as a number.
  if (item.quoted) return std::string(item.text);
  if (WithoutTrailingBlanks(item.text).empty()) return std::monostate{};
  try {
    if (auto number = WholeNumber(item.text)) return *number;
  } catch (const ArithmeticFailure&) {
    throw FileError(kErrOverflow);
  }
  return std::string(WithoutTrailingBlanks(item.text));
}

}  // namespace rz
