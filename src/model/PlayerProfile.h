#pragma once

#include <cstdint>
#include <string>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "model/PropertyPair.h"

namespace game {

/// The client's copy of the player's summary, which the values of later answers keep up to date.
struct PlayerProfile {
  std::string playerId;
  std::string displayName;
  int64_t summaryValueD = 0;
  int level = 0;
  int exp = 0;
  int summaryValueA = 0;
  int summaryValueB = 0;
  int summaryValueC = 0;
  int selectedItemId = 0;  ///< The `AvatarRow`.
  int counter9 = 0;
  int counter10 = 0;
  int counter13 = 0;  ///< Days signed in.
  int counter14 = 0;  ///< Day of the last sign-in milestone claimed.
  int counter15 = 0;  ///< What is left of the daily limit.
  int counter16 = 0;
  int counter18 = 0;
  // No summary has these.
  int counter30 = 0;  ///< The index of the tier; see `PlayerDataCache::GetTierRows`.
  int counter31 = 0;  ///< Money spent this month.
  int counter32 = 0;  ///< The client's setting, which picks the spending tier.
  int counter34 = 0;

  /// Takes the properties of the property map. False when that is empty.
  bool CopyFrom(const rules::PlayerSummary& summary);
  /// Takes the values of an answer that concern it.
  void UpdateFromCounters(const OrderedMap<int, int>& counters);

  /// At first, all that a summary and a profile have in common.
  static const PropertyMap& GetPropertyMap();
  static void SetPropertyMap(PropertyMap map);
};

void Describe(TypeBuilder<PlayerProfile>& type);

}  // namespace game
