#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Text.h"
#include "core/Game.h"
#include "data/UnitAttributes.h"
#include "model/PlayerRecords.h"
#include "model/PropertyPair.h"

namespace game {

/// A price.
struct CostRequirement {
  static constexpr int kCoinKind = 1;

  OrderedMap<int, int> amounts;  ///< Currencies, by `ItemInfoRow::resourceKind`.
  OrderedMap<int, int> items;    ///< All else, by id.

  int Coins() const { return amounts.GetOr(kCoinKind); }
};

/// Rules over the tables and the mirror that several screens need.
namespace GameDataUtil {

// Prices, written `item*count|...`. Unknown ids are skipped.

/// The same object for equal texts; null for an empty one.
Shared<CostRequirement> GetRequirement(std::string_view text);
void ParseRequirement(CostRequirement& requirement, std::string_view text);
/// Whether the player has the coins and the items; the other currencies are not tested. `refusal` says why
/// not, and is `Ok` otherwise.
bool CheckRequirement(const CostRequirement& requirement, ResultCode& refusal);

// Numbers

/// A whole number for an amount, a percentage for a rate.
std::string AttributeText(int attributeId, float value);
std::string FloorText(float value);
/// Rounds; halves go to the even neighbour.
std::string IntText(float value);
/// `base|perLevel` at a level. A part that is missing or no number is 0.
float ParseScaledValue(std::string_view text, int level);
/// The smallest bonus above 0, or 0.
float MinGearBonus(const GearMap& gear, int attributeId);
float SumGearBonus(const GearMap& gear, int attributeId);

// Items and mails

using ItemTest = std::function<bool(const ItemInfoRow&, const ItemRecord&)>;
/// The items of a category that have an `ItemInfoRow` and pass the test, if there is one.
std::vector<ItemRecord> FilterItems(const ItemsByCategory& items, ItemCategory category,
                                    const ItemTest& test = {});
/// Empty for a kind that has no wording.
std::string FormatMailText(const MailRecord& mail);
std::string FormatByQuality(std::string_view text, int quality);

// Copying between described types

/// The properties of `source` that `target` has under the same name, and can be given.
PropertyMap BuildPropertyMap(const Type& source, const Type& target);
/// False when the map is empty or there is no source.
bool CopyProperties(const PropertyMap& map, const Place& source, const Place& target);

// Bytes

/// Lowest byte first. Throws `RangeError` unless eight bytes lie at the index.
int64_t ReadInt64(BytesView bytes, int index);
/// Writes a fresh vector, then the rest of the input under AES-CBC. A failure is logged.
bool EncryptStream(BytesView key, std::istream& input, std::ostream& output);
/// Throws for a bad key or a damaged input, and then writes nothing.
bool DecryptStream(BytesView key, std::istream& input, std::ostream& output);

}  // namespace GameDataUtil
}  // namespace game
