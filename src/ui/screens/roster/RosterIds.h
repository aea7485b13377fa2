#pragma once

#include <array>

#include "core/RowIds.h"

// The numbers and names that the roster screens share.
namespace game::RosterText {

inline constexpr int CollectionTitle = 80000016;
inline constexpr int ShowcaseTitle = 80130009;
inline constexpr int OutfitTitle = 80130042;
inline constexpr int ProfileTitle = 80130067;

inline constexpr int AttributeTab = 80131001;
inline constexpr int EquipmentTab = 80131002;
inline constexpr int SkillTab = 80131003;
inline constexpr int OutfitTab = 80131004;
inline constexpr int ProfileTab = 80131005;

inline constexpr int GearRank = 80006010;
inline constexpr int SkillLocked = 80131010;
inline constexpr int NotOwnedPage = 80130068;
inline constexpr int BonusHeading = 80130094;

// Outfits
inline constexpr int Buy = 80131021;
inline constexpr int Owned = 80131022;
inline constexpr int Worn = 80131023;
inline constexpr int Wear = 80131024;
inline constexpr int BuyQuestion = 80131025;
inline constexpr int ShortOf = 80131026;
/// The same, naming what is short.
inline constexpr int ShortOfNamed = 80131027;
inline constexpr int NotForSale = 80150075;
inline constexpr int BuyQuestionNamed = 80010112;
inline constexpr int Bought = 80270007;

/// "have / need".
inline constexpr char ProgressFormat[] = "{0} / {1}";

}  // namespace game::RosterText

namespace game::RosterIds {

/// The counters that the top bar shows on the outfit tab.
inline constexpr std::array<int, 3> OutfitCounters = {ItemId::Stamina, ItemId::Coin, ItemId::OutfitCurrency};

/// The attribute sheet, in the order shown; the first four are the main ones.
inline constexpr std::array<int, 28> SheetAttributes = {
    4,    3,    5,    6,    3012, 3013, 3014, 3017, 3018, 3019, 3020, 3021, 3022, 3023,
    3027, 3028, 3029, 3033, 3034, 3035, 3036, 3037, 3038, 3039, 3040, 3042, 3043, 3045};
inline constexpr int MainAttributeCount = 4;

}  // namespace game::RosterIds
