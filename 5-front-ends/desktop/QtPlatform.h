// The desktop platform: Qt message boxes, file dialogs, clipboard, settings,
// help window and the letting of events run from inside a design run.
// Tests answer the modal boxes and dialogs through hooks, so that nothing
// waits for a person.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

class QWidget;

namespace rz::qt {

class HelpWindow;

class QtPlatform : public Platform {
 public:
  // programFolder / userDataFolder: empty for the program's real folders.
  explicit QtPlatform(std::string programFolder = {}, std::string userDataFolder = {});
  ~QtPlatform() override;

  MsgResult MessageBox(const std::string& text, MsgButtons buttons,
                       const std::string& title) override;
  void Beep() override;
  void DoEvents() override;
  void EngineWorkStarting() override;
  void ClipboardClear() override;
  void ClipboardSetText(const std::string& text) override;
  std::string ClipboardText() override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  PrintDialogAnswer PrintDialog() override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title) override;
  PrintDialogAnswer PrintDialogForPicture() override;
  void PrintPreview(const PrintPreviewRequest& request) override;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  bool ShowHelp(const std::string& path) override;
  std::string TodayText() override;
  std::string ProgramFolder() override;
  std::string UserDataFolder() override;
  void SyncView() override;

  // The window that owns the modal boxes and dialogs, and the view brought in
  // line before each of them and at every real yield.
  void SetOwner(QWidget* owner, std::function<void()> syncView);
  // The help window, once Help > Contents has opened it.
  HelpWindow* Help() const;

  // Letting events run really processes them only when this many
  // milliseconds have passed since the last time. Twenty times a second keeps
  // Cancel and the hourglass as quick to answer as the eye can tell, while a
  // run of a few hundredths of a second (the largest designs) ends before its
  // first yield: it neither pays for painting the running state nor makes the
  // commands flicker off and on.
  int yieldIntervalMs = kYieldIntervalMs;
  static constexpr int kYieldIntervalMs = 50;
  // Events have just run (a handler of the event loop is starting): the next
  // real yield is due a yield interval from now.
  void EventsJustRan() { sinceYield_.start(); }
  // Times a run has let events run, throttled or not.
  int DoEventsCalls() const { return doEventsCalls_; }

  // Test hooks: when set, they answer instead of a real box or dialog.
  struct Message {
    std::string title, text;
    MsgButtons buttons;
    MsgResult answer;
  };
  std::function<MsgResult(const Message&)> messageHook;
  std::function<std::optional<std::string>(const FileDialogRequest&)> openDialogHook,
      saveDialogHook;
  std::function<PrintDialogAnswer()> printDialogHook;
  // Answers the one-line input box with the prompt it asks.
  std::function<std::optional<std::string>(const std::string& prompt)> inputHook;
  // Answers File > Print Preview in place of the preview window.
  std::function<void(const PrintPreviewRequest&)> printPreviewHook;
  // Runs at each call of DoEvents with the number of calls so far.
  std::function<void(int)> doEventsHook;
  // Every message box shown, in order.
  std::vector<Message> messages;

 private:
  // The settings store of an application name, kept open for the platform's
  // life: a command that writes several keys (the recent files, the folder
  // last used) then writes the file once, when Qt next syncs it, instead of
  // writing and syncing it to the disk once per key (about 18 syncs, 150 ms,
  // for one File > Open).
  QSettings& SettingsOf(const std::string& app);
  std::map<std::string, std::unique_ptr<QSettings>> settings_;
  QPointer<QWidget> owner_;
  std::function<void()> syncView_;
  QPointer<HelpWindow> help_;
  std::string programFolder_, userDataFolder_;
  QElapsedTimer sinceYield_;
  int doEventsCalls_ = 0;
};

// A dialog filter of description|pattern pairs as Qt's name filters, each
// "description (patterns)".
QStringList NameFilters(const std::string& filter);

}  // namespace rz::qt
