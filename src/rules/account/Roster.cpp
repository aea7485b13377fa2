/*
 * Changes the account's parties, outfits, shown collectible and group values at the player's
 * request. Each handler checks the ids in the message against the config and the account's tables,
 * and writes only after the checks. Group values are kept in a server store under the client's id;
 * the rest lives in the account itself.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "rules/account/PlayerAccount.h"
#include "rules/storage/GroupValueStore.h"

namespace rules {

ResultCode PlayerAccount::SaveParty(GameMessage& message) {
  if (!std::in_range<uint8_t>(message.arg1)) return ResultCode::InvalidRequest;
  if (!SetParty(message.arg1, std::array{message.arg2, message.arg3, message.arg4, message.arg5}))
    return ResultCode::CharacterNotOwned;
  QueueEvent(GameEventType::PartySaved);
  return ResultCode::Ok;
}

// Missing ids become empty slots and those beyond the party size are dropped. A party with no
// members, or with one the account does not own, is refused before the row is created.
bool PlayerAccount::SetParty(int index, std::span<const int> characterIds) {
  std::array<int, kPartySize> slots{};
  std::copy_n(characterIds.begin(), std::min(Count(characterIds), kPartySize), slots.begin());
  if (std::ranges::count(slots, 0) == kPartySize) return false;
  if (std::ranges::any_of(slots, [this](int id) { return id != 0 && !characterTable.Contains(id); }))
    return false;

  PartyRow& party = teamTable.GetOrCreate(index);
  party.slot1 = slots[0];
  party.slot2 = slots[1];
  party.slot3 = slots[2];
  party.slot4 = slots[3];
  return true;
}

ResultCode PlayerAccount::UnlockRow(GameMessage& message) {
  const auto* outfit = config.TryGet<UnlockableRow>(message.arg1);
  if (!outfit) return ResultCode::OutfitUnavailable;
  // An outfit already owned is a success and costs nothing, so a repeated request is not charged
  // twice.
  if (unlockTable.Contains(outfit->id)) return ResultCode::Ok;
  if (const ResultCode code = CheckCostPairs(outfit->price); IsRefusal(code)) return code;

  PayCostPairs(outfit->price);
  unlockTable.GetOrCreate(outfit->id);
  QueueEvent(GameEventType::OutfitUnlocked);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::HandleSelectAppearance(GameMessage& message) {
  const auto* outfit = config.TryGet<UnlockableRow>(message.arg1);
  if (!outfit) return ResultCode::UnknownId;
  if (!unlockTable.Contains(outfit->id)) return ResultCode::OutfitUnavailable;
  // The outfit itself names the character that wears it, so the message needs no character id.
  CharacterRecord* character = characterTable.TryGetValue(outfit->characterId);
  if (!character) return ResultCode::CharacterNotOwned;
  character->appearanceId = outfit->id;
  return ResultCode::Ok;
}

ResultCode PlayerAccount::SetShownCollectible(GameMessage& message) {
  if (!config.IsRowOfClass<CollectibleRow>(message.arg1)) return ResultCode::NotFound;
  // A collectible that is not owned leaves the selection as it was, though the answer is still Ok.
  if (itemTable.Contains(message.arg1)) profile.SetSelectedItemId(message.arg1);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::SetGroupValue(GameMessage& message) {
  const int group = message.arg2;
  if (!std::in_range<uint8_t>(group)) return ResultCode::InvalidRequest;
  // Packs the low byte of each of three arguments, the first lowest: 1, 2 and 3 give 1 + 512 +
  // 196608 = 197121.
  const int options = (message.arg3 & 0xFF) | (message.arg4 & 0xFF) << 8 | (message.arg5 & 0xFF) << 16;
  if (!server.GroupValues().Set(clientId, message.arg1, group, options)) return ResultCode::OperationFailed;
  message.groupValues = server.GroupValues().GetAll(clientId);
  return ResultCode::Ok;
}

}  // namespace rules
