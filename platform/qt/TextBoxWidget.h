// A one-line text box of the window. Its keys go to the form's handlers first
// (key down, then key press); what they leave is typed into the box, never
// beyond the form's maximum length; the edited text and the selection are
// handed to the form.
#pragma once

#include <QLineEdit>
#include <functional>

#include "form/Controls.h"

namespace rz::qt {

class TextBoxWidget : public QLineEdit {
  Q_OBJECT
 public:
  TextBoxWidget(TextBox& box, QWidget* parent);

  TextBox& box() const { return box_; }

  // Brings the widget in line with the box's text and selection.
  void SyncText();

  // The form's key handlers; each may set its code to 0 to consume the key.
  std::function<void(int& keyCode, int shift)> keyDown;
  std::function<void(int& keyAscii)> keyPress;
  // Runs a change of the form's data as a handled event.
  std::function<void(const std::function<void()>&)> run;
  // Key sequences that belong to the window's menus, not to the box.
  std::function<bool(const QKeyEvent&)> isMenuShortcut;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void HandEditToForm();
  void HandSelectionToForm();

  TextBox& box_;
  bool syncing_ = false;
};

}  // namespace rz::qt
