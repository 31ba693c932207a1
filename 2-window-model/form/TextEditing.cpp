/*
 * Characters are counted by skipping UTF-8 continuation bytes (10xxxxxx), so each ASCII or lead
 * byte starts one character. ByteOffset turns a character position into a byte offset.
 * SelectionBytes uses it to turn a box's character-based SelStart and SelLength into a byte range
 * before the text is sliced.
 */
#include "form/TextEditing.h"

#include <algorithm>

namespace rz {

namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset of the character at the given position (the text's length
// when the position lies at or beyond its end).
size_t ByteOffset(std::string_view text, int position) {
  size_t offset = 0;
  // Each step passes one lead byte and its continuation bytes. In "aéb" (61 C3 A9 62), position 2
  // gives offset 3.
  for (int i = 0; i < position && offset < text.size(); ++i) {
    ++offset;
    while (offset < text.size() && IsContinuationByte(text[offset]))
      ++offset;
  }
  return offset;
}

struct ByteRange {
  size_t begin, end;
};

// The selection of a box as bytes of its text, kept within the text.
ByteRange SelectionBytes(const TextBox& box) {
  const std::string& text = box.Text();
  // A negative start or length counts as 0. The end is measured within the text after begin, so a
  // selection running past the end stops at the text's end.
  const int start = std::max(box.SelStart.get(), 0);
  const int length = std::max(box.SelLength.get(), 0);
  const size_t begin = ByteOffset(text, start);
  const size_t end = begin + ByteOffset(std::string_view(text).substr(begin), length);
  return {begin, end};
}

}  // namespace

int CharacterCount(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string WithoutLastCharacter(std::string_view text) {
  size_t end = text.size();
  if (end == 0) return {};
  --end;
  // Steps back over continuation bytes to the last character's lead byte.
  while (end > 0 && IsContinuationByte(text[end]))
    --end;
  return std::string(text.substr(0, end));
}

std::string SelectedText(const TextBox& box) {
  const ByteRange range = SelectionBytes(box);
  return box.Text().substr(range.begin, range.end - range.begin);
}

void SelectAll(TextBox& box) {
  box.SelStart = 0;
  box.SelLength = CharacterCount(box.Text());
}

void ReplaceSelection(TextBox& box, std::string_view text) {
  // The text is cut at the first CR or LF. When neither is found, npos is clamped to the whole
  // text.
  std::string_view line = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
  const ByteRange range = SelectionBytes(box);
  const std::string& old = box.Text();
  if (box.MaxLength.get() > 0) {
    const int kept = CharacterCount(old) - CharacterCount(std::string_view(old).substr(
                                               range.begin, range.end - range.begin));
    // Room is MaxLength less the characters kept outside the selection. With MaxLength 10 and a
    // text of 8 characters with 3 selected, 5 are kept, so at most 5 pasted characters go in. Room
    // is 0 when the kept characters already reach the limit.
    const int room = std::max(box.MaxLength.get() - kept, 0);
    line = line.substr(0, ByteOffset(line, room));
  }
  // The cursor is counted in characters: those before the selection plus those inserted.
  const int cursor =
      CharacterCount(std::string_view(old).substr(0, range.begin)) + CharacterCount(line);
  std::string changed = old.substr(0, range.begin);
  changed += line;
  changed += old.substr(range.end);
  box.SetText(changed);
  box.SelStart = cursor;
  box.SelLength = 0;
}

}  // namespace rz
