// Writes the comma-separated items of a design or defaults file, line by line.
// The text is built in UTF-8; Bytes() gives the file's Windows-1252 bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/DesignState.h"

namespace rz {

class ItemWriter {
 public:
  // A text between double quotes (see QuotableText).
  void Text(std::string_view text);
  // A text as it stands, without quotes (the defaults file's boxes).
  void BareText(std::string_view text);
  void Integer(long value);
  void Real(float value);
  // By content: a number as a real item, a text as a text item, nothing at all
  // when it holds no value.
  void Dynamic(const DynamicValue& value);
  // An item with nothing in it.
  void Placeholder() { Separate(); }
  // Ends the line with CR LF.
  void EndLine();
  // Makes room for a text of this many bytes, so that a large file's text
  // grows without being copied again and again.
  void Reserve(size_t bytes) { text_.reserve(bytes); }

  // Hands the text over in pieces as it is written: whenever a line ends with
  // at least `pieceBytes` bytes held, the sink gets them (and may change them,
  // as the conversion to the file's bytes does) and the writer starts afresh
  // in the same buffer. Pieces always end at a line end. Flush() hands over
  // what is left.
  void StreamTo(std::function<void(std::string& piece)> sink, size_t pieceBytes);
  void Flush();

  const std::string& Utf8() const { return text_; }
  // The text written, handed over (the writer is left empty).
  std::string TakeUtf8() { return std::move(text_); }
  std::string Bytes() const;

 private:
  void Separate();

  std::string text_;
  bool lineHasItem_ = false;
  std::function<void(std::string&)> sink_;
  size_t pieceBytes_ = 0;
};

// A text item cannot hold a double quote: it would end the text when read back.
// Each one is written as the closing typographic quote, which reads back as
// itself and keeps a trailing inch mark legible ("12”").
std::string QuotableText(std::string_view text);

}  // namespace rz
