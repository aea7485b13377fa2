#pragma once

/// Ids of `ConstantRow`s, with the form of their values.
namespace game::ConstantId {

/// An `AvatarRow` id.
inline constexpr int DefaultAvatar = 94000006;
/// In premium currency.
inline constexpr int RenameCost = 94000010;
/// `cost*amount|...`; the first pair is used.
inline constexpr int StaminaRefill = 94000012;
inline constexpr int StaminaRefillItem = 94000013;
/// `stage*constant|...`; each named constant holds that battle's squad, `character|...`.
inline constexpr int OpeningBattles = 94000200;
/// Floats `1|1.5`.
inline constexpr int GameSpeedSteps = 94001007;
/// Three ints `a|b|c`; a is the length limit of kind-3 mails.
inline constexpr int Limits = 94001064;
inline constexpr int VotesPerDay = 94001100;
inline constexpr int MaxEquipmentLevel = 94100002;
/// One row per offered language, holding its name, up to `LastOfferedLanguage`.
inline constexpr int FirstOfferedLanguage = 94120000;
inline constexpr int LastOfferedLanguage = 94121000;
/// Names of `PoseKind`, `a|b|...`.
inline constexpr int PoseCycle = 94200000;
inline constexpr int EquipmentTapAnimation = 94200001;
/// Stage ids whose first clear fires a progress step.
inline constexpr int FirstClearStepStages = 94800034;
/// Only its `channelList` is read.
inline constexpr int TitleOption = 94800074;
/// `difficulty|step` of the run at which the second video plays.
inline constexpr int RunVideoPoint = 94800076;
/// By first AI level, `a|b|c`.
inline constexpr int AiAttackFactors = 94801000;
/// By second AI level, `a|b|c`; whole numbers.
inline constexpr int AiDangerFactors = 94801001;
inline constexpr int AiThreatSpread = 94801002;
/// Values of `groupKind` whose stage preparation shows the extra button.
inline constexpr int ExtraButtonGroupKinds = 94801003;
/// The number of texts from `TextId::FirstTip`.
inline constexpr int TipCount = 94906000;
/// How long a press must last to be a long press, in seconds.
inline constexpr int ClickInterval = 94907000;
/// `a|b|...`, each 0 to 5.
inline constexpr int ShownOptionNumbers = 94908000;
/// Texts `a|b|...`.
inline constexpr int ShownOptionKeys = 94909000;
inline constexpr int MaxPurchaseQuantity = 94920060;
/// The factor on heals under state 2012.
inline constexpr int WeakenedHealFactor = 94920080;
/// Text ids `a|b|...`.
inline constexpr int LoadingTips = 94940000;
/// Further tips, once chapter 20002000 is held.
inline constexpr int LoadingTipsSecond = 94940001;
/// Once chapter 20005000 is held.
inline constexpr int LoadingTipsThird = 94940002;
/// Once chapter 20007000 is held.
inline constexpr int LoadingTipsFourth = 94940003;
/// Sprite names `a|b|...`.
inline constexpr int LoadingPictures = 94940010;
/// Item ids `a|b|...`.
inline constexpr int ProfileItems = 94940500;
inline constexpr int FirstLightIntensity = 94942010;
inline constexpr int DefaultLightIntensity = 94942020;

// Unlock rules: `requirement|grey flag|locked text id`. See `GameRoot::IsFeatureOpen`.

inline constexpr int ShowcaseTab2Rule = 94800002;
inline constexpr int ShowcaseTab4Rule = 94800003;
inline constexpr int RosterRule = 94800017;
inline constexpr int ChapterTab1Rule = 94800018;
inline constexpr int ChapterTab2Rule = 94800019;
inline constexpr int ChapterTab4Rule = 94800020;
inline constexpr int ShopRule = 94800021;
inline constexpr int QuestsRule = 94800022;
inline constexpr int AutoPlayRule = 94800024;
inline constexpr int SpeedRule = 94800028;
inline constexpr int StartRule = 94800029;
inline constexpr int UnitOptionsRule = 94800030;
inline constexpr int ClearRateRule = 94800035;
inline constexpr int VotingRule = 94800067;
inline constexpr int VoiceSamplesRule = 94800071;

// Each holds a `SoundRow` id. See `GameBehaviour::PlaySoundByConstant`.

inline constexpr int CellLongPressSound = 94930000;
inline constexpr int CellClickSound = 94930001;
inline constexpr int LongPressSound = 94930002;
inline constexpr int ClickSound = 94930003;
inline constexpr int TitleOpenSound = 94930004;
inline constexpr int HubOpenSound = 94930005;
inline constexpr int FirstBannerSound = 94930006;
inline constexpr int SecondBannerSound = 94930007;
inline constexpr int RunOpenSound = 94930009;

}  // namespace game::ConstantId

/// Keys of the `ConstantRow`s that are found by key.
namespace game::ConstKey {

/// Seconds per point of stamina.
inline constexpr char RefillSeconds[] = "RefillSeconds";

}  // namespace game::ConstKey
