/*
 * Builds the file's text in UTF-8 in text_. Every item method first calls Separate, which puts a
 * comma before each item on a line except the first. EndLine resets that and, when a sink is set,
 * hands over pieces once enough bytes are held. Bytes converts whatever is still held to
 * Windows-1252.
 */
#include "filesyntax/ItemWriter.h"

#include "engine/Numbers.h"
#include "filesyntax/Cp1252.h"

namespace rz {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTypographicQuote = "\u201D";
}  // namespace

std::string QuotableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Replacing byte by byte is sound because the quote byte never occurs inside a multi-byte
    // UTF-8 sequence.
    if (c == '"') {
      out += kTypographicQuote;
    } else {
      out += c;
    }
  }
  return out;
}

void ItemWriter::Separate() {
  if (lineHasItem_) text_ += ',';
  lineHasItem_ = true;
}

void ItemWriter::Text(std::string_view text) {
  Separate();
  text_ += '"';
  // A text without quotes is appended directly, with no intermediate copy.
  if (text.find('"') == std::string_view::npos) {
    text_ += text;
  } else {
    text_ += QuotableText(text);
  }
  text_ += '"';
}

void ItemWriter::BareText(std::string_view text) {
  Separate();
  text_ += text;
}

void ItemWriter::Integer(long value) {
  Separate();
  AppendIntegerItemText(text_, value);
}

void ItemWriter::Real(float value) {
  Separate();
  AppendRealItemText(text_, value);
}

void ItemWriter::Dynamic(const DynamicValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    // A double is narrowed through ToSingle, so it is written with a real's precision.
    Real(ToSingle(*number));
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    Text(*text);
  } else {
    Placeholder();
  }
}

void ItemWriter::EndLine() {
  text_ += kLineEnd;
  lineHasItem_ = false;
  // Pieces are handed over only here, so each piece ends with CR LF.
  if (sink_ && text_.size() >= pieceBytes_) Flush();
}

void ItemWriter::StreamTo(std::function<void(std::string& piece)> sink, size_t pieceBytes) {
  sink_ = std::move(sink);
  pieceBytes_ = pieceBytes;
  // Room for a piece and the line that ends it.
  constexpr size_t kLineRoom = 4096;
  text_.reserve(pieceBytes + kLineRoom);
}

void ItemWriter::Flush() {
  // Without a sink the text stays here for Bytes or TakeUtf8.
  if (!sink_ || text_.empty()) return;
  sink_(text_);
  text_.clear();
}

std::string ItemWriter::Bytes() const {
  return Utf8ToCp1252(text_);
}

}  // namespace rz
