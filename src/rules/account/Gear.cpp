/*
 * Handles a player's requests to obtain, equip, level and rank up gear, and to reset its rank.
 * Owned pieces live in unitTable under their gear id, while the equipped piece is noted on the
 * character. Handlers check ownership and price before they change anything, then queue an event
 * where quests depend on the change. Levelling by materials and by equipped gear share AddGearExp.
 */
#include "rules/account/PlayerAccount.h"

namespace rules {

ResultCode PlayerAccount::ObtainGear(GameMessage& message) {
  const auto* gear = config.TryGet<GearRow>(message.arg1);
  if (!gear) return ResultCode::UnknownId;
  // Asking again for gear already owned succeeds without a charge.
  if (unitTable.Contains(gear->id)) return ResultCode::Ok;
  if (gear->IsBoundToCharacter() && !characterTable.Contains(gear->unit))
    return ResultCode::GearNeedsCharacter;
  if (const ResultCode code = CheckCostPairs(gear->price); IsRefusal(code)) return code;

  // Paid only after the grant succeeds, so a grant that gives nothing costs nothing.
  if (Grant(gear->id, 1, RewardSource::GearObtained)) {
    PayCostPairs(gear->price);
    AddCounter(CounterKey::GearObtained, 1);
  }
  return ResultCode::Ok;
}

ResultCode PlayerAccount::EquipGear(GameMessage& message) {
  const auto* gear = config.TryGet<GearRow>(message.arg1);
  if (!gear) return ResultCode::UnknownId;
  if (!unitTable.Contains(gear->id)) return ResultCode::GearNotOwned;
  CharacterRecord* character = characterTable.TryGetValue(gear->unit);
  if (!character) return ResultCode::CharacterNotOwned;
  // The character is taken from the gear's own row, so a request cannot put gear on another
  // character.
  character->currentUnitId = gear->id;
  return ResultCode::Ok;
}

ResultCode PlayerAccount::LevelUpGear(GameMessage& message) {
  const IntMap& materials = message.values;
  if (materials.empty()) return ResultCode::InvalidRequest;
  if (!config.IsRowOfClass<GearRow>(message.arg1)) return ResultCode::UnknownId;
  const Table2Row* piece = unitTable.TryGetValue(message.arg1);
  if (!piece) return ResultCode::GearNotOwned;
  int gain = 0;
  // The piece's exp is passed in so that AddGearExp can add the gain to it without overflowing an
  // int.
  if (const ResultCode code = SumExpItems(materials, ItemType::GearMaterial, piece->exp, gain);
      IsRefusal(code))
    return code;
  // AddGearExp answers Ok at the top level without adding anything, so without this test the
  // materials would be spent for no gain.
  if (piece->level >= settings.maxUnitRank) return ResultCode::InvalidRequest;

  // The materials are taken only once they are known to count.
  if (const ResultCode code = AddGearExp(piece->key, gain); IsRefusal(code)) return code;
  PayCostPairs(materials);
  return ResultCode::Ok;
}

// Adds exp and carries it through as many levels as it pays for. If levels 1 and 2 need 100 and
// 120, a piece at level 1 with 50 exp that gains 200 has 250, pays both and ends at level 3 with
// 30, provided level 3 needs more than that.
ResultCode PlayerAccount::AddGearExp(int gearId, int amount) {
  Table2Row* piece = unitTable.TryGetValue(gearId);
  if (amount <= 0 || !piece) return ResultCode::InvalidRequest;
  const int maxLevel = settings.maxUnitRank;
  if (piece->level >= maxLevel) return ResultCode::Ok;
  const auto* gear = config.TryGet<GearRow>(gearId);
  if (!gear || !config.TryGetTable11ByKey(piece->level)) return ResultCode::InvalidRequest;

  // Worked out on copies, so a refusal in the middle of the loop leaves the piece as it was.
  int level = piece->level;
  int exp = piece->exp + amount;
  for (; level < maxLevel; ++level) {
    const ExperienceRow* row = config.TryGetTable11ByKey(level);
    // The table ends below the top level: the piece stays at this level and the remaining exp is
    // dropped.
    if (!row) {
      exp = 0;
      break;
    }
    const int* needed = row->TryGetValue(gear->quality);
    if (!needed) return ResultCode::InvalidRequest;
    if (exp < *needed) break;
    exp -= *needed;
  }
  piece->level = level;
  piece->exp = exp;
  QueueEvent(GameEventType::GearExpAdded);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::AddEquippedGearExp(const CharacterRecord& character, int amount) {
  return AddGearExp(character.currentUnitId, amount);
}

ResultCode PlayerAccount::RankUpGear(GameMessage& message) {
  Table2Row* piece = unitTable.TryGetValue(message.arg1);
  if (!piece) return ResultCode::GearNotOwned;
  if (piece->rank >= settings.maxUnitStars) return ResultCode::GearAtTopRank;
  // The price is looked up by the rank before the raise, so going from 2 to 3 uses the row for 2.
  // Without a row, CheckRowCost refuses the request.
  const PackageRow* step = config.TryGetTable43Link(piece->key, piece->level, piece->rank);
  if (const ResultCode code = CheckRowCost(step); IsRefusal(code)) return code;

  PayRowCost(step);
  piece->rank += 1;
  QueueEvent(GameEventType::GearRankRaised);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::ResetGearRank(GameMessage& message) {
  Table2Row* piece = unitTable.TryGetValue(message.arg1);
  if (!piece) return ResultCode::GearNotOwned;
  // Costs one item per rank above the first: a piece at rank 4 pays 3.
  const int steps = piece->rank - 1;
  if (steps < 1) return ResultCode::GearAtFirstRank;
  if (const ResultCode code = CheckAfford(settings.handlerCostItemId, steps); IsRefusal(code)) return code;
  // Taken before the refund, so the returned items cannot help to pay for the reset.
  if (!Pay(settings.handlerCostItemId, steps)) return ResultCode::OperationFailed;

  // Grants the listed cost of each step from the highest down: rank 4 looks up 3, 2, 1 and then 0.
  // The first step without a row ends the refund.
  for (int rank = steps; rank >= 0; --rank) {
    const PackageRow* step = config.TryGetTable43Link(piece->key, piece->level, rank);
    if (!step) break;
    GrantMap(step->rewards, RewardSource::NewPlayer);
  }
  piece->rank = 1;
  return ResultCode::Ok;
}

}  // namespace rules
