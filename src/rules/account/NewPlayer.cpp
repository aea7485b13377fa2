/*
 * Gives a new account its profile, level, currencies, party and items from the settings. It uses
 * the ordinary grant methods, so quests see the same events as later in the game, and clears the
 * gathered flags at the end. Starting gear that does not fit the config stops the setup.
 */
#include "base/Log.h"
#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

constexpr int kFirstParty = 1;

}  // namespace

bool PlayerAccount::InitNewPlayer() {
  profile.Setup(clientId, dates.UtcNow());
  profile.SetDisplayName(clientId);
  // Comes before the grants, since player experience among them would be added to the level in the
  // profile.
  SetLevelAndExp(settings.startLevel, 0);
  // A quest to reach a level counts from the level the player starts at, not from nothing.
  QueueEvent(GameEventType::PlayerLevelReached, settings.startLevel);
  profile.SetSelectedItemId(settings.startSelectedItemId);

  const ConfigIndexes& index = config.Index();
  Grant(index.rewardCurrencyId, settings.startCurrency1, RewardSource::NewPlayer);
  Grant(index.profileCurrencyId, settings.startCurrency2, RewardSource::NewPlayer);
  Grant(index.energyItemId, settings.startEnergy, RewardSource::NewPlayer);
  Grant(index.subkind7CurrencyId, settings.startCurrency7, RewardSource::NewPlayer);
  if (!GrantStartingParty()) return false;
  GrantStartingItems();

  // None of this is a gain to be announced. The notices and the events stay for the first answer.
  flags.Clear();
  return true;
}

bool PlayerAccount::GrantStartingParty() {
  std::vector<int> characterIds;
  for (const int gearId : settings.startUnits) {
    const auto* gear = config.TryGet<GearRow>(gearId);
    // UnlockUnit would only log the gear, so the unknown character is named here first.
    if (gear && gear->unit > 0 && !config.IsRowOfClass<CharacterConfigRow>(gear->unit)) {
      Log::Error("The starting gear {} is for the unknown character {}", gearId, gear->unit);
      return false;
    }
    // Called directly instead of through Grant, and with notice off, so starting characters appear
    // in no notice.
    if (!gear || !UnlockUnit(gearId, false)) {
      Log::Error("The starting gear {} cannot be given to {}", gearId, clientId);
      return false;
    }
    // The party follows the order of startUnits. The gear is known to exist here, as the check
    // above has returned otherwise.
    characterIds.push_back(gear->unit);
  }
  if (SetParty(kFirstParty, characterIds)) return true;
  Log::Error("The starting gear does not make a party");
  return false;
}

void PlayerAccount::GrantStartingItems() {
  Grant(settings.startSelectedItemId, 1, RewardSource::NewPlayer);
  GrantMap(settings.startItems, RewardSource::NewPlayer);

  IntMap countByType;
  for (const std::vector<int>& pair : settings.startItemsByKind) {
    // Each pair is an item type and a count; a shorter list is skipped.
    if (pair.size() >= 2) countByType.Set(pair[0], pair[1]);
  }
  for (const auto& [key, item] : config.Table<ItemRow>()) {
    // A pair of 3 and 50 gives 50 of every item of type 3. Grant returns at once for a count of 0
    // or less.
    Grant(item.id, countByType.GetOr(ToUnderlying(item.itemType)), RewardSource::NewPlayer);
  }
}

}  // namespace rules
