#pragma once

/// What a unit has a number for. Rows name these ids in their bonuses, and statuses in their `typeCode`.
namespace game::AttributeId {

inline constexpr int Hp = 1;

// Derived: the base value times one plus the rate.
inline constexpr int MaxHp = 3;
inline constexpr int Attack = 4;
inline constexpr int Defence = 5;
inline constexpr int MagicDefence = 6;

inline constexpr int BaseMaxHp = 3000;
inline constexpr int MaxHpRate = 3002;
inline constexpr int BaseAttack = 3003;
inline constexpr int AttackRate = 3005;
inline constexpr int BaseDefence = 3006;
inline constexpr int DefenceRate = 3008;
inline constexpr int BaseMagicDefence = 3009;
inline constexpr int MagicDefenceRate = 3011;
inline constexpr int CritChance = 3012;
inline constexpr int CritDamage = 3013;
inline constexpr int CritResistance = 3014;
/// Only shown.
inline constexpr int Shown = 3015;
/// The most that one hit takes, as a share of `MaxHp`. A bonus can only lower it.
inline constexpr int DamageCap = 3017;
inline constexpr int DamageBonus = 3018;
inline constexpr int DamageReduction = 3019;
inline constexpr int PhysicalBonus = 3020;
inline constexpr int PhysicalReduction = 3021;
inline constexpr int MagicBonus = 3022;
inline constexpr int MagicReduction = 3023;
inline constexpr int BonusVsClass1 = 3027;
inline constexpr int BonusVsClass3 = 3028;
inline constexpr int BonusVsClass2 = 3029;
inline constexpr int ReductionVsClass1 = 3033;
inline constexpr int ReductionVsClass3 = 3034;
inline constexpr int ReductionVsClass2 = 3035;
inline constexpr int HealGiven = 3036;
inline constexpr int HealReceived = 3037;
inline constexpr int EffectBonus = 3038;
inline constexpr int BaseActionBonus = 3039;
inline constexpr int ChargedActionBonus = 3040;
inline constexpr int BaseActionReduction = 3042;
inline constexpr int ChargedActionReduction = 3043;
inline constexpr int StartShield = 3045;

}  // namespace game::AttributeId
