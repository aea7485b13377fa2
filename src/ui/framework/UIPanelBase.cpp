/*
 * Gives screens their common course: preload, build out of view, become ready, show, and report to
 * the top bar. `BeginOpen` starts the preloads and a routine that waits until `Build` has run;
 * `OnShowBegin` then moves the panel into view. The return key and page number live in the UI
 * state under `panelName`, so `InitPanel` has to come before their use. `Close` releases what is
 * still running and tells the other panels.
 */
#include "ui/framework/UIPanelBase.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "content/LowMemoryWatcher.h"
#include "core/UiState.h"
#include "core/assets/AssetPreloadBatch.h"
#include "core/scenes/SortingOffsetGroup.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "ui/framework/IdleNotifier.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/guide/GuideTriggerService.h"
#include "ui/screens/system/MainPanel.h"
#include "util/routines/CoroutineRunner.h"

namespace game {
namespace {

constexpr Vector3 kOffScreenPosition{0, 5000, 0};
constexpr float kRevealsPerSecond = 20;
// Differs from 0, on which `OnActivated` starts a search, so a search that found nothing is not
// repeated.
constexpr int kNoHelpRow = -1;

int FindHelpRowId(std::string_view panelKey) {
  for (const auto& row : ConfigTables::Store().TryGetTable<PanelHelpRow>()) {
    if (row->panelKey == panelKey) return row->id;
  }
  return kNoHelpRow;
}

}  // namespace

void UIPanelBase::Describe(TypeBuilder<UIPanelBase>& type) { type.Base<UIPanel>(); }

void UIPanelBase::InitPanel() {
  RaiseInit();
  // Set after `RaiseInit`, so listeners of `initialized` cannot rely on it yet. Without the clone
  // suffix the name matches the panel's key.
  panelName = Replace(Name(), kCloneSuffix, "");
  OnInitPanel();
  RefreshMainPanelForLayerOne();
}

Ref<MainPanel> UIPanelBase::GetMainPanel() { return UIPanelManager::Find<MainPanel>(); }

void UIPanelBase::RefreshMainPanelForLayerOne() {
  if (Layer() != UiLayer::Screen) return;
  if (const Ref<MainPanel> topBar = GetMainPanel()) topBar->ShowDefaultCounters();
}

void UIPanelBase::OnLayerAssigned(UiLayer) { ApplyRendererSortingOffsets(); }

// Does not call the base version, which would mark the panel ready before its assets are there.
void UIPanelBase::BeginOpen() {
  state = PanelState::Loaded;
  // A screen's own picture keeps the clicks from those behind it.
  if (const Ref<Image> image = GetComponent<Image>(); image && image->Enabled() && image->GetSprite()) {
    image->SetRaycastTarget(true);
  }

  preloads = MakeShared<AssetPreloadBatch>(this);
  for (const std::string& path : PreloadAssetPaths()) preloads->Add(path);
  preloads->Start({this, &UIPanelBase::Build});

  ApplyBackdrop();
  MoveOffScreen();
  isReady = false;
  CoroutineRunner::Run(BecomeReady());
}

void UIPanelBase::Build() {
  // Set before the hooks, so that `BecomeReady` does not wait forever when one of them throws.
  built = true;
  Guard(*this, [this] { PanelHookA(); });
  Guard(*this, [this] { OnAssetsReady(); });
}

Routine UIPanelBase::BecomeReady() {
  // Even when the preloads finish at once, the panel does not become ready within the call that
  // opens it.
  co_await WaitNextFrame();
  while (!built) co_await NextFrame();
  Guard(*this, [this] { MarkReady(); });
  // Repeated here because an override of `MarkReady` may throw before it reaches the base, and
  // later panels wait for this one.
  isReady = true;
}

void UIPanelBase::MarkReady() {
  UIPanel::MarkReady();
  Trace("is ready");
}

void UIPanelBase::OnShowBegin() {
  if (panelName != PanelKey::Guide)
    AddEventListener(EventName::PlainPanelClosed, {this, &UIPanelBase::OnPanelClosed});
  PlaySoundByConstant(OpenSoundRowId());
  MoveOnScreen();
  UIPanel::OnShowBegin();
  // Called directly as well, since a notice can be due for this panel without another one closing.
  OnPanelClosed();
}

void UIPanelBase::OnPanelClosed() {
  const Ref<GameObject> root = Root().GetRootObject();
  if (!root || !root->ActiveInHierarchy() || !UIPanelManager::HasInstance()) return;
  const Ref<UIPanel> top = UIPanelManager::FindTopInteractivePanel();
  // Every listening panel gets the event, but only the one on top may open a notice.
  if (top && top->Name() == Name()) TryOpenPendingNotice();
}

void UIPanelBase::TryOpenPendingNotice() {
  if (!GetMainPanel() || Name() == PanelKey::Main || Name() == PanelKey::Guide) return;
  if (UIPanelManager::FindOpenPanel(PanelKey::FeatureUnlock) ||
      !ConfigTables::Store().TryGetTable<GuideRow>())
    return;
  if (const Shared<GuideRow> step = Root().GetLazyService().TryFindForPanel(Name()))
    GameRoot::OpenNotice(step);
}

void UIPanelBase::OnActivated() {
  UIPanel::OnActivated();
  if (HeaderMode() < 1) return;
  if (helpRowId == 0) helpRowId = FindHelpRowId(Name());
  // A panel that is activated below the top leaves the header to the one above it.
  if (UIPanelManager::GetTopPanel() == this) AnnounceToTopBar();
}

void UIPanelBase::AnnounceToTopBar() {
  AnnouncePanelOpened(HeaderMode(), {this, &UIPanelBase::OnHeaderAction}, *this, helpRowId, HeaderFlag());
  // The test for more than 0 also rules out `kNoHelpRow`.
  if (AutoOpenHelp() && helpRowId > 0) UiUtil::OpenPanelUnlessOwned(helpRowId, /*skipWhenOwned=*/true);
}

void UIPanelBase::OnBecameTop() {
  UIPanel::OnBecameTop();
  // The panel that was on top may have put up a backdrop of its own.
  ApplyBackdrop();
}

void UIPanelBase::OnHeaderAction() {
  if (!IgnoresBackAction()) OnCloseClicked();
}

void UIPanelBase::OnCloseClicked(Ref<GameObject>) { PanelHookB(); }

void UIPanelBase::CloseSelf() { ClosePanelForced(this); }

void UIPanelBase::ClosePanelForced(Ref<UIPanel> panel) { UIPanelManager::ClosePanel(panel, /*force=*/true); }

// The header mode picks the event: above 0 sends `PanelClosedEvent`, exactly 0 sends
// `PlainPanelClosed`, on which open panels look for a pending notice. Nothing is sent while
// quitting.
void UIPanelBase::Close() {
  StopRevealRoutines();
  ReleaseContentTasks();
  if (IsQuitting()) return;

  if (HeaderMode() > 0) Guard(*this, [this] { DispatchEvent(EventName::PanelClosedEvent, {this}); });
  if (LowMemoryWatcher::HasInstance() && !LowMemoryWatcher::IsQuitting())
    LowMemoryWatcher::ReleaseLoaderCache();
  if (HeaderMode() == 0) Guard(*this, [] { DispatchEvent(EventName::PlainPanelClosed); });
  UIPanel::Close();
}

void UIPanelBase::ReleaseContentTasks() {
  // The field is emptied before the release, so a second call finds nothing to do.
  if (preloads) std::exchange(preloads, nullptr)->Release();
}

void UIPanelBase::SetPanelArgument(std::string_view targetKey, bool rememberPage) {
  GetUiState().SetReturnPanelKey(panelName, targetKey);
  if (rememberPage) GetUiState().SetPanelValue(panelName, panelIntArgument);
}

std::string UIPanelBase::GetPanelArgument() const { return GetUiState().GetReturnPanelKey(panelName); }

bool UIPanelBase::HasPanelArgument() const { return GetUiState().HasReturnPanelKey(panelName); }

void UIPanelBase::ClearPanelArgument() { GetUiState().RemoveReturnPanelKey(panelName); }

int UIPanelBase::GetPanelIntArgument() const { return GetUiState().GetPanelValue(panelName); }

void UIPanelBase::ClearPanelIntArgument() { GetUiState().RemovePanelValue(panelName); }

void UIPanelBase::ReturnToArgumentPanel() { UIPanelManager::OpenPanel(GetPanelArgument(), nullptr, this); }

// Also drops the stored return key, which `ReturnToArgumentPanel` leaves in place.
void UIPanelBase::ReturnToHub() {
  UIPanelManager::OpenPanel(PanelKey::Hub, nullptr, this);
  ClearPanelArgument();
}

// Loads now and applies a frame later. A panel that names neither sprite nor object leaves the
// present backdrop alone.
void UIPanelBase::ApplyBackdrop() {
  const std::string sprite = BackdropSpriteName();
  const std::string object = BackdropObjectName();
  if (sprite.empty() && object.empty()) return;
  UIPanelManager::LoadBackdropSprite(sprite);
  UIPanelManager::LoadBackdropObject(object);
  RunNextFrame({this, &UIPanelBase::ApplyBackdropDeferred});
}

void UIPanelBase::ApplyBackdropDeferred() {
  // It may have been on top only between two closes, and must not undo the backdrop of what opens next.
  if (IsDestroyPending()) return;
  // The two names differ when empty: without a sprite name the present sprite stays, without an
  // object name the object is hidden.
  if (const std::string sprite = BackdropSpriteName(); !sprite.empty())
    UIPanelManager::ApplyBackdropSprite(sprite);
  UIPanelManager::ShowBackdropObject(!BackdropObjectName().empty());
  UIPanelManager::SetBackdropTint(BackdropTint());
}

void UIPanelBase::RevealChildrenStaggered(GameObject& container) {
  // A routine from an earlier reveal would otherwise show a child ahead of its new delay.
  StopRevealRoutines();
  for (const Ref<Transform>& child : container.GetTransform().Children()) {
    child->GetGameObject().SetActive(false);
    // Child 0 has no delay, and child 5 waits 5 / 20 = 0.25 seconds.
    const float delay = static_cast<float>(child->SiblingIndex()) / kRevealsPerSecond;
    trackedRevealRoutines.push_back(StartCoroutine(RevealChild(child->GetGameObject(), delay)));
  }
}

Routine UIPanelBase::RevealChild(Ref<GameObject> child, float delay) {
  co_await WaitForSeconds(delay);
  // The child may have been destroyed during the wait.
  if (child) child->SetActive(true);
}

void UIPanelBase::StopRevealRoutines() {
  for (const Coroutine& routine : std::exchange(trackedRevealRoutines, {})) routine.Stop();
}

void UIPanelBase::ApplyRendererSortingOffsets() {
  for (const auto& group : GetComponentsInChildren<SortingOffsetGroup>())
    group->ApplyOffset(SortingOrderBase());
}

void UIPanelBase::MoveOnScreen() { GetTransform().SetLocalPosition({}); }

void UIPanelBase::MoveOffScreen() { GetTransform().SetLocalPosition(kOffScreenPosition); }

Routine UIPanelBase::WaitOneFrame() { co_await WaitNextFrame(); }

// The callback is passed along with the routine and runs when its one-frame wait has ended.
void UIPanelBase::RunNextFrame(Callback<> callback) {
  CoroutineRunner::Run(WaitOneFrame(), std::move(callback));
}

bool UIPanelBase::IsQuitting() { return World::Current().IsQuitting(); }

}  // namespace game
