/*
 * Holds helpers that work on the tables, the player's cached data and raw bytes. Prices go from
 * text through `GetRequirement` and `ParseRequirement` into a `CostRequirement`, which
 * `CheckRequirement` compares with what the player owns. `BuildPropertyMap` settles once which
 * properties can be copied, and `CopyProperties` then applies that map to objects. The parsed
 * prices in the world state are the one thing kept between calls; the rest works from its
 * arguments and the tables.
 */
#include "model/GameDataUtil.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/ItemRows.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResultCode.h"
#include "rules/net/PayloadCodec.h"

namespace game::GameDataUtil {
namespace {

/// The `typeCode` of a currency, and the values of its `resourceKind` that a price can name.
constexpr int kCurrencyKind = 0;
constexpr int kPricedResourceKinds[] = {1, 2, 3, 4, 5, 7, 8};

constexpr char kSenderPattern[] = "<color=#F2C14E>{0}</color>";
constexpr char kUnknownSource[] = "???";

// Callers with equal texts share one object, so a change made through one of them would reach all.
struct RequirementCache {
  OrderedMap<std::string, Shared<CostRequirement>> byText;
};

// Decides how a value is written. Ids below `BaseMaxHp` are amounts; from there on just the listed
// ones are, and the others are rates.
bool IsAmount(int attributeId) {
  using namespace AttributeId;
  constexpr int kStoredAmounts[] = {BaseMaxHp, BaseAttack, BaseDefence, BaseMagicDefence, Shown, StartShield};
  return attributeId < BaseMaxHp || Contains(kStoredAmounts, attributeId);
}

std::string FormatGainMail(const MailRecord& mail) {
  const Shared<ConfigRow> subject = GameRoot::GetRowById(mail.subjectId);
  const Shared<ConfigRow> source = ConfigTables::Store().TryGetRow(mail.sourceId);
  // A missing subject leaves its place empty, while a missing source shows question marks.
  return GameRoot::GetText(
      mail.textId, {mail.extraText.empty() ? "" : Format(kSenderPattern, mail.extraText),
                    subject ? subject->GetQualityName() : "", source ? source->GetName() : kUnknownSource});
}

Bytes ReadToEnd(std::istream& input) {
  // Stream buffer iterators take every byte as it is; formatted reading would skip bytes that look
  // like white space.
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

}  // namespace

Shared<CostRequirement> GetRequirement(std::string_view text) {
  if (text.empty()) return nullptr;
  // This refers to the map's own entry, so filling it below also caches it, and the text is parsed
  // once.
  Shared<CostRequirement>& requirement = WorldState<RequirementCache>().byText.GetOrAdd(text);
  if (!requirement) {
    requirement = MakeShared<CostRequirement>();
    ParseRequirement(*requirement, text);
  }
  return requirement;
}

void ParseRequirement(CostRequirement& requirement, std::string_view text) {
  for (const auto& [id, amount] : TextListParser::ParseIntPairs(text)) {
    const auto item = ConfigTables::FindRow<ItemInfoRow>(id);
    if (!item || amount < 1) continue;
    if (item->typeCode != kCurrencyKind) {
      // Repeated items add up: `10*2|10*3` asks for five of item 10.
      requirement.items.GetOrAdd(id) += amount;
    } else if (Contains(kPricedResourceKinds, item->resourceKind)) {
      // Currencies are stored by resource kind rather than id; one whose kind is not listed is
      // dropped from the price.
      requirement.amounts.Set(item->resourceKind, amount);
    }
  }
}

bool CheckRequirement(const CostRequirement& requirement, ResultCode& refusal) {
  const auto isShort = [](const auto& item) {
    return PlayerDataCache::Instance()->GetOwnedCount(item.first) < item.second;
  };
  // Coins are tested first, so a player short of both coins and items is told about the gold.
  refusal = requirement.Coins() > PlayerDataCache::GetCount43000001() ? ResultCode::NotEnoughGold
            : std::ranges::any_of(requirement.items, isShort)         ? ResultCode::NotEnoughItems
                                                                      : ResultCode::Ok;
  return !IsRefusal(refusal);
}

std::string AttributeText(int attributeId, float value) {
  return IsAmount(attributeId) ? FloorText(value) : ToText(value, "0.#%");
}

// Goes down below zero too: 2.9 gives 2 and -0.5 gives -1.
std::string FloorText(float value) { return std::to_string(FloorToInt(value)); }

std::string IntText(float value) { return std::to_string(RoundToInt(value)); }

float ParseScaledValue(std::string_view text, int level) {
  const std::vector<std::string> parts = Split(text, ListText::ItemSeparator);
  const auto part = [&](int index) {
    return HasIndex(parts, index) ? TryParseFloat(parts[index]).value_or(0) : 0;
  };
  // The text `100|5` at level 4 gives 5 * 3 + 100 = 115; level 1 gives the base alone.
  return part(1) * static_cast<float>(level - 1) + part(0);
}

float MinGearBonus(const GearMap& gear, int attributeId) {
  float least = 0;
  for (const auto& [id, piece] : gear) {
    const float bonus = piece->GetBonus(attributeId);
    // A `least` of 0 means that nothing has been found yet. Bonuses of 0, 5 and 3 take it through
    // 0 and 5 to 3, and a later 0 is passed over.
    if (least == 0 || (bonus > 0 && bonus < least)) least = bonus;
  }
  return least;
}

float SumGearBonus(const GearMap& gear, int attributeId) {
  return Sum(gear, [&](const auto& piece) { return piece.second->GetBonus(attributeId); });
}

std::vector<ItemRecord> FilterItems(const ItemsByCategory& items, ItemCategory category,
                                    const ItemTest& test) {
  const auto* held = items.Find(category);
  if (!held) return {};
  return Where(held->Values(), [&](const ItemRecord& item) {
    const auto row = ConfigTables::FindRow<ItemInfoRow>(item.id);
    // Calling an empty `std::function` throws, so its presence is tested before the call.
    return row && (!test || test(*row, item));
  });
}

std::string FormatMailText(const MailRecord& mail) {
  if (mail.kind == MailKind::Gain) return FormatGainMail(mail);
  // An announcement carries its finished wording in `extraText`.
  return mail.kind == MailKind::Announcement ? mail.extraText : "";
}

std::string FormatByQuality(std::string_view text, int quality) {
  return GameRoot::FormatByKind(text, quality);
}

// The pairs point into both types' property lists, so the types must outlive the map.
PropertyMap BuildPropertyMap(const Type& source, const Type& target) {
  PropertyMap map;
  for (const Property& from : source.properties) {
    const Property* to = target.FindProperty(from.name);
    if (!to || !to->setter) continue;
    const bool areReferences =
        from.type->kind == TypeKind::Reference && to->type->kind == TypeKind::Reference;
    // A reference fits when the target's element type can hold the source's: derived into base,
    // not the reverse. A boxed target takes any type.
    const bool fits = to->type == from.type || to->type->kind == TypeKind::Boxed ||
                      (areReferences && to->type->element->IsAssignableFrom(*from.type->element));
    if (fits) map.push_back({from.name, &from, to});
  }
  return map;
}

bool CopyProperties(const PropertyMap& map, const Place& source, const Place& target) {
  if (map.empty() || !source) return false;
  // Types are not compared again here, so both places must be of the types that the map was built
  // for.
  for (const PropertyPair& pair : map) pair.target->Set(target, pair.source->Get(source));
  return true;
}

int64_t ReadInt64(BytesView bytes, int index) {
  uint64_t value = 0;
  // Starts at the highest byte, so the byte at `index` ends up lowest: 1, 2 and six zeros give
  // 513. The counter is signed because the loop ends at -1. The cast to an unsigned byte keeps a
  // value above 127 from spreading its sign over the bits already read.
  for (int64_t place = sizeof value - 1; place >= 0; --place)
    value = value << 8 | static_cast<uint8_t>(At(bytes, index + place));
  return static_cast<int64_t>(value);
}

bool EncryptStream(BytesView key, std::istream& input, std::ostream& output) {
  Bytes cipher;
  // The whole input is read into memory first, and nothing is written unless the encryption
  // succeeds. False can also mean that the output stream failed.
  return rules::PayloadCodec::Encrypt(key, ReadToEnd(input), cipher) && bool(output << cipher);
}

bool DecryptStream(BytesView key, std::istream& input, std::ostream& output) {
  Bytes plain;
  // A refused decryption becomes an exception, so a false result is left to mean that writing
  // failed.
  if (!rules::PayloadCodec::Decrypt(key, ReadToEnd(input), plain))
    throw FormatError("The encrypted data is damaged");
  return bool(output << plain);
}

}  // namespace game::GameDataUtil
