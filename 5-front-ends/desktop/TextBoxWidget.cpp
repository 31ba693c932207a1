#include "desktop/TextBoxWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

#include "desktop/KeyCodes.h"
#include "form/TextEditing.h"

namespace rz::qt {

namespace {

// The form's maximum length as a limit on the user's edits alone: an edit
// that would take the text past it, and make it longer than it is, is
// refused (a typed character, a middle-click paste, a drop). A longer text
// the program set stays whole, and the user may still shorten it. The
// program's own texts are set without validation.
class TypingLimit : public QValidator {
 public:
  TypingLimit(const TextBox& box, QObject* parent) : QValidator(parent), box_(box) {}

  State validate(QString& input, int&) const override {
    const int limit = box_.MaxLength;
    if (limit <= 0) return Acceptable;
    const int length = CharacterCount(input.toStdString());
    return length > limit && length > CharacterCount(box_.Text()) ? Invalid : Acceptable;
  }

 private:
  const TextBox& box_;
};

// The line edit's own keys for the clipboard (Shift+Delete, Ctrl+Insert,
// Shift+Insert ...), which must act as the Edit commands do.
std::optional<EditCommand> ClipboardKey(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Cut)) return EditCommand::Cut;
  if (event.matches(QKeySequence::Copy)) return EditCommand::Copy;
  if (event.matches(QKeySequence::Paste)) return EditCommand::Paste;
  return std::nullopt;
}

}  // namespace

TextBoxWidget::TextBoxWidget(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
  // The form's maximum length limits typing only; the widget has no maximum
  // length of its own, so that the program's own longer texts are never cut.
  setValidator(new TypingLimit(box_, this));
  // Only the user's edits reach the form: the program's writes come from it.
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

void TextBoxWidget::AllowEditing(bool allowed) {
  const bool readOnly = !allowed || box_.Locked;
  if (isReadOnly() != readOnly) setReadOnly(readOnly);
  // Nothing may be dropped into a box that cannot be typed into.
  setAcceptDrops(!readOnly);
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
  if (const std::optional<EditCommand> command = ClipboardKey(*event)) {
    if (editCommand) editCommand(*command);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBoxWidget::contextMenuEvent(QContextMenuEvent* event) {
  // The line edit's own menu, with its clipboard items going through the
  // Edit commands.
  QMenu menu(this);
  const bool editable = !isReadOnly();
  const bool selected = hasSelectedText();
  // Undo and Redo go through the program's history, as Ctrl+Z and Ctrl+Y do.
  for (const bool redo : {false, true}) {
    QAction* action = menu.addAction(redo ? tr("&Redo") : tr("&Undo"), this, [this, redo] {
      if (historyCommand) historyCommand(redo);
    });
    action->setEnabled(editable && historyAvailable && historyAvailable(redo));
  }
  menu.addSeparator();
  auto command = [this](EditCommand which) {
    return [this, which] {
      if (editCommand) editCommand(which);
    };
  };
  menu.addAction(tr("Cu&t"), this, command(EditCommand::Cut))->setEnabled(editable && selected);
  menu.addAction(tr("&Copy"), this, command(EditCommand::Copy))->setEnabled(selected);
  menu.addAction(tr("&Paste"), this, command(EditCommand::Paste))
      ->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
  menu.addAction(tr("Delete"), this, &QLineEdit::del)->setEnabled(editable && selected);
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
  menu.exec(event->globalPos());
}

void TextBoxWidget::HandEditToForm() {
  if (syncing_ || !run) return;
  const std::string text = this->text().toStdString();
  const int cursor = cursorPosition();
  run([this, text, cursor] {
    // The cursor first: the change handler may put it elsewhere (a refused
    // figure puts the last accepted one back).
    box_.SelStart = cursor;
    box_.SelLength = 0;
    box_.SetText(text);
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
