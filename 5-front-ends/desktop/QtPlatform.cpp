/*
 * Implements the platform interface on Qt. Each modal call (message box, open and save dialogs,
 * input box, print dialogs, preview) first checks its test hook and, when one is set, returns the
 * hook's answer without showing anything. Otherwise it opens the Qt dialog on the owner window;
 * the input box, print dialogs and preview first bring the view in line through the callback given
 * to SetOwner. DoEvents counts every call but processes events at most once per yield interval.
 * Settings stores are opened lazily, one per application name, and the help window is created on
 * the first ShowHelp and deleted with the platform.
 */
#include "desktop/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "desktop/HelpWindow.h"
#include "desktop/VectorUnit.h"
#include "desktop/printing/QtPrintDialog.h"
#include "desktop/printing/QtPrintPreview.h"
#include "platform/UserFolders.h"

namespace rz::qt {

namespace {

// Converts for Qt; fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Runs the file dialog of a request; the chosen path, or nothing on cancel.
std::optional<std::string> RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, Q(request.title));
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that exists; saving accepts any name, including a new one.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // The option is inverted: Qt's overwrite question is suppressed unless the request asks for it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  const QStringList filters = NameFilters(request.filter);
  // With no complete description|pattern pair, Qt keeps its default filter.
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.folder.empty()) dialog.setDirectory(Q(request.folder));
  if (!request.proposedName.empty()) dialog.selectFile(Q(request.proposedName));
  // A cancelled dialog, or an accepted one with nothing selected, gives nullopt; otherwise the
  // first selected path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

// Pairs the '|'-separated parts in order; "Text (*.txt)|*.txt|All|*.*" gives "Text (*.txt)" and
// "All (*.*)". A trailing part with no partner is dropped, and an empty filter gives no filters.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = Q(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString pattern = parts[i + 1].trimmed();
    // The descriptions already name their pattern in brackets; Qt reads the
    // patterns from there.
    if (description.endsWith("(" + pattern + ")")) {
      filters << description;
    } else {
      filters << description + " (" + pattern + ")";
    }
  }
  return filters;
}

QtPlatform::QtPlatform(std::string programFolder, std::string userDataFolder)
    : programFolder_(std::move(programFolder)), userDataFolder_(std::move(userDataFolder)) {}

// help_ is a QPointer, so a help window already destroyed elsewhere reads as null here and nothing
// is deleted twice.
QtPlatform::~QtPlatform() {
  delete help_;
}

HelpWindow* QtPlatform::Help() const {
  return help_;
}

void QtPlatform::SetOwner(QWidget* owner, std::function<void()> syncView) {
  owner_ = owner;
  syncView_ = std::move(syncView);
}

void QtPlatform::SyncView() {
  if (syncView_) syncView_();
}

MsgResult QtPlatform::MessageBox(const std::string& text, MsgButtons buttons,
                                 const std::string& title) {
  // The answer starts as Ok, which the Ok-only box keeps.
  Message message{title, text, buttons, MsgResult::Ok};
  // A hooked box is recorded in messages as well, so the list holds every box, answered by hook or
  // by a person.
  if (messageHook) {
    message.answer = messageHook(message);
    messages.push_back(message);
    return message.answer;
  }
  QMessageBox box(owner_);
  box.setWindowTitle(Q(title));
  box.setText(Q(text));
  // Plain text, so characters that look like markup show as typed.
  box.setTextFormat(Qt::PlainText);
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Anything other than Yes, closing the box included, counts as No.
    message.answer = box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
  } else if (buttons == MsgButtons::YesNoCancel) {
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape, like any answer other than Yes or No, becomes Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    const int chosen = box.exec();
    message.answer = chosen == QMessageBox::Yes  ? MsgResult::Yes
                     : chosen == QMessageBox::No ? MsgResult::No
                                                 : MsgResult::Cancel;
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }
  messages.push_back(message);
  return message.answer;
}

void QtPlatform::Beep() {
  QApplication::beep();
}

