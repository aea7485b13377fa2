/*
 * Fills the player's profile from two sources. A summary is copied by reflection, through a
 * property map between two described types; the numbered values of later answers are written
 * through a table of member pointers. Both sides of the copy are described by one shared template,
 * so their property names agree.
 */
#include "model/PlayerProfile.h"

#include "base/Describe.h"
#include "model/GameDataUtil.h"
#include "protocol/AnswerFlag.h"
#include "protocol/Records.h"

namespace game {
namespace {

namespace AnswerFlag = rules::AnswerFlag;

// Pairs an answer's key with the field that takes its value. A counter missing from this table
// never reaches the profile through `UpdateFromCounters`.
constexpr std::pair<int, int PlayerProfile::*> kCounterFields[] = {
    {AnswerFlag::Counter9, &PlayerProfile::counter9},
    {AnswerFlag::Counter10, &PlayerProfile::counter10},
    {AnswerFlag::PlayerExp, &PlayerProfile::exp},
    {AnswerFlag::PlayerLevel, &PlayerProfile::level},
    {AnswerFlag::SignInDays, &PlayerProfile::counter13},
    {AnswerFlag::ClaimedSignInDay, &PlayerProfile::counter14},
    {AnswerFlag::Counter15, &PlayerProfile::counter15},
    {AnswerFlag::Counter16, &PlayerProfile::counter16},
    {AnswerFlag::Counter18, &PlayerProfile::counter18},
    {AnswerFlag::Counter30, &PlayerProfile::counter30},
    {AnswerFlag::MonthlyTotal, &PlayerProfile::counter31},
    {AnswerFlag::ClientSetting, &PlayerProfile::counter32},
    {AnswerFlag::Counter34, &PlayerProfile::counter34},
};

// `Class` is deduced apart from `T`, because a member that `DescribedSummary` inherits has a
// pointer to a member of its base, `rules::PlayerSummary`.
template <class T, class Field, class Class>
void AddProperty(TypeBuilder<T>& type, const char* name, Field Class::* field) {
  type.Property(name, field, [field](T& owner, Field value) { owner.*field = std::move(value); });
}

template <class T>
void DescribeSummary(TypeBuilder<T>& type) {
  AddProperty(type, "playerId", &T::playerId);
  AddProperty(type, "displayName", &T::displayName);
  AddProperty(type, "level", &T::level);
  AddProperty(type, "exp", &T::exp);
  AddProperty(type, "summaryValueA", &T::summaryValueA);
  AddProperty(type, "summaryValueB", &T::summaryValueB);
  AddProperty(type, "summaryValueC", &T::summaryValueC);
  AddProperty(type, "summaryValueD", &T::summaryValueD);
  AddProperty(type, "selectedItemId", &T::selectedItemId);
  AddProperty(type, "counter9", &T::counter9);
  AddProperty(type, "counter10", &T::counter10);
  AddProperty(type, "counter13", &T::counter13);
  AddProperty(type, "counter14", &T::counter14);
  AddProperty(type, "counter15", &T::counter15);
  AddProperty(type, "counter16", &T::counter16);
  AddProperty(type, "counter18", &T::counter18);
}

/// The protocol's records know nothing of reflection.
struct DescribedSummary : rules::PlayerSummary {
  // Adding no fields keeps this type an aggregate that can be built straight from a summary.
  static void Describe(TypeBuilder<DescribedSummary>& type) { DescribeSummary(type); }
};

struct SummaryMapping {
  PropertyMap map = GameDataUtil::BuildPropertyMap(TypeOf<DescribedSummary>(), TypeOf<PlayerProfile>());
};

}  // namespace

void Describe(TypeBuilder<PlayerProfile>& type) {
  // The four properties added after this have no partner in a summary.
  DescribeSummary(type);
  AddProperty(type, "counter30", &PlayerProfile::counter30);
  AddProperty(type, "counter31", &PlayerProfile::counter31);
  AddProperty(type, "counter32", &PlayerProfile::counter32);
  AddProperty(type, "counter34", &PlayerProfile::counter34);
}

bool PlayerProfile::CopyFrom(const rules::PlayerSummary& summary) {
  // A copy of the summary, under the type that carries the description; the caller's record is not
  // touched.
  DescribedSummary source{summary};
  return GameDataUtil::CopyProperties(GetPropertyMap(), {&source, TypeOf<DescribedSummary>()},
                                      {this, TypeOf<PlayerProfile>()});
}

void PlayerProfile::UpdateFromCounters(const OrderedMap<int, int>& counters) {
  // A key that is absent keeps the field's old value. With level 4 and exp 90, an answer that
  // holds just `PlayerLevel` = 5 leaves level 5 and exp 90.
  for (const auto& [key, field] : kCounterFields) this->*field = counters.GetOr(key, this->*field);
}

const PropertyMap& PlayerProfile::GetPropertyMap() { return WorldState<SummaryMapping>().map; }

// Replaces the map for later calls of `CopyFrom`; a profile that is already filled does not
// change.
void PlayerProfile::SetPropertyMap(PropertyMap map) { WorldState<SummaryMapping>().map = std::move(map); }

}  // namespace game
