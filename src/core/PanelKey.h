/*
 * Gives each panel one constant for its key, so that code which opens, finds or returns to a panel
 * spells it the same way. UiState, for instance, uses these texts to find and open the video
 * gallery and as the fallback of its return keys. No two constants hold the same text, so a key
 * can also index a map. `PanelArg` at the end holds an argument and not a key: a number written as
 * text, because that is the form in which panels receive it.
 */
#pragma once

/// A panel's key is the name of its class, of its prefab and of its object, and what links in data rows call
/// it.
namespace game::PanelKey {

// The list is sorted by constant name. The text is the constant's name plus "Panel", as in
// `Activity` and "ActivityPanel", except for the few keys that end in Dialog or Popup. Each
// constant is a char array, so `==` between two of them compares addresses; make one side a
// std::string_view to compare the texts.
inline constexpr char Activity[] = "ActivityPanel";
inline constexpr char ActivityChoice[] = "ActivityChoicePanel";
inline constexpr char AreaSelect[] = "AreaSelectPanel";
// Several battle keys have names that are close to each other, and all of them convert to the same
// string types. Passing the wrong one compiles and shows only at run time, as another panel or
// none.
inline constexpr char BattleEnd[] = "BattleEndPanel";
inline constexpr char BattleInfo[] = "BattleInfoPanel";
inline constexpr char BattleOutcome[] = "BattleOutcomePanel";
inline constexpr char BattleReport[] = "BattleReportPanel";
inline constexpr char BattleResult[] = "BattleResultPanel";
inline constexpr char BattleTransition[] = "BattleTransitionPanel";
inline constexpr char CharacterProfile[] = "CharacterProfilePanel";
inline constexpr char CharacterSheet[] = "CharacterSheetPanel";
inline constexpr char ChestOpen[] = "ChestOpenPanel";
inline constexpr char CollectionGroup[] = "CollectionGroupPanel";
inline constexpr char CollectionList[] = "CollectionListPanel";
inline constexpr char CollectionMilestone[] = "CollectionMilestonePanel";
inline constexpr char CounterRefill[] = "CounterRefillPanel";
inline constexpr char CutscenePreview[] = "CutscenePreviewPanel";
inline constexpr char DailyLogin[] = "DailyLoginPanel";
inline constexpr char Equipment[] = "EquipmentPanel";
inline constexpr char EquipmentGrade[] = "EquipmentGradePanel";
inline constexpr char EquipmentLevel[] = "EquipmentLevelPanel";
inline constexpr char EquipmentReveal[] = "EquipmentRevealPanel";
inline constexpr char FeatureUnlock[] = "FeatureUnlockPanel";
inline constexpr char FieldObjectInfo[] = "FieldObjectInfoPanel";
inline constexpr char FieldResult[] = "FieldResultPanel";
inline constexpr char FieldScreen[] = "FieldScreenPanel";
inline constexpr char GameSettings[] = "GameSettingsPanel";
inline constexpr char Guide[] = "GuidePanel";
inline constexpr char GuidePages[] = "GuidePagesPanel";
// UiState::GetReturnPanelKey answers with this key for a panel that has no stored return key.
inline constexpr char Hub[] = "HubPanel";
inline constexpr char ItemTip[] = "ItemTipPanel";
inline constexpr char ItemUse[] = "ItemUsePanel";
inline constexpr char KeyedOptionSelect[] = "KeyedOptionSelectPanel";
// Inside this namespace, plain `Language` means this text; the enum has to be written
// `game::Language` there.
inline constexpr char Language[] = "LanguagePanel";
inline constexpr char LeagueRanking[] = "LeagueRankingPanel";
inline constexpr char LevelUp[] = "LevelUpPanel";
inline constexpr char LevelUpResult[] = "LevelUpResultPanel";
inline constexpr char LinkPrompt[] = "LinkPromptPanel";
inline constexpr char LoadingOverlay[] = "LoadingOverlayPanel";
// The key of a panel, "MainPanel"; `SceneName::Main` is the scene "Main". The two are not
// interchangeable.
inline constexpr char Main[] = "MainPanel";
inline constexpr char MarchTransition[] = "MarchTransitionPanel";
inline constexpr char MessageBox[] = "MessageBoxPanel";
inline constexpr char NameEntry[] = "NameEntryPanel";
inline constexpr char NewUnit[] = "NewUnitPanel";
inline constexpr char OfferDetail[] = "OfferDetailPanel";
inline constexpr char OfferGroup[] = "OfferGroupPanel";
inline constexpr char OfferList[] = "OfferListPanel";
inline constexpr char OptionSelect[] = "OptionSelectPanel";
inline constexpr char Outfit[] = "OutfitPanel";
inline constexpr char PartyFormation[] = "PartyFormationPanel";
inline constexpr char PassPreview[] = "PassPreviewPanel";
inline constexpr char PlayerProfile[] = "PlayerProfilePanel";
inline constexpr char PurchaseQuantity[] = "PurchaseQuantityPanel";
inline constexpr char Quit[] = "QuitPanel";
inline constexpr char Ranking[] = "RankingPanel";
inline constexpr char RewardGrid[] = "RewardGridPanel";
inline constexpr char RewardNotice[] = "RewardNoticePanel";
inline constexpr char RewardPass[] = "RewardPassPanel";
inline constexpr char RewardPopup[] = "RewardPopupPanel";
inline constexpr char RewardReveal[] = "RewardRevealPanel";
inline constexpr char RewardSequence[] = "RewardSequencePanel";
inline constexpr char Shop[] = "ShopPanel";
inline constexpr char ShowcasePool[] = "ShowcasePoolPanel";
inline constexpr char ShowcaseShop[] = "ShowcaseShopPanel";
inline constexpr char SoundSample[] = "SoundSamplePanel";
inline constexpr char StageConditions[] = "StageConditionsPanel";
inline constexpr char StagePreparation[] = "StagePreparationPanel";
inline constexpr char StoryDialogue[] = "StoryDialoguePanel";
inline constexpr char Stronghold[] = "StrongholdPanel";
inline constexpr char StrongholdBattleIntro[] = "StrongholdBattleIntroPanel";
inline constexpr char StrongholdChange[] = "StrongholdChangePanel";
inline constexpr char StrongholdRecords[] = "StrongholdRecordsPanel";
inline constexpr char StubMenu[] = "StubMenuPanel";
inline constexpr char SupportPrompt[] = "SupportPromptPanel";
// The text has no "Panel" ending, so it cannot be built from a prefix and that suffix. The same
// holds for `TypedConfirmDialog` and `ValuePairPopup`.
inline constexpr char TextInputDialog[] = "TextInputDialog";
inline constexpr char Title[] = "TitlePanel";
inline constexpr char Toast[] = "ToastPanel";
inline constexpr char TypedConfirmDialog[] = "TypedConfirmDialog";
inline constexpr char UnitCollection[] = "UnitCollectionPanel";
inline constexpr char UnitDetail[] = "UnitDetailPanel";
inline constexpr char UnitOption[] = "UnitOptionPanel";
inline constexpr char UnitProfile[] = "UnitProfilePanel";
inline constexpr char UnitShowcase[] = "UnitShowcasePanel";
inline constexpr char ValuePairPopup[] = "ValuePairPopup";
// UiState::OpenVideoGallery looks for an open panel under this key and opens one if there is none.
// It then casts the panel to `VideoGalleryPanel`, so the prefab of this name must carry that
// class, or the video is never passed on.
inline constexpr char VideoGallery[] = "VideoGalleryPanel";
inline constexpr char Vote[] = "VotePanel";
inline constexpr char WebNotice[] = "WebNoticePanel";

/// Asks for the spending tier before a purchase, on builds of variant 5. This game ships no such panel.
inline constexpr char PurchaseGate[] = "PurchaseGatePanel";

}  // namespace game::PanelKey

/// Texts handed to `UIPanel::ApplyArgument`.
namespace game::PanelArg {

/// The key of the shop that sells premium currency.
inline constexpr char ShopSection[] = "10";

}  // namespace game::PanelArg
