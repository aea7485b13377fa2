#pragma once

#include <atomic>
#include <string>

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// Android's own question whether to quit. Elsewhere it shows nothing.
class ExitConfirmDialog : public MonoSingleton<ExitConfirmDialog> {
 public:
  void SetTexts(std::string newTitle, std::string newMessage, std::string newConfirm, std::string newCancel);
  /// Does nothing while the dialog is up.
  void Show();
  /// Makes no instance.
  static void ShowIfPresent();

  static void QuitConfirmed();

 private:
  std::string title = "Notice";
  std::string message = "Quit the game?";
  std::string confirm = "Quit";
  std::string cancel = "Cancel";
  /// The buttons clear it, from another thread.
  Shared<std::atomic_bool> showing = MakeShared<std::atomic_bool>(false);
};

}  // namespace game
