#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

/// The client of the shop that the game is sold in. Ours keeps the achievements in the data folder. Until it
/// is initialised, and after a failure to, every call does nothing.
namespace engine::Storefront {

inline constexpr char kAchievementsFile[] = "achievements.json";

/// False, with a warning, when the achievements cannot be read; their file is then left as it is.
bool Initialise();
bool IsInitialised();
void ShutDown();

/// Hands the warnings since the last call to the hook. Call it once a frame.
void Pump();
void SetWarningHook(Callback<const std::string&> hook);

/// Whether it has been earned; nothing when the client cannot tell. A name is an id in decimal.
std::optional<bool> GetAchievement(std::string_view name);
/// Stores it at once. False when that failed.
bool SetAchievement(std::string_view name);

/// There is no overlay to show the page in, so this only logs the request.
void OpenStorePage(unsigned productId);

}  // namespace engine::Storefront
