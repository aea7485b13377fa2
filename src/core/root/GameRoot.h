#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/EventArgs.h"
#include "core/Game.h"
#include "core/Language.h"

namespace game {

class GuideTriggerService;
struct WebApiRecord;

/// For the `cancelTextId` of a message box.
inline constexpr int kNoButton = -1;
/// For any label of a message box.
inline constexpr int kDefaultLabel = 0;

/// The meeting point of the client: it starts the game, owns the tables and the state that screens share,
/// knows the services, and carries the events. It lives as long as the world does, through scenes and
/// restarts.
///
/// Its sources in this folder are cut by topic, much as the sections below are.
class GameRoot : public Tracked {
 public:
  static GameRoot& Instance();

  GameRoot();
  ~GameRoot() override;

  // Start-up

  /// Builds the root object and loads the content, then calls `onReady`. Once that was done, it calls
  /// `onReady` at once, unless asked to load everything again. While a load is under way, `onReady` waits for
  /// its end in place of the callback that was handed in before.
  void Init(Callback<> onReady, bool reloadWhenInitialised);
  /// Loads the content again.
  void Reload(Callback<> onReady);
  /// The initial load's two reports.
  void OnTablesLoaded();
  void OnAssetsReady();
  void InvokeInitCallback();
  /// Closes the save and starts over from the first scene. The first also logs that it does.
  static void RestartToTitle();
  static void RestartToTitleB();
  /// 60 or 30 frames a second, as the player has chosen.
  static void ApplyFrameRate();

  // Events

  /// Components register through `GameBehaviour`, which takes their listeners back for them.
  void AddListener(std::string_view eventName, EventHandler handler);
  void RemoveListener(std::string_view eventName, const EventHandler& handler);
  /// Calls the event's present listeners in order, before it returns. Their failures reach the caller.
  static void DispatchEvent(std::string_view eventName, const EventArgs& args = {});

  void AddResponseListener(RequestKind kind, ResponseHandler handler);
  void RemoveResponseListener(RequestKind kind, const ResponseHandler& handler);
  /// The last stop of an answer: a refusal is shown; a success opens the panel that waited for it, or else
  /// goes to the listeners of its kind.
  void OnResponse(const ResponseEnvelope& answer);
  /// Keeps an answer about the player's stronghold, or about the battle log, in the `UiState`.
  void StoreAnswer(const ResponseEnvelope& answer);
  void SetParkedAnswer(const ResponseEnvelope& answer);

  void AddNamedCallback(std::string_view name, NamedCallback callback);
  void RemoveNamedCallback(std::string_view name, const NamedCallback& callback);
  /// Whether one was ever added.
  bool HasNamedCallback(std::string_view name) const;
  /// Logs a failure, and calls the callbacks of the request's name either way.
  void OnWebRequestDone(HttpRequest& request);

  /// The handler is called each time the last asset load in flight ends.
  void AddActionHandler(Callback<> handler) { allLoadsDone.Add(std::move(handler)); }
  void RemoveActionHandler(const Callback<>& handler) { allLoadsDone.Remove(handler); }
  int GetLoadsInFlight() const { return loadsInFlight; }
  void BeginAssetLoad() { ++loadsInFlight; }
  void EndAssetLoad();

  // Services

  /// Null before the first `Init`.
  Ref<GameObject> GetRootObject() const { return rootObject; }
  ConfigDataStore& GetDataStore() const { return *dataStore; }
  /// A restart replaces it: never keep it.
  UiState& GetUiState() const { return *uiState; }

  // A slot is null while its component is absent.
  Ref<AssetLoader> GetAssetLoader() const { return assetLoader; }
  Ref<AudioManager> GetAudioManager() const { return audioManager; }
  Ref<EffectsManager> GetEffectsManager() const { return effectsManager; }
  Ref<PopupQueue> GetPopupQueue() const { return popupQueue; }
  Ref<BackKeyHandler> GetTitleGlue() const { return backKeyHandler; }
  // These three exist only in the battle scene.
  Ref<BattleController> GetGameplayController() const { return battleController; }
  Ref<BattleSceneView> GetUiRootHolder() const { return battleSceneView; }
  Ref<BattleGrid> GetWorldManager() const { return battleGrid; }
  bool HasGameplayController() const { return static_cast<bool>(battleController); }
  /// Whether the AI plays that side; false outside a battle.
  bool IsControllerViewEnabled(int side) const;

