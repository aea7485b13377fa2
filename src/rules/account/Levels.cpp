/*
 * Works out what gained experience does to the level of the player and of characters. Climb does
 * the arithmetic on plain values and changes nothing; its callers choose the experience column
 * and, where needed, a cap. The result is then written by SetLevelAndExp for the player, which
 * also grants energy, or by SetCharacterLevel for a character. Both compare with the stored level,
 * so they must get the new values before anyone else writes them.
 */
#include "rules/account/PlayerAccount.h"

namespace rules {
namespace {

// The experience is what has been gathered within the level, not a lifetime total.
struct Standing {
  int level;
  int exp;
};

/// Turns experience into levels. What is left at the cap, or past the end of the table, is lost.
Standing Climb(const ConfigStore& config, Standing from, int ExperienceRow::* needed, int cap = kIntMax) {
  // Each round pays for one level. If levels 3 and 4 need 100 and 120, level 3 with 250 becomes
  // level 5 with 30, provided level 5 needs more than 30.
  for (auto [level, exp] = from;; ++level) {
    const ExperienceRow* row = level < cap ? config.TryGetTable11ByKey(level) : nullptr;
    if (!row) return {level, 0};
    // Having exactly the needed amount is enough to go up, with 0 left over.
    if (exp < row->*needed) return {level, exp};
    exp -= row->*needed;
  }
}

}  // namespace

void PlayerAccount::AddPlayerExp(int amount) {
  // The table check protects the stored experience: for a level without a row, Climb would give
  // back 0.
  if (amount <= 0 || profile.level >= settings.runtimeValueC || !config.TryGetTable11ByKey(profile.level))
    return;
  const auto [level, exp] =
      Climb(config, {profile.level, profile.experience + amount}, &ExperienceRow::playerExpNeeded);
  // Queued for each gain, even when the level stays the same.
  QueueEvent(GameEventType::PlayerLevelReached, level);
  SetLevelAndExp(level, exp);
  AddResponseValue(AnswerFlag::ExpGained, amount);
}

// Sets absolute values and reports just what differs from the profile.
void PlayerAccount::SetLevelAndExp(int level, int exp) {
  if (level != profile.level) {
    for (const auto& [passed, row] : config.Index().table26ByKey) {
      // The level being left counts and the one reached does not: going from 5 to 8 grants the
      // rewards of 5, 6 and 7. A lower level grants nothing.
      if (passed >= profile.level && passed < level)
        Grant(config.Index().energyItemId, row->staminaReward, RewardSource::None);
    }
    // Needs the old level, so the profile may be changed only after this and after the loop above.
    AddResponseValue(AnswerFlag::LevelsGained, level - profile.level);
    SetFlag(AnswerFlag::PlayerLevel, level);
    RequestRefresh();
    profile.SetLevel(level);
  }
  if (exp != profile.experience) {
    SetFlag(AnswerFlag::PlayerExp, exp);
    profile.SetExperience(exp);
  }
}

ResultCode PlayerAccount::AddUnitExp(CharacterRecord& character, int amount) {
  if (amount <= 0 || character.level >= settings.maxCharacterLevel) return ResultCode::InvalidRequest;
  const ExperienceRow* row = config.TryGetTable11ByKey(character.level);
  // The cap depends on the character's grade, so more gear of the same character can raise it.
  const LevelCapRow* cap = config.TryGetTable22(character.key, character.unitCount);
  if (!row || row->unitExpNeeded <= 0 || !cap) return ResultCode::InvalidRequest;
  if (character.level >= cap->maxLevel) return ResultCode::CharacterGradeTooLow;

  const auto [level, exp] =
      Climb(config, {character.level, character.experience + amount}, &ExperienceRow::unitExpNeeded);
  SetCharacterLevel(character, level, exp);
  return ResultCode::Ok;
}

ResultCode PlayerAccount::FeedUnitExp(GameMessage& message) {
  if (message.values.empty()) return ResultCode::InvalidRequest;
  CharacterRecord* character = characterTable.TryGetValue(message.arg1);
  if (!character) return ResultCode::CharacterNotOwned;
  const LevelCapRow* cap = config.TryGetTable22(character->key, character->unitCount);
  if (!cap) return ResultCode::InvalidRequest;
  if (character->level >= cap->maxLevel) return ResultCode::CharacterGradeTooLow;
  int gain = 0;
  // The items are checked and summed before any is taken, so a refused request costs nothing.
  if (const ResultCode code =
          SumExpItems(message.values, ItemType::CharacterExp, character->experience, gain);
      IsRefusal(code))
    return code;

  PayCostPairs(message.values);
  // Experience beyond the grade's cap is lost. With a cap of 20, a large gain at level 19 ends at
  // level 20 with 0.
  const auto [level, exp] = Climb(config, {character->level, character->experience + gain},
                                  &ExperienceRow::unitExpNeeded, cap->maxLevel);
  SetCharacterLevel(*character, level, exp);
  return ResultCode::Ok;
}

void PlayerAccount::SetCharacterLevel(CharacterRecord& character, int level, int exp) {
  // Stored before the early return, because a gain within the same level must be kept too.
  character.experience = exp;
  if (level == character.level) return;
  character.level = level;
  RequestRefresh();
  QueueEvent(GameEventType::CharacterChanged, character.key);
}

}  // namespace rules
