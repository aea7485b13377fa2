#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "core/PanelKey.h"
#include "ui/framework/PanelRequests.h"
#include "ui/framework/UIPanel.h"
#include "util/Singletons.h"
#include "util/collections/BoundedHistory.h"

namespace engine {
class Canvas;
class EventSystem;
}  // namespace engine

namespace game {

class InputBlockerPanel;

/// The panels that an open closes first.
class InsteadOf {
 public:
  static InsteadOf Nothing() { return {}; }
  static InsteadOf Panel(Ref<UIPanel> panel, bool force = false);
  /// Without `force`, the resident ones stay.
  static InsteadOf All(bool force = false);

 private:
  friend class UIPanelManager;
  InsteadOf() = default;

  Ref<UIPanel> panel;
  bool all = false;
  bool force = false;
};

/// A callback that hands copies of the values to a method of the panel being opened.
template <class Panel, class... Parameters, class... Values>
Callback<Panel&> Calling(void (Panel::*method)(Parameters...), Values... values) {
  static_assert((!std::same_as<Values, std::string_view> && ...), "The call comes later: pass a std::string");
  return ValuesOnly([method, values...](Panel& panel) { (panel.*method)(values...); });
}

/// Owns the canvases and every open panel. Opens and closes wait in one queue, and run in the order they were
/// asked for, so they may be asked for from anywhere, also from inside a panel's hook.
///
/// Its sources are cut by topic, as the sections below are.
class UIPanelManager : public MonoSingleton<UIPanelManager> {
 public:
  static void Describe(TypeBuilder<UIPanelManager>& type);

  // Asking for panels

  /// Opens the panel of a class:
  ///   Open<HubPanel>(InsteadOf::All());
  ///   Open(Calling(&RewardPopupPanel::SetRewards, rewards));
  ///   Open<ShopPanel>({this, [this](ShopPanel& shop) { shop.SelectTab(tab); }});
  template <std::derived_from<UIPanel> Panel>
  static void Open(Callback<Panel&> onOpened, const InsteadOf& closes = InsteadOf::Nothing()) {
    const auto typed = ValuesOnly([onOpened](UIPanel& panel) { onOpened(dynamic_cast<Panel&>(panel)); });
    OpenPanel(TypeOf<Panel>().name, typed, closes.panel, closes.all, closes.force);
  }
  template <std::derived_from<UIPanel> Panel>
  static void Open(const InsteadOf& closes = InsteadOf::Nothing()) {
    OpenPanel(TypeOf<Panel>().name, nullptr, closes.panel, closes.all, closes.force);
  }

  /// Opens by key, after closing `panelToClose` or all that are open now. An empty key only closes.
  static void OpenPanel(std::string_view key, PanelCallback onOpened = {}, Ref<UIPanel> panelToClose = {},
                        bool closeAll = false, bool force = false);
  /// Ignores a panel that is gone.
  static void ClosePanel(Ref<UIPanel> panel, bool force = false);
  static void CloseAllPanels(bool force = false);

  static void RunOpenRequest(const PanelOpenRequest& request);
  /// Queues it without asking the interceptor.
  static void ExecuteOpenRequest(const PanelOpenRequest& request);
  /// Parks the request until that kind is answered, in place of one parked earlier.
  static void RecordInterceptedRequest(RequestKind kind, PanelOpenRequest request);
  /// False when nothing was parked under the kind.
  static bool ResumeInterceptedRequest(RequestKind kind);

  // Finding panels. A panel is open from the start of its show to the start of its close.

  /// The lowest of that key, or null.
  static Ref<UIPanel> FindOpenPanel(std::string_view key);
  template <std::derived_from<UIPanel> Panel>
  static Ref<Panel> Find() {
    return FindOpenPanel(TypeOf<Panel>().name).template As<Panel>();
  }
  /// In the order they were shown, whatever their layers.
  static std::vector<Ref<UIPanel>> GetOpenPanels();
  static Ref<UIPanel> GetTopPanel();
  /// The last shown of those that are visible and interactive.
  static Ref<UIPanel> FindTopInteractivePanel();
  static bool IsOpen(const Ref<UIPanel>& panel);
  static int GetOpenCount();
  /// Of the last ten keys shown. Both throw `StateError` when there is none.
  static std::string PeekRecentPanel();
  static std::string PopRecentPanel();

