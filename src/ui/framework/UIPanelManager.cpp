// The manager's own life, its canvases and the input blocker.

#include "ui/framework/UIPanelManager.h"

#include "core/LogChannels.h"
#include "core/ObjectNames.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycasters.h"
#include "ui/framework/InputBlockerPanel.h"
#include "util/scene/TransformUtil.h"

namespace game {
namespace {

// Builds and keeps the canvases that panels stand on, and the blocker that swallows input while
// prefabs load. Awake installs the prefab loader and calls Rebuild, which finds or makes a root
// canvas under the manager, gives it one child canvas per layer, and puts a new input blocker in
// its layer. The root canvas and the loader lie in world state behind static accessors, while the
// layer roots, the blocker and its count belong to the instance. Enabling the component starts the
// routine that serves the command queue.
constexpr char kLogTag[] = "UIPanelManager";
constexpr char kInputBlockerPrefab[] = "InputBlockerPanel";

constexpr std::array<const char*, kUiLayerCount> kLayerNames{
    "BackgroundLayer", "ScreenLayer", "TopBarLayer", "PopupLayer",  "QuestionLayer",
    "GuideLayer",      "RewardLayer", "ToastLayer",  "OverlayLayer"};

struct SharedState {
  Ref<Canvas> rootCanvas;
  UIPanelManager::PrefabLoader prefabLoader;
};

GameObject& CreateUiObject(std::string name, Ref<Transform> parent = nullptr) {
  GameObject& object = GameObject::Create(std::move(name), parent);
  object.SetLayer(LayerMask::NameToLayer(LayerName::Ui));
  return object;
}

// A missing asset and one that is no GameObject both give null, which the two
// InstantiateFromResources variants pass on to their callbacks.
Ref<GameObject> InstantiateIfPrefab(const Ref<Object>& asset) {
  const Ref<GameObject> prefab = asset.As<GameObject>();
  return prefab ? &Instantiate(*prefab) : nullptr;
}

Routine InstantiateWhenLoaded(std::string path, Callback<Ref<GameObject>> callback) {
  const Shared<ResourceRequest> request = Resources::LoadAsync(path);
  co_await request;
  callback(InstantiateIfPrefab(request->asset));
}

}  // namespace

void UIPanelManager::Describe(TypeBuilder<UIPanelManager>& type) { type.Base<SingletonBehaviour>(); }

void UIPanelManager::Awake() {
  MonoSingleton::Awake();
  // A duplicate is about to go, and must leave the canvases to the first.
  if (!IsInstance(*this)) return;
  PanelPrefabLoader() = GameRoot::LoadPanelPrefab;
  Rebuild();
}

// Disabling stops the routine but leaves the queue as it is. A command that was still waiting for
// its panel is then at the front, and the next ProcessCommands begins it again.
void UIPanelManager::OnEnable() { processorRoutine = StartCoroutine(ProcessCommands()); }

void UIPanelManager::OnDisable() { processorRoutine.Stop(); }

void UIPanelManager::Trace(std::string_view message) { LogChannels::Panels().Log(kLogTag, message); }

void UIPanelManager::Warn(std::string_view message) { LogChannels::Panels().LogWarning(kLogTag, message); }

UIPanelManager::PrefabLoader& UIPanelManager::PanelPrefabLoader() {
  return WorldState<SharedState>().prefabLoader;
}

Ref<Canvas> UIPanelManager::RootCanvas() { return WorldState<SharedState>().rootCanvas; }

void UIPanelManager::SetRootCanvas(Ref<Canvas> canvas) { WorldState<SharedState>().rootCanvas = canvas; }

Ref<Camera> UIPanelManager::GetUiCamera() { return RootCanvas() ? RootCanvas()->WorldCamera() : nullptr; }

EventSystem& UIPanelManager::EnsureEventSystem() {
  if (const Ref<EventSystem> current = EventSystem::Current()) return *current;
  GameObject& object = CreateUiObject("EventSystem");
  EventSystem& system = object.AddComponent<EventSystem>();
  object.AddComponent<StandaloneInputModule>();
  return system;
}

// The order matters: the layers are made under the root canvas, and the blocker is parented to one
// of the layer roots.
void UIPanelManager::Rebuild() {
  FindOrCreateRootCanvas();
  BuildLayerRoots();
  LoadInputBlocker();
}

void UIPanelManager::FindOrCreateRootCanvas() {
  const Ref<Canvas> found = GetComponentInChildren<Canvas>();
  // The search may hit a nested canvas first, so the found one is asked for its root.
  Canvas& canvas = found ? found->RootCanvas() : CreateRootCanvas();
  SetRootCanvas(canvas);
  TransformUtil::AttachComponentToComponent(canvas, this, AttachMode::ResetLocalPose);
  canvas.FitToScreen();
}

Canvas& UIPanelManager::CreateRootCanvas() {
  GameObject& object = CreateUiObject("RootCanvas");
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
  // A scaler starts out with the game's reference resolution, and keeps all of it on screen.
  object.AddComponent<CanvasScaler>();
  return canvas;
}

void UIPanelManager::BuildLayerRoots() {
  // One loop fills all slots, so the first stands for the rest. A later Rebuild keeps the layers,
  // which by then no longer have the numeric names that CreateLayerCanvas looks for.
  if (layerRoots.front()) return;
  for (int layer = 0; layer < kUiLayerCount; ++layer) {
    // Layer 3, for example, gets sorting order 300. CreateLayerCanvas looks for a child called
    // "300" or makes it, and the next line renames it "PopupLayer".
    Canvas& canvas = CreateLayerCanvas(*RootCanvas(), LayerToSortingOrder(static_cast<UiLayer>(layer)));
    canvas.SetName(kLayerNames[layer]);
    TransformUtil::AttachComponentToComponent(canvas, RootCanvas(), AttachMode::ResetLocalPose);
    layerRoots[layer] = canvas.GetTransform();
  }
}

Canvas& UIPanelManager::CreateLayerCanvas(Component& parent, int sortingOrder) {
  const std::string name = std::to_string(sortingOrder);
  // A layer canvas that the prefab brings is used with its own size and sorting settings; it must
  // carry a Canvas component.
  if (const Ref<Transform> authored = parent.GetTransform().Find(name))
    return *authored->GetComponent<Canvas>();

  GameObject& object = CreateUiObject(name, parent.GetTransform());
  object.GetRectTransform().SetSizeDelta(kLayerCanvasSize);
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
  object.AddComponent<GraphicRaycaster>();
  return canvas;
}

// OnLayerAssigned runs only when the parent really changes. A panel that is already in the layer
// just moves in front of its siblings.
void UIPanelManager::MoveToLayerExplicit(UIPanel& panel, UiLayer layer) {
  Transform& transform = panel.GetTransform();
  if (transform.Parent() != LayerRoot(layer)) {
    transform.SetParent(LayerRoot(layer), /*keepWorldPose=*/false);
    panel.OnLayerAssigned(layer);
  }
  transform.SetAsLastSibling();
}

void UIPanelManager::LoadInputBlocker() {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(kInputBlockerPrefab);
  // Checked before the old blocker is destroyed, so a missing prefab leaves the earlier one in
  // place.
  if (!prefab)
    return Debug::LogException(StateError("The input blocker's prefab is not among the resources"));

  // Or an earlier one that was blocking would do so for good.
  if (inputBlocker) Destroy(inputBlocker->GetGameObject());
  inputBlocker = Instantiate(*prefab).GetOrAddComponent<InputBlockerPanel>();
  inputBlocker->GetTransform().SetParent(LayerRoot(inputBlocker->Layer()), /*keepWorldPose=*/false);
  // Carries the present count over: if a load is under way during a Rebuild, the new blocker
  // blocks from the start.
  UpdateInputBlocker();
}

void UIPanelManager::UpdateInputBlocker() {
  if (!inputBlocker) return;
  // Panels may have been added to the blocker's layer since the last block, so it goes in front of
  // them again.
  if (pendingLoadCount > 0) inputBlocker->GetTransform().SetAsLastSibling();
  inputBlocker->SetBlocksRaycasts(pendingLoadCount > 0);
}

// Blocks are counted because loads can overlap: with two of them the count goes 0, 1, 2, 1, 0, and
// input returns only at the last step. Each call needs one EndLoadingBlock.
void UIPanelManager::BeginLoadingBlock() {
  ++pendingLoadCount;
  UpdateInputBlocker();
}

void UIPanelManager::EndLoadingBlock() {
  // An end without a begin is ignored. A count of -1 would make the next begin reach only 0, and
  // that load would not block.
  if (pendingLoadCount == 0) return;
  --pendingLoadCount;
  UpdateInputBlocker();
}

void UIPanelManager::InstantiateFromResources(std::string_view path,
                                              const Callback<Ref<GameObject>>& callback) {
  callback(InstantiateIfPrefab(Resources::Load(path)));
}

void UIPanelManager::InstantiateFromResourcesAsync(Behaviour& host, std::string_view path,
                                                   Callback<Ref<GameObject>> callback) {
  // The path is copied, since the caller's text may be gone before the routine finishes.
  host.StartCoroutine(InstantiateWhenLoaded(std::string(path), std::move(callback)));
}

}  // namespace game