  void SetAssetLoader(const Ref<AssetLoader>& service) { assetLoader = service; }
  void SetAudioManager(const Ref<AudioManager>& service) { audioManager = service; }
  void SetEffectsManager(const Ref<EffectsManager>& service) { effectsManager = service; }
  void SetPopupQueue(const Ref<PopupQueue>& service) { popupQueue = service; }
  void SetTitleGlue(const Ref<BackKeyHandler>& service) { backKeyHandler = service; }
  void SetGameplayController(const Ref<BattleController>& service) { battleController = service; }
  void SetUiRootHolder(const Ref<BattleSceneView>& service) { battleSceneView = service; }
  void SetWorldManager(const Ref<BattleGrid>& service) { battleGrid = service; }

  // Made on first use.
  GameSpeedControl& GetGameSpeedControl();
  FunctionNavigator& GetFunctionNavigator();
  /// Finds the tutorial step that is due.
  GuideTriggerService& GetLazyService();
  /// The opening battles with their squads; `battleCounter` picks one.
  IndexedPairTable& GetDefaultSquads();

  /// Has the click listeners in `unlockListeners` test their rules again, and drops the dead ones.
  void ClearTrackedObjects();
  /// Undoes what a session may have left behind: automatic play, the game speed and the completed guides.
  static void ResetTransientState();
  /// Empties the caches of assets, sounds and content.
  void UnloadAll();
  static void QuitGame();
  /// Nothing needs doing when the game goes to the background: every change is saved as it is made.
  void OnAppPaused() {}

  // Prefabs

  /// Makes an instance under `parent` (or none) and hands it over: inside this call when the prefab is
  /// cached. The prefab stays cached while the instance lives.
  static void LoadAsset(std::string_view path, Ref<Transform> parent, LoadedHandler onLoaded);
  /// For a prefab that is cached already, so preload it. Otherwise null, with an error line.
  static Ref<GameObject> LoadPrefabSync(std::string_view path, Ref<Transform> parent);
  /// The same without a parent; `onFailed` follows the error line when there is no such prefab.
  static void LoadPanelPrefab(std::string_view path, LoadedHandler onLoaded, Callback<> onFailed);
  /// An instance at its parent's origin.
  static GameObject& InstantiateUnder(GameObject& prefab, Ref<Transform> parent);

  // Rows

  /// A row of any class. Null for id 0; null with an error line for an unknown id.
  static Shared<ConfigRow> GetRowById(int id);
  /// By level.
  const OrderedMap<int, Shared<LevelExpRow>>& GetIndexedRows();

  struct SequenceEntry {
    int index;
    float value;
  };
  /// The pre-rolled value that follows `index`. After the last comes index 1.
  SequenceEntry GetNextSequenceEntry(int index) const;

  /// The value of the first `ConstantRow` with that key.
  static std::optional<std::string> TryGetConstant(std::string_view key);
  /// Whether a row's `channelList` names this build's platform.
  static bool IsInListSetting(std::string_view channelList);
  /// Whether an unlock rule, `requirement|grey flag|locked text id`, is met. Requirement 0 is open, -1
  /// locked, below `kFirstStageRequirement` a player level, and else a stage that must be cleared.
  static bool IsFeatureOpen(int constantId);
  static constexpr int kFirstStageRequirement = 10000;
  /// Whether it is an ordinary skill that deals damage.
  static bool IsLinkedEffectOfKind(const SkillRow& skill);

  // Texts

  Language GetLanguage() const { return language; }
  /// Also stores the choice. The texts change with the next restart.
  void SetLanguage(Language newLanguage);
  /// The operating system's language, or the build's default.
  static Language GetSystemLanguageIndex();
  /// Switches to the first language that this platform offers, unless it offers the current one.
  void RestrictLanguageToPlatform();

  /// Empty for id 0. An unknown id logs an error and shows as itself.
  static std::string GetText(int textId, const TextArgs& args = {});
  /// The text in a colour, given as "#rrggbb" or without the "#".
  static std::string GetMarkedText(std::string_view color, int textId, const TextArgs& args = {});
  static bool HasTextRow(int textId);
  static int GetRandomTipId();
  /// The text in the colour of a quality.
  static std::string FormatByKind(const FormatArg& value, int quality);
  /// The backdrop sprite of a chapter tab.
  static std::string GetKindLabel(int kind);

