// Editing the texts of text boxes and grid cells by characters. Texts are UTF-8;
// positions, selections and maximum lengths count characters, not bytes.
#pragma once

#include <string>
#include <string_view>

#include "form/Controls.h"

namespace rz {

// The number of characters of a UTF-8 text.
int CharacterCount(std::string_view text);

// The text without its last character (the empty text stays empty).
std::string WithoutLastCharacter(std::string_view text);

// The selected text of a box, its selection kept within the text.
std::string SelectedText(const TextBox& box);

// Selects the whole text of a box.
void SelectAll(TextBox& box);

// Replaces the selected text of a box with the given text, as typing or a paste
// does: only the first line of the text is taken (the box holds one line), and
// no more of it than the box's maximum length leaves room for. The cursor ends
// after the inserted text.
void ReplaceSelection(TextBox& box, std::string_view text);

}  // namespace rz