// The counter and the hook run on every call, throttled or not.
void QtPlatform::DoEvents() {
  ++doEventsCalls_;
  if (doEventsHook) doEventsHook(doEventsCalls_);
  // The first call, when the timer has never started, always yields, and an interval of 0 or less
  // yields on every call; with 50 ms and calls every 10 ms, about one call in five processes
  // events.
  if (yieldIntervalMs > 0 && sinceYield_.isValid() && sinceYield_.elapsed() < yieldIntervalMs)
    return;
  // Bring the widgets in line first, or the Cancel button and the hourglass
  // would never show.
  SyncView();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // The run goes on: the painting just done must not slow its arithmetic.
  ClearVectorUpperHalves();
  // Restarted after processing, so the next real yield is due a full interval after this one ends.
  sinceYield_.start();
}

// Clears the vector unit's upper halves before the engine's work begins, as DoEvents does after
// its painting.
void QtPlatform::EngineWorkStarting() {
  ClearVectorUpperHalves();
}

void QtPlatform::ClipboardClear() {
  QApplication::clipboard()->clear();
}

void QtPlatform::ClipboardSetText(const std::string& text) {
  QApplication::clipboard()->setText(Q(text));
}

std::string QtPlatform::ClipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

std::optional<std::string> QtPlatform::OpenFileDialog(const FileDialogRequest& request) {
  if (openDialogHook) return openDialogHook(request);
  return RunFileDialog(owner_, request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtPlatform::SaveFileDialog(const FileDialogRequest& request) {
  if (saveDialogHook) return saveDialogHook(request);
  return RunFileDialog(owner_, request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtPlatform::InputBox(const std::string& prompt,
                                                const std::string& title) {
  if (inputHook) return inputHook(prompt);
  SyncView();
  bool accepted = false;
  // An empty default; a cancelled box gives nullopt, while an accepted empty entry gives an empty
  // string.
  const QString text =
      QInputDialog::getText(owner_, Q(title), Q(prompt), QLineEdit::Normal, QString(), &accepted);
  if (!accepted) return std::nullopt;
  return text.toStdString();
}

PrintDialogAnswer QtPlatform::PrintDialog() {
  if (printDialogHook) return printDialogHook();
  SyncView();
  return RunPrintDialog(owner_);
}

PrintDialogAnswer QtPlatform::PrintDialogForPicture() {
  if (printDialogHook) return printDialogHook();
  SyncView();
  // The picture's print dialog opens with a landscape page.
  return RunPrintDialog(owner_, QPageLayout::Landscape);
}

void QtPlatform::PrintPreview(const PrintPreviewRequest& request) {
  if (printPreviewHook) return printPreviewHook(request);
  SyncView();
  RunPrintPreview(owner_, request);
}

// operator[] makes an empty slot on first use, which is then filled; the application name serves
// as both organisation and application.
QSettings& QtPlatform::SettingsOf(const std::string& app) {
  std::unique_ptr<QSettings>& settings = settings_[app];
  if (!settings) settings = std::make_unique<QSettings>(Q(app), Q(app));
  return *settings;
}

std::string QtPlatform::GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
  // "section/key" is a group path in QSettings; a missing key gives the fallback.
  return SettingsOf(app).value(Q(section) + "/" + Q(key), Q(fallback)).toString().toStdString();
}

void QtPlatform::SaveSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) {
  SettingsOf(app).setValue(Q(section) + "/" + Q(key), Q(value));
}

bool QtPlatform::ShowHelp(const std::string& path) {
  // Created once and reused; a failed Open returns false without showing it, but the window stays
  // created.
  if (!help_) help_ = new HelpWindow();
  if (!help_->Open(Q(path))) return false;
  help_->show();
  help_->raise();
  help_->activateWindow();
  return true;
}

std::string QtPlatform::TodayText() {
  // Two-digit month and day, four-digit year, joined by dashes.
  return QDate::currentDate().toString("MM-dd-yyyy").toStdString();
}

std::string QtPlatform::ProgramFolder() {
  // An empty folder given at construction means the real one.
  if (!programFolder_.empty()) return programFolder_;
  return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtPlatform::UserDataFolder() {
  if (!userDataFolder_.empty()) return userDataFolder_;
  return DefaultUserDataFolder();
}

}  // namespace rz::qt
