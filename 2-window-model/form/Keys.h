// The key codes the window's handlers test: character codes for key presses,
// virtual key codes and the modifier mask for key down and key up.
#pragma once

namespace rz {

// Character codes (key press).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kFirstPrintable = 32;

// Virtual key codes (key down, key up).
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyC = 67;
inline constexpr int kKeyV = 86;
inline constexpr int kKeyX = 88;

// Modifier mask.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace rz