  // The queue

  static bool IsProcessing();
  bool HasQueuedCommands() const { return !commandQueue.empty(); }
  /// The first is the one that is running.
  const std::deque<Shared<PanelCommand>>& QueuedCommands() const { return commandQueue; }
  /// Whether a command's target has that name. An open has none until its panel exists.
  bool IsQueued(std::string_view name) const;
  bool AreOpenPanelsReady() const;

  void EnqueueOpen(const Type& panelClass, std::string_view key, PanelCallback callback = {});
  void EnqueueShow(UIPanel& panel);
  void EnqueueClose(UIPanel& panel, bool force);
  void EnqueueCloseAll(bool force);
  /// A close of the panel, forced if `force` asks for it, waits in the queue.
  bool IsCloseQueued(const UIPanel& panel, bool force) const;
  /// Of the panel that is on top now.
  void EnqueueCloseTop(bool force);
  static void EnqueueCloseTopThenShow(UIPanel& panel);
  /// Closes the open panels that are not listed, and shows the listed ones.
  void RestorePanels(const std::vector<Ref<UIPanel>>& panels);
  static void RestorePanelsLogged(const std::vector<Ref<UIPanel>>& panels);

  // Loading, showing and closing at once, past the queue

  /// Loads and instantiates the prefab of a key, and calls one of the two callbacks.
  using PrefabLoader = Callback<std::string_view, LoadedHandler, Callback<>>;
  static PrefabLoader& PanelPrefabLoader();

  void OpenOrReuse(const Type& panelClass, std::string_view key, PanelCallback completion);
  /// Joins a load of that key that is under way. The completion is dropped if the prefab cannot be loaded.
  void StartLoad(const Type& panelClass, std::string_view key, PanelCallback completion);
  void Show(Ref<UIPanel> panel);
  /// Takes it off the stack; its hooks follow a frame later, and then its object is destroyed.
  void Hide(Ref<UIPanel> panel, bool force);
  void CloseTop(bool force);
  void CloseAllNow(bool force);
  void RestorePanelsNow(const std::vector<Ref<UIPanel>>& panels);
  /// See `PanelCoversOthersAttribute`.
  void HideCoveredPanels(UIPanel& panel);
  void RestoreCovered(UIPanel& panel);
  /// Writes the stack and the recent keys to the panels' log channel.
  void DumpState();

  static void LoadPanel(const Type& panelClass, std::string_view key, PanelCallback completion);
  static void ShowNow(Ref<UIPanel> panel);
  static void HideNow(Ref<UIPanel> panel, bool force);
  static void CloseTopNow(bool force);
  static void CloseTopThenShowNow(Ref<UIPanel> panel);
  static void DestroyPanelObject(UIPanel& panel);

  // Canvases and input

  /// Of a layer canvas that the prefab does not bring.
  static constexpr Vector2 kLayerCanvasSize{1920, 1080};

  static Ref<Canvas> RootCanvas();
  static void SetRootCanvas(Ref<Canvas> canvas);
  /// Null without a root canvas, or when that is an overlay.
  static Ref<Camera> GetUiCamera();
  static constexpr int LayerToSortingOrder(UiLayer layer) { return static_cast<int>(layer) * 100; }
  static EventSystem& EnsureEventSystem();

  /// Puts the panel at the front of its layer, or of the one given.
  void MoveToLayer(UIPanel& panel) { MoveToLayerExplicit(panel, panel.Layer()); }
  void MoveToLayerExplicit(UIPanel& panel, UiLayer layer);
  /// Makes what is missing of the canvases, and a new input blocker.
  void Rebuild();

  /// Input is blocked while any block lasts; each prefab load is one.
  void BeginLoadingBlock();
  void EndLoadingBlock();

