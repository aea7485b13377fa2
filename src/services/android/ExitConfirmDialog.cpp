#include "services/android/ExitConfirmDialog.h"

#include "services/android/AndroidBridge.h"
#include "util/routines/MainThreadQueue.h"

namespace game {
namespace {

class ExitCancelListener : public DialogListener {
 public:
  explicit ExitCancelListener(Shared<std::atomic_bool> showing) : showing(std::move(showing)) {
    Log::Info("The exit dialog listens to a button");
  }

  void OnClick(int which) override {
    Log::Info("The exit dialog was closed by button {}", which);
    *showing = false;
  }

 private:
  Shared<std::atomic_bool> showing;
};

/// Closes the dialog as the other button does, and has the main thread quit.
class ExitConfirmListener : public ExitCancelListener {
 public:
  using ExitCancelListener::ExitCancelListener;

  void OnClick(int which) override {
    if (mainThread) mainThread->Enqueue(Callback<>(&ExitConfirmDialog::QuitConfirmed));
    ExitCancelListener::OnClick(which);
  }

 private:
  // Taken here, on the main thread, as a plain pointer: following a `Ref` on Android's thread would read the
  // table of live objects while the game grows it. The queue is kept across scenes for as long as the game
  // runs; null only while it quits.
  MainThreadQueue* mainThread = MainThreadQueue::Instance().Get();
};

}  // namespace

void ExitConfirmDialog::SetTexts(std::string newTitle, std::string newMessage, std::string newConfirm,
                                 std::string newCancel) {
  title = std::move(newTitle);
  message = std::move(newMessage);
  confirm = std::move(newConfirm);
  cancel = std::move(newCancel);
}

void ExitConfirmDialog::Show() {
  if (showing->exchange(true)) return;
  const NativeDialog dialog{
      .message = message,
      .title = title,
      .confirm = {confirm, MakeShared<ExitConfirmListener>(showing)},
      .cancel = {cancel, MakeShared<ExitCancelListener>(showing)},
  };
  if (!dialog.Post()) *showing = false;
}

void ExitConfirmDialog::ShowIfPresent() {
  if (HasInstance()) Instance()->Show();
}

void ExitConfirmDialog::QuitConfirmed() {
  Log::Info("The player has confirmed the exit dialog");
  AndroidBridge::QuitApp();
}

}  // namespace game