  static std::string GetLanguageFontPath();
  static std::string GetLanguageAssetPath();
  /// Whether the table has one asset for each language.
  static bool IsLanguageTable(std::string_view tableName);

  // Messages and panels

  /// A message box with only its default button.
  static void ShowMessage(int textId, const TextArgs& args = {});
  static void ShowMessage(int textId, int confirmTextId, Callback<> onConfirm, int cancelTextId = kNoButton,
                          int titleTextId = kDefaultLabel, const TextArgs& args = {});
  /// The same with literal texts. Without `cancel` there is no such button; the others have defaults.
  static void ShowMessageTexts(std::string message, std::optional<std::string> confirm = {},
                               Callback<> onConfirm = {}, std::optional<std::string> cancel = {},
                               std::optional<std::string> title = {}, const TextArgs& args = {});
  /// The text of that id if there is one, else `text`.
  static void ShowTextOrMessage(std::string text, int textId);
  /// Says why an unlock rule is not met.
  static void ShowConstantMessage(int constantId);
  /// Tells the player of a `ClientEventCode` from the network transport.
  static void OnClientEvent(uint8_t code);

  /// Starts a guide step, or follows its link when it points at nothing.
  static void OpenNotice(const Shared<GuideRow>& step);
  /// Records the step's group as completed.
  static void MarkNoticeRead(const GuideRow& step);

  /// Plays the dialogue that begins with that line.
  static void OpenPanelWithCallback(int firstLineId, Callback<> onEnded);
  /// Goes on from the title.
  static void OpenPendingPanel();
  /// The support prompt.
  static void OpenInfoPanel();
  /// Starts the current one of the opening battles.
  static void OpenRecordPanel();
  /// Has a character's figure strike the next pose of the cycle.
  static void ShowNextListEntry(const CharacterAnimationRow& art, Ref<GameObject> figure);

  /// Shows what the player gained; see `PopupQueue::Start`.
  static void QueuePopups(const std::vector<NoticeRecord>& rewards, bool mode = false);
  static void QueueMessagePopups(const GameMessage& answer, bool mode = false);
  static void QueueAnswerPopups(const ResponseEnvelope& answer, bool mode = false);

  // Settings

  /// Whether the build has this `variantCode`.
  static bool IsSettingsValueA(int variantCode);
  /// Whether it has this `platformCode`.
  static bool IsSettingsValueB(int platformCode);
  static bool GetBoolPref(std::string_view key, bool fallback);
  static void SetIntPrefAndSave(std::string_view key, int value);
  static bool EffectsEnabled();
  static void SetEffectsEnabled(bool enabled);
  /// A preference key of the signed-in player's own.
  static std::string GetPlayerKey(std::string_view key);
  static std::string GetPlayerKeyOfId(int id);
  static void DeletePlayerKey(std::string_view key);

  /// The key of the save; made on first use.
  static std::string GetClientId();
  /// Whether the preferences name a player. One that is not a text, or is empty, is damage: the preferences
  /// are set aside, and so name no one. Throws `IoError` when they cannot be set aside.
  static bool HasClientId();
  /// Empty before the platform service has started.
  static std::string GetPlatformAccount();
  static std::string GetDeviceModel();
  /// The operating system's region, such as "GB"; empty when it has none.
  static std::string GetRegionName();
  static void LogErrorIf(std::string_view message, bool failed);

  // Layout

  /// World units from one cell to the next.
  static constexpr float kCellSpacing = 1.2f;
  /// The frame that screens and cutscenes are made for.
  static constexpr float kDesignAspect = 1.7777778f;

  /// Nearer rows draw over farther ones, and within a row the left over the right.
  static int GetCellSortingOrder(Vector2 cell);
  /// In front of every cell of the row.
  static int GetCellRowSortingOrder(Vector2 cell);
  /// By x, then y: below, at or above 0.
  static int CompareCells(Vector2 a, Vector2 b);
  /// Pixels above and below a 16:9 frame; negative on a wider screen.
  static float GetLetterboxOffset();

  // Reminders

  /// Cancels all reminders and schedules those that are due.
  static void RefreshLocalNotifications();
  /// Does nothing for a time at night, if the player has said so.
  static void ScheduleNotification(const std::string& id, DateTime fireTime, const std::string& title,
                                   const std::string& body, int repeatSeconds, const std::string& channel);

  // Purchases

