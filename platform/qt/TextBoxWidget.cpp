#include "platform/qt/TextBoxWidget.h"

#include <QKeyEvent>

#include "form/TextEditing.h"
#include "platform/qt/KeyCodes.h"

namespace rz::qt {

TextBoxWidget::TextBoxWidget(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
  // The form's maximum length limits typing only; the widget has none, so
  // that the program's own longer texts are never cut.
  connect(this, &QLineEdit::textEdited, this, [this] { HandEditToForm(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { HandSelectionToForm(); });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { HandSelectionToForm(); });
}

void TextBoxWidget::SyncText() {
  syncing_ = true;
  const QString text = QString::fromStdString(box_.Text());
  if (this->text() != text) setText(text);
  const int start = std::clamp<int>(box_.SelStart, 0, text.size());
  const int length = std::clamp<int>(box_.SelLength, 0, text.size() - start);
  if (length > 0) {
    if (selectionStart() != start || selectedText().size() != length) setSelection(start, length);
  } else if (cursorPosition() != start || hasSelectedText()) {
    setCursorPosition(start);
  }
  syncing_ = false;
}

bool TextBoxWidget::event(QEvent* event) {
  // The menus' shortcuts (Cut, Copy, Paste ...) act on the box through the
  // form, once; the box must not take them for itself.
  if (event->type() == QEvent::ShortcutOverride && isMenuShortcut &&
      isMenuShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return false;
  }
  return QLineEdit::event(event);
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
  int keyCode = KeyCodeOf(*event);
  if (keyCode != 0 && keyDown) {
    keyDown(keyCode, ShiftMaskOf(*event));
    if (keyCode == 0) return;
  }
  int keyAscii = KeyAsciiOf(*event);
  if (keyAscii != 0 && keyPress) {
    keyPress(keyAscii);
    if (keyAscii == 0) return;
  }
  // Enter is not typed into a one-line box.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  // A typed character that would take the text past the form's limit is refused.
  if (keyAscii >= 32 && box_.MaxLength > 0 &&
      CharacterCount(box_.Text()) - CharacterCount(SelectedText(box_)) >= box_.MaxLength) {
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBoxWidget::HandEditToForm() {
  if (syncing_ || !run) return;
  const std::string text = this->text().toStdString();
  const int cursor = cursorPosition();
  run([this, text, cursor] {
    box_.SetText(text);
    box_.SelStart = cursor;
    box_.SelLength = 0;
  });
}

void TextBoxWidget::HandSelectionToForm() {
  // Plain data: the form reads the selection when it cuts, copies or pastes.
  if (syncing_) return;
  if (hasSelectedText()) {
    box_.SelStart = selectionStart();
    box_.SelLength = static_cast<int>(selectedText().size());
  } else {
    box_.SelStart = cursorPosition();
    box_.SelLength = 0;
  }
}

}  // namespace rz::qt
