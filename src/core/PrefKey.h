#pragma once

/// Keys of the player preferences. Saved games depend on these texts: never change one. A key with `{0}` is a
/// pattern for `Format`.
namespace game::PrefKey {

/// A GUID, made on first use. It is the key of the save: losing it loses the game.
inline constexpr char ClientId[] = "ClientId";
/// A `Language` name; empty follows the operating system.
inline constexpr char Language[] = "Language";
/// 1 or 0 (1).
inline constexpr char HighFrameRate[] = "HighFrameRate";
/// 1 or 0 (1).
inline constexpr char EffectsEnabled[] = "EffectsEnabled";
/// 1 or 0 (0): units approach by themselves.
inline constexpr char BehaviourSwitch[] = "BehaviourSwitch";
/// Followed by the side. 1 or 0 (0): that side's AI is on now.
inline constexpr char AutoBattleKeyPrefix[] = "AutoBattleKeyPrefix";
/// By player id. 1 or 0 (0): the player wants auto battle.
inline constexpr char AutoPreferenceFormat[] = "AutoPreferenceFormat_{0}";
/// By player id: the index of the game speed step (0).
inline constexpr char SpeedStepFormat[] = "SpeedStepFormat_{0}";
/// By character id. 1 or 0 (1): this unit takes part in auto battle.
inline constexpr char UnitToggleKey[] = "UnitToggleKey_{0}";
/// Between the player id and the key, in `GameRoot::GetPlayerKey`.
inline constexpr char PlayerKeySeparator[] = "PlayerKeySeparator";
/// In their place while nobody is signed in.
inline constexpr char PlayerKeyFallbackPrefix[] = "PlayerKeyFallbackPrefix";
/// After the player id: the completed guide groups, joined by `|`.
inline constexpr char ReadNoticesSuffix[] = "ReadNoticesSuffix";
/// By audio channel: a float (1).
inline constexpr char ChannelVolumeFormat[] = "ChannelVolumeFormat_{0}";
/// Followed by the audio channel. 1 is sound on, 0 muted (1).
inline constexpr char ChannelMutePrefix[] = "ChannelMutePrefix";
/// Followed by the player id: the characters of the last party that set out, joined by `|`.
inline constexpr char LastPartyKey[] = "LastPartyKey";
/// By player. 1 once a battle with a branch wave was won.
inline constexpr char BranchWaveCleared[] = "BranchWaveCleared";
inline constexpr char AccountCounter[] = "AccountCounter";
/// By player. A number that the battle may keep.
inline constexpr char PlayerCounter[] = "PlayerCounter";
/// JSON: the current local account.
inline constexpr char ProfileRecord[] = "ProfileRecord";
/// JSON: all local accounts.
inline constexpr char RecordList[] = "RecordList";
inline constexpr char LegacyProfileA[] = "LegacyProfileA";
inline constexpr char LegacyProfileB[] = "LegacyProfileB";
/// 1 or 0 (0).
inline constexpr char LinkVisited[] = "LinkVisited";
/// The same by player id.
inline constexpr char LinkVisitedForUser[] = "LinkVisitedForUser_{0}";
/// A `ServiceChoice` name.
inline constexpr char ServiceChoice[] = "ServiceChoice";
/// 1 or 0 (1): reminders at all.
inline constexpr char NoticesOn[] = "NoticesOn";
/// 1 or 0 (1): reminders at fixed times.
inline constexpr char NoticeGroupA[] = "NoticeGroupA";
/// 1 or 0 (1): the reminder of full stamina.
inline constexpr char NoticeGroupB[] = "NoticeGroupB";
/// 1 or 0 (1): reminders from 21:00 to 07:59.
inline constexpr char NightNotices[] = "NightNotices";
/// Followed by the log channel. Above 0 is on (0).
inline constexpr char LogChannelPrefix[] = "LogChannelPrefix";
inline constexpr char ContentVersion[] = "ContentVersion";
inline constexpr char ContentOption[] = "ContentOption";
/// Switches the battle's cell inspector on.
inline constexpr char CellInspector[] = "CellInspector";
/// Switches the battle's coordinate overlay on.
inline constexpr char CellCoordinates[] = "CellCoordinates";
inline constexpr char SpareTextA[] = "SpareTextA";
inline constexpr char SpareTextB[] = "SpareTextB";
inline constexpr char SpareTextC[] = "SpareTextC";
inline constexpr char SpareTextD[] = "SpareTextD";
inline constexpr char SpareTextE[] = "SpareTextE";
inline constexpr char SpareTextF[] = "SpareTextF";
inline constexpr char SpareNumber[] = "SpareNumber";
inline constexpr char SpareSwitchA[] = "SpareSwitchA";
inline constexpr char SpareSwitchB[] = "SpareSwitchB";
inline constexpr char LinkedText[] = "LinkedText";
inline constexpr char LinkedNumber[] = "LinkedNumber";
inline constexpr char ServiceText[] = "ServiceText";

}  // namespace game::PrefKey
