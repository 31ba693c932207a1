// Qt's key events in the terms the window's handlers test: the character code
// of a key press, the virtual key code of a key down or up, and the modifier
// mask (1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <QtCore/qnamespace.h>

class QKeyEvent;

namespace rz::qt {

// The character code a key press delivers (Enter 13, Backspace 8, a printable
// character its code); 0 when the key types no character.
int KeyAsciiOf(const QKeyEvent& event);

// The virtual key code of the key (letters and digits as their capitals and
// digits, arrows 37 to 40, Delete 46 ...); 0 for a key the handlers never test.
int KeyCodeOf(const QKeyEvent& event);

// The modifier mask of the event, or of a set of modifiers.
int ShiftMaskOf(const QKeyEvent& event);
int ShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace rz::qt
