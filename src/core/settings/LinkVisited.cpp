/*
 * Keeps the flag for a followed link in the preferences; reader and writer build the key through
 * the same helper, so they agree on the entry.
 */
#include "core/PrefKey.h"
#include "core/root/GameRoot.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/settings/LocalSettingsStore.h"
#include "model/PlayerDataCache.h"

namespace game::LocalSettingsStore {
namespace {

// The regional branch reads the player's profile, so the profile must be loaded before either
// accessor runs there.
std::string LinkVisitedKey() {
  if (!GameRoot::IsSettingsValueA(BuildVariant::Regional)) return PrefKey::LinkVisited;
  return Format(PrefKey::LinkVisitedForUser, PlayerDataCache::Instance()->profile->playerId);
}

}  // namespace

bool GetLinkVisited() { return GameRoot::GetBoolPref(LinkVisitedKey(), false); }
void SetLinkVisited(bool visited) { GameRoot::SetIntPrefAndSave(LinkVisitedKey(), visited); }

}  // namespace game::LocalSettingsStore