  /// Both hand over null when the resource is no prefab.
  static void InstantiateFromResources(std::string_view path, const Callback<Ref<GameObject>>& callback);
  static void InstantiateFromResourcesAsync(Behaviour& host, std::string_view path,
                                            Callback<Ref<GameObject>> callback);

  // The backdrop: a sprite and a tint behind all panels, and a prefab in the world behind those

  /// As a sprite name: show none, so that the world can be seen.
  static constexpr char kNoBackdropSprite[] = "NoBackdrop";

  /// These throw `StateError` when the root canvas lacks the object.
  static GameObject& GetAuxiliaryObject();
  static Image& GetBackdropImage();
  static Image& GetTintImage();
  static void SetAuxiliaryObjectActive(bool active);
  static void SetBackdropImageActive(bool active);

  /// These two only load. Neither calls back when there is nothing to load.
  static void LoadBackdropSprite(std::string_view name, Callback<> onDone = {});
  static void LoadBackdropObject(std::string_view name, Callback<> onDone = {});
  static void ApplyBackdropSprite(std::string_view name);
  /// True shows the loaded object in place of the present one; false destroys the present one.
  static void ShowBackdropObject(bool show);
  static void SetPendingBackdrop(Ref<GameObject> object);
  static void SetBackdropTint(Color tint);

  // Free for tools to use.
  std::string extraTextA;
  std::string extraTextB;
  Color extraColour = Color::Clear();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kRecentPanelCount = 10;

  struct PanelLoad {
    const Type* panelClass = nullptr;
    Event<UIPanel&> loadedCallbacks;
  };

  /// Null when there is none; unlike `Instance`, it makes none.
  static Ref<UIPanelManager> Existing() { return HasInstance() ? Instance() : nullptr; }
  static void Trace(std::string_view message);
  static void Warn(std::string_view message);
  /// Dispatches an event, and survives a listener that fails.
  void Announce(std::string_view eventName);

  void FindOrCreateRootCanvas();
  static Canvas& CreateRootCanvas();
  void BuildLayerRoots();
  static Canvas& CreateLayerCanvas(Component& parent, int sortingOrder);
  Transform& LayerRoot(UiLayer layer) const { return *layerRoots.at(static_cast<size_t>(layer)); }
  void LoadInputBlocker();
  void UpdateInputBlocker();

  void Enqueue(PanelCommand command);
  Routine ProcessCommands();
  Routine OpenTarget(Shared<PanelCommand> command);
  Routine PanelReadyWait();
  void Execute(const PanelCommand& command);
  static void OnCommandPanelOpened(PanelCommand& command, UIPanel& panel);

  void OnPanelPrefabLoaded(const std::string& key, GameObject& instance);
  UIPanel& CreatePanel(const std::string& key, GameObject& instance);
  /// Whether the prefab has come or not.
  PanelLoad EndLoad(const std::string& key);
  static bool CanShow(const Ref<UIPanel>& panel);
  static bool CanHide(const Ref<UIPanel>& panel, bool force);

  /// Bottom first. A panel that was destroyed from outside stays as a dead reference until the next look.
  std::vector<Ref<UIPanel>> panelStack;
  std::array<Ref<Transform>, kUiLayerCount> layerRoots;
  OrderedSet<Ref<UIPanel>> coveredPanels;
  OrderedMap<Ref<UIPanel>, std::vector<Ref<UIPanel>>> coveredBy;
  OrderedMap<std::string, PanelLoad> inFlightLoads;
  int pendingLoadCount = 0;
  Ref<InputBlockerPanel> inputBlocker;
  std::deque<Shared<PanelCommand>> commandQueue;
  Coroutine processorRoutine;
  BoundedHistory<std::string> recentPanels{kRecentPanelCount};
};

/// For developers' commands: they log, and queue without asking the resolver or the interceptor.
namespace PanelDebugCommands {
void Open(const Type& panelClass, std::string_view key, PanelCallback callback = {});
void Close(UIPanel& panel, bool force);
void CloseAll(bool force);
}  // namespace PanelDebugCommands

}  // namespace game
