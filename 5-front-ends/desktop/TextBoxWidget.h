// A one-line text box of the window. Its keys go to the form's handlers first
// (key down, then key press); what they leave is edited by the line edit as
// users expect (cursor keys, selection, Home/End, Backspace/Delete, undo),
// never past the form's maximum length, and the edited text and the
// selection are handed to the form. Cutting, copying and pasting, by keys or
// by the box's context menu, go through the window's Edit commands.
#pragma once

#include <QLineEdit>
#include <functional>

#include "form/Controls.h"

namespace rz::qt {

enum class EditCommand { Cut, Copy, Paste };

class TextBoxWidget : public QLineEdit {
  Q_OBJECT
 public:
  TextBoxWidget(TextBox& box, QWidget* parent);

  TextBox& box() const { return box_; }

  // Brings the widget in line with the box's text and selection.
  void SyncText();
  // Whether the user may edit the text: not while a run is in progress, and
  // never in a locked box.
  void AllowEditing(bool allowed);

  // The form's key handlers; each may set its code to 0 to consume the key.
  std::function<void(int& keyCode, int shift)> keyDown;
  std::function<void(int& keyAscii)> keyPress;
  // Runs a change of the form's data as a handled event.
  std::function<void(const std::function<void()>&)> run;
  // Key sequences that belong to the window's menus, not to the box.
  std::function<bool(const QKeyEvent&)> isMenuShortcut;
  // Runs one of the window's Edit commands (on the box, which has the focus).
  std::function<void(EditCommand)> editCommand;
  // The menu's Undo and Redo are the program's (false: Undo, true: Redo),
  // with whether each can act now.
  std::function<void(bool redo)> historyCommand;
  std::function<bool(bool redo)> historyAvailable;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void HandEditToForm();
  void HandSelectionToForm();

  TextBox& box_;
  bool syncing_ = false;
};

}  // namespace rz::qt