  /// Buys a `PackRow` for money, if the spending limits allow it and the player confirms.
  void StartPurchase(int productId);
  static void ConfirmPurchase(const Shared<PackRow>& product);
  static void ShowStoreUnavailable();
  /// Buys without asking.
  static void StartStoreLogin(const std::string& storeProductId, int productId);
  /// The store's own text when it has one.
  static std::string GetPriceText(int productId);
  static std::string GetPriceTextOr(int productId, const std::string& storeProductId, std::string fallback);
  static std::optional<std::string> TryFormatPrice(int productId);
  static float GetProductPrice(int productId);
  static WebApiRecord MakeWebApiRecord(int productId);
  /// False when the store has yet to send the prices; it is then asked for them.
  static bool EnsureStoreProducts();
  static void RequestStoreProducts();

  /// Picks the tier that holds the player's tier value; false unless there is exactly one.
  bool SelectSpendingTier();
  bool WouldExceedCumulativeLimit(const PackRow& product) const;
  bool ExceedsSingleLimit(const PackRow& product) const;

  // Reports

  static constexpr int kReportStarted = 0;
  static constexpr int kReportEnded = 1;
  /// Tells the maker of a moment of play, and waits for no answer. Does nothing while the settings asset
  /// names no address.
  static void StartWebRequestWithDevice(int reportKind, int objectId, std::string_view note = {});
  static std::string ComputeHashHex(std::string (*hash)(std::string_view), std::string_view text);
  static std::string GetReportConstant();

  // Read from the constants when the tables are loaded

  std::vector<int> constantList{60, 30, 10};  ///< `ConstantId::Limits`.
  float firstLightIntensity = 0;
  float secondLightIntensity = 0;  ///< The default one.
  float longPressSeconds = 1;
  int sequenceCount = 0;  ///< Rows of pre-rolled values.

  // Shared with the screens and the battle

  /// Whose animations are played when the current language has none.
  std::string fallbackLanguageName = "English";
  int battleCounter = 0;    ///< Opening battles fought.
  bool handedOver = false;  ///< The opening cutscene has finished.
  std::vector<Ref<ClickListener>> unlockListeners;
  Shared<BattleStats> battleStats;  ///< Null outside a battle.
  Shared<SpendingTierRow> selectedSpendingTier;
  std::vector<Shared<SpendingTierRow>> spendingTiers;

 private:
  static Language ChooseLanguage();
  void BuildRootObject();
  void StartLoad();
  /// A cutscene's letterbox narrows its camera's picture to the design's frame, in place of drawing bars.
  static void OnCameraRectChanged(float letterbox);
  /// A failure is logged and ends the game; no further step runs.
  void RunStartUpStep(const std::function<void()>& step);
  void FailStartUp(std::string_view reason);
  static void LoadPrefab(std::string_view path, Ref<Transform> parent, LoadedHandler onLoaded,
                         Callback<> onFailed);
  static void OnPrefabRequestDone(AssetRequest& request, const std::string& name,
                                  const Ref<Transform>& parent);

  Ref<GameObject> rootObject;
  Callback<> initCompleteCallback;
  bool resetRequested = false;
  bool startUpFailed = false;
  /// From the start of a load of the content until its end.
  bool loading = false;
  Language language = Language::ChineseSimplified;
  std::unique_ptr<ConfigDataStore> dataStore;
  std::unique_ptr<UiState> uiState;
  OrderedMap<int, Shared<LevelExpRow>> indexedRows;

  Ref<AssetLoader> assetLoader;
  Ref<AudioManager> audioManager;
  Ref<EffectsManager> effectsManager;
  Ref<PopupQueue> popupQueue;
  Ref<BackKeyHandler> backKeyHandler;
  Ref<BattleController> battleController;
  Ref<BattleSceneView> battleSceneView;
  Ref<BattleGrid> battleGrid;
  Ref<FunctionNavigator> functionNavigator;
  Shared<GameSpeedControl> gameSpeedControl;
  Shared<IndexedPairTable> defaultSquads;
  Shared<GuideTriggerService> guideTriggers;

  OrderedMap<std::string, Event<const EventArgs&>> events;
  OrderedMap<RequestKind, Event<const ResponseEnvelope&>> responseListeners;
  OrderedMap<std::string, Event<HttpRequest&>> namedCallbacks;
  Event<> allLoadsDone;
  int loadsInFlight = 0;
};

}  // namespace game
