// The window's controls as plain values. Every property that a procedure writes
// is a Prop, which counts the changes of its control so that a front end can
// bring only the changed widgets in line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace rz {

// A colour as 0xRRGGBB, or kDefaultColor for "whatever the control's default is".
using Color = uint32_t;
inline constexpr Color kDefaultColor = 0xFFFFFFFFu;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kGreen = 0x00C000;        // red 0, green 192, blue 0
inline constexpr Color kYellow = 0xFFFF00;       // red 255, green 255, blue 0
inline constexpr Color kLightYellow = 0xFFFFC0;  // red 255, green 255, blue 192
inline constexpr Color kTeal = 0x008080;
inline constexpr Color kBlue = 0x0000FF;
inline constexpr Color kDarkBlue = 0x0000C0;
inline constexpr Color kBrown = 0x804000;
inline constexpr Color kLightCyan = 0x80FFFF;
// The system colours the window asks for by role; a front end maps them.
inline constexpr Color kSystemWindowBackground = 0xFF000005u;
inline constexpr Color kSystemCaptionText = 0xFF000009u;
inline constexpr Color kSystemHighlightText = 0xFF00000Eu;

// Place and size in twips inside the window's client area.
struct Place {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Place&) const = default;
};

// A property that counts changes of the control it belongs to.
template <class T>
class Prop {
 public:
  Prop(unsigned* counter, T initial = T{}) : value_(std::move(initial)), counter_(counter) {}
  Prop(const Prop&) = delete;
  Prop& operator=(const Prop& other) { return *this = other.value_; }
  Prop& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      ++*counter_;
    }
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

  friend bool operator==(const Prop& a, const T& b) { return a.value_ == b; }

 private:
  T value_;
  unsigned* counter_;
};

inline bool operator==(const Prop<std::string>& a, const char* b) {
  return a.get() == b;
}

// What every control has: a change counter, visibility, enabled state, place
// and tooltip.
class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  unsigned Changes() const { return changes_; }

 protected:
  unsigned changes_ = 0;

 public:
  Prop<bool> Visible{&changes_, true};
  Prop<bool> Enabled{&changes_, true};
  Prop<Place> Placement{&changes_};
  Prop<std::string> ToolTipText{&changes_};
};

class Label : public Control {
 public:
  Prop<std::string> Caption{&changes_};
  Prop<Color> BackColor{&changes_, kDefaultColor};
  Prop<Color> ForeColor{&changes_, kDefaultColor};
};

class CommandButton : public Control {
 public:
  Prop<std::string> Caption{&changes_};
};

class Frame : public Control {
 public:
  Prop<std::string> Caption{&changes_};
  Prop<Color> BackColor{&changes_, kDefaultColor};
};

class MenuItem : public Control {
 public:
  Prop<std::string> Caption{&changes_};
  Prop<bool> Checked{&changes_, false};
};

// A one-line text box. Setting its text through SetText runs its change handler
// when the text actually changes, as a real control does.
class TextBox : public Control {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    ++changes_;
    if (Change) Change();
  }
  // The handler run after every change of the text.
  std::function<void()> Change;
  // The handlers run when the box gets and loses the keyboard focus.
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  // Maximum length in characters for typing (0: none); texts set by the
  // program keep their full length.
  Prop<int> MaxLength{&changes_, 0};
  // A locked box takes no typing, cutting or pasting: only the program
  // changes its text (its keys still reach its handlers).
  Prop<bool> Locked{&changes_, false};
  Prop<int> SelStart{&changes_, 0};
  Prop<int> SelLength{&changes_, 0};

 private:
  std::string text_;
};

}  // namespace rz
