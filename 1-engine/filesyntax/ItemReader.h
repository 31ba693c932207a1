// Reads the comma-separated items of a design or defaults file, one at a time,
// as texts, numbers or dynamic values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DesignState.h"

namespace rz {

class ItemReader {
 public:
  // The file's contents, already converted to UTF-8.
  explicit ItemReader(std::string text) : text_(std::move(text)) {}

  // A text: the characters between double quotes, or an unquoted item without
  // its trailing blanks.
  std::string ReadText();
  // The leading number of the item; an empty item reads as 0. Another text is a
  // type mismatch (13); a number beyond the double range an overflow (6).
  double ReadNumber();
  // A number stored into a single real (overflow 6).
  float ReadReal();
  // A number rounded half to even into a 16-bit integer (overflow 6).
  int16_t ReadInteger();
  // Nothing for an empty unquoted item, the text of a quoted item, the number of
  // an unquoted item that is wholly a number, else the item's text.
  DynamicValue ReadDynamic();
  // An item whose content is not kept.
  void Skip() { Next(); }

  // Every item has been read (the file may still hold line ends).
  bool AtEnd() const { return pos_ >= text_.size() && !afterComma_; }

 private:
  struct Item {
    std::string_view text;
    bool quoted = false;
  };
  // The next item; the end of the file before it is a read error (62).
  Item Next();

  std::string text_;
  size_t pos_ = 0;
  // The last item ended at a comma: one more (possibly empty) item follows.
  bool afterComma_ = false;
};

}  // namespace rz
