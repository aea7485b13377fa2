/*
 * Reads and writes small settings of this installation, with the stored preferences behind most of
 * them. The client id is created on first need and then kept, and HasClientId decides whether a
 * stored one can be used. The region and the device model are asked of the system anew on each
 * call.
 */
#include <cstdlib>

#include "base/Guid.h"
#include "base/SeededRandom.h"
#include "core/PrefKey.h"
#include "core/root/GameRoot.h"
#include "core/settings/GameSettingsAsset.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"

namespace game {

bool GameRoot::IsSettingsValueA(int variantCode) {
  return variantCode == GameSettingsAsset::Instance().variantCode;
}

bool GameRoot::IsSettingsValueB(int platformCode) {
  return platformCode == GameSettingsAsset::Instance().platformCode;
}

bool GameRoot::GetBoolPref(std::string_view key, bool fallback) {
  // Flags are stored as integers, and only 1 counts as true. The fallback turns into 1 or 0 on the
  // way in.
  return PlayerPrefs::GetInt(key, fallback) == 1;
}

void GameRoot::SetIntPrefAndSave(std::string_view key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

bool GameRoot::EffectsEnabled() { return GetBoolPref(PrefKey::EffectsEnabled, true); }

// This does not call Save itself, unlike SetIntPrefAndSave.
void GameRoot::SetEffectsEnabled(bool enabled) { PlayerPrefs::SetInt(PrefKey::EffectsEnabled, enabled); }

bool GameRoot::HasClientId() {
  if (!PlayerPrefs::HasKey(PrefKey::ClientId)) return false;
  // Read as the empty text, it would key a new player, and the next start would find that player's rows
  // without their profile.
  if (!PlayerPrefs::GetString(PrefKey::ClientId).empty()) return true;
  PlayerPrefs::SetAsideAsDamaged(fmt::format("\"{}\" is not a text that names a player", PrefKey::ClientId));
  return false;
}

std::string GameRoot::GetClientId() {
  if (!HasClientId()) {
    SeededRandom random(World::Current().Settings().seed);
    PlayerPrefs::SetString(PrefKey::ClientId, Guid::NewGuid(random).ToString());
    // Saved at once, so that a crash soon after does not leave the next start to make up another
    // id.
    PlayerPrefs::Save();
  }
  return PlayerPrefs::GetString(PrefKey::ClientId);
}

std::string GameRoot::GetDeviceModel() { return SystemInfo::DeviceModel(); }

std::string GameRoot::GetRegionName() {
  // A locale reads "en_GB.UTF-8".
  const char* variable = std::getenv("LANG");
  const std::string_view locale = variable ? variable : "";
  const size_t underscore = locale.find('_');
  // Takes the two characters after the underscore, so "en_GB.UTF-8" gives "GB". An unset variable,
  // or one such as "C", gives the empty text.
  return underscore == locale.npos ? "" : std::string(locale.substr(underscore + 1, 2));
}

void GameRoot::LogErrorIf(std::string_view message, bool failed) {
  if (failed) Log::Error("{}", message);
}

}  // namespace game
