/*
 * Shows one rating dialog and varies only what follows the answer. `Start` leads from the dialog
 * to `ShowChoices`, whose three callbacks do nothing, ask again and then switch off, or just ask
 * again. Asking does not look at `IsEnabled`; that is left to the caller.
 */
#include "services/android/AndroidPrompt.h"

#include "core/root/GameRoot.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/android/AndroidBridge.h"
#include "util/platform/AndroidPermissions.h"

namespace game {
namespace {

constexpr char kMessage[] = "Enjoying Lanternwatch? A rating helps the watch grow.";
constexpr char kTitle[] = "Rate Lanternwatch";
constexpr char kRate[] = "Rate";
constexpr char kLater[] = "Later";
constexpr char kNever[] = "Never";

/// What each call does once Android has answered, made once.
struct Completions {
  // These ignore the number of the button, so what follows is the same for each of the three.
  Callback<int> nothing{+[](int) {}};
  Callback<int> switchOff{+[](int) { AndroidPrompt::SetEnabled(0); }};
  Callback<int> showChoices{+[](int) { AndroidPrompt::ShowChoices(); }};
};

const Completions& Done() { return WorldState<Completions>(); }

void Ask(const Callback<int>& completion) {
  AndroidBridge::ShowDialog(kMessage, kTitle, kRate, kLater, kNever, completion);
}

}  // namespace

// A missing entry counts as 1; a stored value other than 1 means off.
bool AndroidPrompt::IsEnabled() { return PlayerPrefs::GetInt(kSwitchKey, 1) == 1; }

void AndroidPrompt::SetEnabled(int value) { GameRoot::SetIntPrefAndSave(kSwitchKey, value); }

void AndroidPrompt::Call() { Ask(Done().nothing); }

// The switch changes only on an answer, so a dialog left unanswered keeps the prompt on.
void AndroidPrompt::CallThenDisable() { Ask(Done().switchOff); }

void AndroidPrompt::Start() { Ask(Done().showChoices); }

void AndroidPrompt::ShowChoices() {
  util::AndroidPermissions::RequestPermissions(
      {kChoices},
      MakeShared<util::PermissionResultProxy>(Callback<std::string>(+[](std::string) {}),
                                              Callback<std::string>(+[](std::string) { CallThenDisable(); }),
                                              Callback<std::string>(+[](std::string) { Call(); })));
}

}  // namespace game
