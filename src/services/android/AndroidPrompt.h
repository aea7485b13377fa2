#pragma once

#include "core/Game.h"

namespace game {

/// On Android, asks the player to rate the game, and then offers three choices: not now, never again, or rate
/// at once. Whether it asks at all is stored with the preferences. Elsewhere it does nothing.
namespace AndroidPrompt {

inline constexpr char kSwitchKey[] = "AndroidPrompt.Enabled";
/// The choices that the choice dialog offers.
inline constexpr char kChoices[] = "rate_prompt_choices";

/// On unless switched off.
bool IsEnabled();
/// 1 for on; saved at once.
void SetEnabled(int value);
void Call();
/// Calls, and switches the prompt off once it is answered.
void CallThenDisable();
/// Calls, and offers the choices once it is answered.
void Start();
void ShowChoices();

}  // namespace AndroidPrompt
}  // namespace game
