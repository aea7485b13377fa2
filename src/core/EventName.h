#pragma once

/// The events of the game root's bus. Each comment begins with the payload, whose elements have exactly these
/// types; `x?` may be absent. Dispatch is synchronous, and an event that nobody hears is lost.
namespace game::EventName {

// Messages and tips

/// [Shared<ResponseEnvelope>] A request was refused.
inline constexpr char RequestFailed[] = "RequestFailed";
/// [] A request was refused for lack of stamina.
inline constexpr char ResourceShortage[] = "ResourceShortage";
/// [int text id, int title id, int confirm label id, int cancel label id, Callback<> or null, format
/// arguments...] Show the message box. An id of 0 is the default; a cancel label of -1 means no cancel
/// button.
inline constexpr char MessageBox[] = "MessageBox";
/// [text message, text confirm, text cancel, text title], each may be null. Replaces the texts of the box
/// just shown.
inline constexpr char MessageBoxTexts[] = "MessageBoxTexts";
/// [int] The font size of the message.
inline constexpr char MessageBoxFontSizeRequested[] = "MessageBoxFontSizeRequested";
/// [text panel key...] Hide the box if it is listed, or if nothing is.
inline constexpr char MessageBoxHideRequested[] = "MessageBoxHideRequested";
/// [int chapter or stage id] Show what unlocks it.
inline constexpr char RequirementListRequested[] = "RequirementListRequested";
/// [int text id] Show a toast.
inline constexpr char ShowHint[] = "ShowHint";
/// [int text id, text argument] Show a two-second notice.
inline constexpr char ToastTextRequested[] = "ToastTextRequested";
/// [int row id, bool?, Shared<LevelScaledValue> or null?, tag?] Explain a row.
inline constexpr char ItemTipRequested[] = "ItemTipRequested";
/// [] Hide the item tip.
inline constexpr char ItemTipHideRequested[] = "ItemTipHideRequested";
/// [int step] A milestone was passed. Nothing listens.
inline constexpr char ProgressStepEvent[] = "ProgressStepEvent";

// Loading overlay, top bar, title, lists

/// [] Put the loading screen up. Not counted.
inline constexpr char LoadingScreenShowEvent[] = "LoadingScreenShowEvent";
/// [] Lift the loading screen; nothing else does.
inline constexpr char LoadingScreenHideEvent[] = "LoadingScreenHideEvent";
/// [] The wait mark's count goes up by one.
inline constexpr char PanelLoadStartedEvent[] = "PanelLoadStartedEvent";
/// [] The wait mark's count goes down by one.
inline constexpr char PanelLoadedEvent[] = "PanelLoadedEvent";
/// [] The overlay's cover goes on. Not counted: one `UiShownEvent` ends any number.
inline constexpr char UiHiddenEvent[] = "UiHiddenEvent";
/// [] The cover goes off.
inline constexpr char UiShownEvent[] = "UiShownEvent";
/// [int header mode, Ref<UIPanel>, int help row id, bool home button] The top panel asks for the top bar. Its
/// back action is stored in `UiState::openedPanelCallback` after the dispatch.
inline constexpr char PanelOpened[] = "PanelOpened";
/// [Ref<UIPanel>] A panel with a header is destroyed.
inline constexpr char PanelClosedEvent[] = "PanelClosedEvent";
/// [] A panel without a header is destroyed.
inline constexpr char PlainPanelClosed[] = "PlainPanelClosed";
/// [bool] True: the hub is shown, and the back group hidden.
inline constexpr char TopBarAtHomeEvent[] = "TopBarAtHomeEvent";
/// [bool] Show or hide the bar's back area.
inline constexpr char TopBarBackAreaShownEvent[] = "TopBarBackAreaShownEvent";
/// [] Escape acts as the back button.
inline constexpr char TopBarBackEvent[] = "TopBarBackEvent";
/// [] The sign-in failed or was lost: offer the start button again.
inline constexpr char StartButtonShowEvent[] = "StartButtonShowEvent";
/// [] Hide the start button.
inline constexpr char StartButtonHideEvent[] = "StartButtonHideEvent";
/// [Ref<GameObject> cell, array element] Fill a list cell. All lists share it, so a listener ignores cells
/// that are not its own.
inline constexpr char ScrollCellBoundEvent[] = "ScrollCellBoundEvent";
/// [Ref<GameObject> cell, int index] The same from the default cell source.
inline constexpr char ScrollCellIndexBound[] = "ScrollCellIndexBound";

// The mirror of the player's state, before an answer's own listeners

/// [] Small records were merged.
inline constexpr char SmallRecordsChanged[] = "SmallRecordsChanged";
/// [] The answer changed quests.
inline constexpr char OffersChanged[] = "OffersChanged";
/// [] The answer carries items or counters.
inline constexpr char PlayerDataChangedEvent[] = "PlayerDataChangedEvent";
/// [] The owned units were refreshed.
inline constexpr char UnitRecordsChanged[] = "UnitRecordsChanged";
/// [] The difficulty of the run changed.
inline constexpr char CurrentRunChanged[] = "CurrentRunChanged";
/// [Shared<GameMessage> answer] A store pack was delivered.
inline constexpr char ActivityRecordsChangedEvent[] = "ActivityRecordsChangedEvent";
/// [int text id] A pushed answer carries a result code.
inline constexpr char CodePushed[] = "CodePushed";
/// [MailRecord] A mail of kind 1 or 4 came.
inline constexpr char NewFeedRecordEvent[] = "NewFeedRecordEvent";
/// [MailRecord] A mail of kind 3 came.
inline constexpr char Kind3MailReceived[] = "Kind3MailReceived";
/// [] The timed events need fetching again.
inline constexpr char TimedEventsStale[] = "TimedEventsStale";
/// [] The player's experience changed.
inline constexpr char PlayerExpChanged[] = "PlayerExpChanged";

// Battle: input

/// [Vector2 cell] Select the unit there, or move to the cell. Ignored while input is locked.
inline constexpr char SelectUnitAtCellEvent[] = "SelectUnitAtCellEvent";
/// [Vector2 cell] Show the tooltip of that cell.
inline constexpr char FieldObjectInfoShowEvent[] = "FieldObjectInfoShowEvent";
/// [] A unit was picked up: the tooltip hides.
inline constexpr char FieldObjectInfoHideEvent[] = "FieldObjectInfoHideEvent";
/// [Ref<UnitModel>, bool aiming] Select the unit; true shows the area of its special action.
inline constexpr char AimingModeChangedEvent[] = "AimingModeChangedEvent";
/// [] The acting side is done. Ignored while input is locked or the battle is over.
inline constexpr char EndTurnRequestedEvent[] = "EndTurnRequestedEvent";

// Battle: flow

/// [] Run the triggers of the battle's start.
inline constexpr char StartBattleRequested[] = "StartBattleRequested";
/// [int side, int turn] A phase opens: play the banner.
inline constexpr char TurnPhaseChangedEvent[] = "TurnPhaseChangedEvent";
/// [int side] The side may act now; timed effects expire.
inline constexpr char GameplayClock[] = "GameplayClock";
/// [] The input lock was written, perhaps with the same value.
inline constexpr char ActionFlagChanged[] = "ActionFlagChanged";
/// [] A wave is decided, also one with more to come: pop-ups close.
inline constexpr char BattleEnded[] = "BattleEnded";
/// [int winning side] The end routine began.
inline constexpr char StopAi[] = "StopAi";
/// [] The cover is opaque: build the next wave.
inline constexpr char MarchOutFinishedEvent[] = "MarchOutFinishedEvent";
/// [] The next wave stands: walk in.
inline constexpr char MarchInEvent[] = "MarchInEvent";
/// [] All units have arrived.
inline constexpr char MarchInFinishedEvent[] = "MarchInFinishedEvent";
/// [] The result panel starts.
inline constexpr char BattleResultShownEvent[] = "BattleResultShownEvent";
/// [] Acts as the retry button.
inline constexpr char RetryStageEvent[] = "RetryStageEvent";

// Battle: units and display

/// [Ref<UnitModel>] Show the unit in the HUD.
inline constexpr char UnitFocusedEvent[] = "UnitFocusedEvent";
/// [int unit serial]
inline constexpr char UnitHitPointsChanged[] = "UnitHitPointsChanged";
/// [int unit serial]
inline constexpr char UnitShieldChanged[] = "UnitShieldChanged";
/// [int unit serial] A body part was hit.
inline constexpr char UnitPartsChangedEvent[] = "UnitPartsChangedEvent";
/// [Ref<UnitModel>] A death animation has ended. The end of a battle waits for every one.
inline constexpr char UnitDied[] = "UnitDied";
/// [Ref<UnitModel>] A unit's skeleton is loaded; a running AI rebuilds its queue.
inline constexpr char UnitActorLoaded[] = "UnitActorLoaded";
/// [int old renderer's instance id, Ref<SkeletonRenderer> or null] Bone attachments bind again.
inline constexpr char RendererSwapped[] = "RendererSwapped";
/// [Vector2 cell] The cell began or ceased to block.
inline constexpr char CellPassabilityChanged[] = "CellPassabilityChanged";
/// [bool] Show or hide the HUD.
inline constexpr char BattleHudVisibleEvent[] = "BattleHudVisibleEvent";
/// [bool show, text?] The announcement strip.
inline constexpr char BattleBannerEvent[] = "BattleBannerEvent";
/// [bool entering] A close-up on a unit begins or ends.
inline constexpr char BattleExtraToggleEvent[] = "BattleExtraToggleEvent";
/// [Ref<UnitModel>, Shared<SkinRow>] Play the cut-in.
inline constexpr char SkillCutInEvent[] = "SkillCutInEvent";
/// [bool?] False mirrors the scene's flip target; true or nothing restores it.
inline constexpr char FacingEvent[] = "FacingEvent";
/// [float?] The scene light's intensity; nothing means the default.
inline constexpr char SceneLightIntensity[] = "SceneLightIntensity";
/// [map of cell to AiOption] Scores for the cell inspector.
inline constexpr char CellScores[] = "CellScores";

// Story

/// [text command, Ref<GameObject> actor, Vector3 world position, int side] A bubble, a narration, or hide.
inline constexpr char CaptionCommandEvent[] = "CaptionCommandEvent";
/// [] The last queued voice has ended.
inline constexpr char VoiceQueueFinishedEvent[] = "VoiceQueueFinishedEvent";

// Guide

/// [Shared<GuideRow>] Start this step in the open guide panel.
inline constexpr char OpenNoticeEntry[] = "OpenNoticeEntry";
/// [int wait id] What a step waited for has happened.
inline constexpr char GuideWaitSignalEvent[] = "GuideWaitSignalEvent";
/// [int guide row id] The player did the step.
inline constexpr char GuidePointerDoneEvent[] = "GuidePointerDoneEvent";
/// [int guide row id] The step's target went away unused.
inline constexpr char GuidePointerLostEvent[] = "GuidePointerLostEvent";

// Rewards

/// [bool skip?] Show the next entry. Exactly one per step.
inline constexpr char PopupQueueNextEvent[] = "PopupQueueNextEvent";
/// [] Start the next group.
inline constexpr char PopupGroupDoneEvent[] = "PopupGroupDoneEvent";
/// [] The last summary closed.
inline constexpr char RewardPopupClosed[] = "RewardPopupClosed";
/// [] An equipment view closed; the popup queue does not advance on it.
inline constexpr char EquipmentViewClosed[] = "EquipmentViewClosed";
/// [] One reveal has ended.
inline constexpr char RevealFinishedEvent[] = "RevealFinishedEvent";
/// [] The ceremony has ended.
inline constexpr char RewardSequenceFinishedEvent[] = "RewardSequenceFinishedEvent";

// Screens

/// [] Redraw the chapter progress.
inline constexpr char CollectionRefreshEvent[] = "CollectionRefreshEvent";
/// [int character id] A card of the side list was chosen.
inline constexpr char UnitSelected[] = "UnitSelected";
/// [] The player's name or avatar changed.
inline constexpr char ProfileChanged[] = "ProfileChanged";
/// [] A quest's reward was claimed.
inline constexpr char OfferRewardClaimed[] = "OfferRewardClaimed";
/// [] The same in the offer group panel.
inline constexpr char OfferGroupChangedEvent[] = "OfferGroupChangedEvent";
/// [] A choice was confirmed.
inline constexpr char ActivityChoiceChanged[] = "ActivityChoiceChanged";
/// [list of int] Preselect these options.
inline constexpr char OptionSelectionGivenEvent[] = "OptionSelectionGivenEvent";
/// [list of int]
inline constexpr char OptionSelectionConfirmedEvent[] = "OptionSelectionConfirmedEvent";
/// [list of int]
inline constexpr char KeyedOptionSelectionConfirmedEvent[] = "KeyedOptionSelectionConfirmedEvent";

// Platform

/// [] A purchase begins.
inline constexpr char StoreRequestStarted[] = "StoreRequestStarted";
/// [int code, text or null] Show the error text.
inline constexpr char SdkError[] = "SdkError";
/// []
inline constexpr char SdkReady[] = "SdkReady";
/// [] Precedes `SdkError`.
inline constexpr char ServiceError[] = "ServiceError";
/// [] Show the store's notice.
inline constexpr char StoreNotice[] = "StoreNotice";
/// [] Show the notice before quitting.
inline constexpr char QuitNotice[] = "QuitNotice";

}  // namespace game::EventName
