/*
 * Translates Qt key events into the character code, virtual key code and modifier mask that the
 * form's handlers test. Letters, digits and F1 to F12 map by arithmetic, other keys through a
 * table, and any key left over gives 0.
 */
#include "desktop/KeyCodes.h"

#include <QKeyEvent>

#include "form/Keys.h"

namespace rz::qt {

namespace {

struct KeyPair {
  int qt;
  int code;
};

// Keys whose virtual key codes differ from Qt's own numbers.
constexpr KeyPair kVirtualKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, 39},    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, kKeyDelete},
    {Qt::Key_Plus, 107},    {Qt::Key_Minus, 109},
};
constexpr int kFirstFunctionKeyCode = 112;  // F1

}  // namespace

int KeyAsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Backspace:
      return kKeyBackspace;
    default:
      break;
  }
  // Any other key gives a code only when it types exactly one character, so a key that types
  // nothing or several characters gives 0.
  const QString text = event.text();
  if (text.size() != 1) return 0;
  const char16_t c = text.at(0).unicode();
  // Characters beyond Latin-1 have no single character code.
  return c < 256 ? c : 0;
}

int KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers these keys as their ASCII capitals and digits, which the virtual codes share.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // F3, for instance, gives 112 + 2 = 114.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kFirstFunctionKeyCode + (key - Qt::Key_F1);
  // Tab and Backtab both give 9, so Shift+Tab reads as Tab with the Shift bit.
  for (const KeyPair& pair : kVirtualKeys) {
    if (pair.qt == key) return pair.code;
  }
  return 0;
}

int ShiftMaskOf(const QKeyEvent& event) {
  return ShiftMaskOf(event.modifiers());
}

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  // Each modifier adds its own bit, so Shift+Ctrl sets both; modifiers other than these three are
  // dropped.
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= kShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= kCtrlMask;
  if (modifiers & Qt::AltModifier) mask |= kAltMask;
  return mask;
}

}  // namespace rz::qt
