// Loading, showing and closing one panel, and the stack of the open ones.

#include <ranges>

#include "base/Collections.h"
#include "engine/application/Debug.h"
#include "engine/scene/Guard.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

// The mark sits on the panel's class, so the answer is the same when a panel is shown and when it
// is closed. Show and Hide rely on that to pair HideCoveredPanels with RestoreCovered.
bool CoversOthers(const UIPanel& panel) { return panel.GetType().HasMark<PanelCoversOthersAttribute>(); }

}  // namespace

// Finding

std::vector<Ref<UIPanel>> UIPanelManager::GetOpenPanels() {
  const Ref<UIPanelManager> manager = Existing();
  if (!manager) return {};
  // Panels that are gone leave the shared stack here, before it is copied, so callers need no null
  // check. What they get is their own copy, which lets them show or hide panels while looping over
  // it.
  std::erase(manager->panelStack, nullptr);
  return manager->panelStack;
}

Ref<UIPanel> UIPanelManager::FindOpenPanel(std::string_view key) {
  // The search runs from the bottom, so of two open panels with the same name the lower one is
  // found.
  for (const Ref<UIPanel>& panel : GetOpenPanels()) {
    if (panel->Name() == key) return panel;
  }
  return nullptr;
}

Ref<UIPanel> UIPanelManager::GetTopPanel() {
  const std::vector<Ref<UIPanel>> panels = GetOpenPanels();
  return panels.empty() ? nullptr : panels.back();
}

Ref<UIPanel> UIPanelManager::FindTopInteractivePanel() {
  const std::vector<Ref<UIPanel>> panels = GetOpenPanels();
  for (const Ref<UIPanel>& panel : panels | std::views::reverse) {
    if (panel->IsVisible() && panel->IsInteractive()) return panel;
  }
  return nullptr;
}

bool UIPanelManager::IsOpen(const Ref<UIPanel>& panel) { return Contains(GetOpenPanels(), panel); }

int UIPanelManager::GetOpenCount() { return Count(GetOpenPanels()); }

std::string UIPanelManager::PeekRecentPanel() { return Instance()->recentPanels.Peek(); }

std::string UIPanelManager::PopRecentPanel() { return Instance()->recentPanels.Pop(); }

void UIPanelManager::DumpState() {
  Trace("The open panels, bottom first:");
  for (const Ref<UIPanel>& panel : GetOpenPanels()) Trace(panel->Name());
  for (const std::string& name : recentPanels | std::views::reverse) Trace("Recently shown: " + name);
  Trace("End of the panels");
}

// Loading

void UIPanelManager::OpenOrReuse(const Type& panelClass, std::string_view key, PanelCallback completion) {
  const Ref<UIPanel> existing = FindOpenPanel(key);
  // A panel that refuses reuse, or is waiting to be destroyed, gets a fresh load even though one
  // of that name was found.
  if (!existing || !existing->AllowReuse() || existing->destroyPending) {
    return StartLoad(panelClass, key, std::move(completion));
  }
  Show(existing);
  // On reuse the callback runs before this method returns, and also when Show refused because the
  // panel is showing already. After a load it runs later, from OnPanelPrefabLoaded.
  completion(*existing);
}

void UIPanelManager::LoadPanel(const Type& panelClass, std::string_view key, PanelCallback completion) {
  Existing()->StartLoad(panelClass, key, std::move(completion));
}

void UIPanelManager::StartLoad(const Type& panelClass, std::string_view key, PanelCallback completion) {
  // A second request for a key that is still loading only adds its callback to that load. Its
  // panelClass is ignored: the class of the first request decides what is created.
  if (PanelLoad* underWay = inFlightLoads.Find(key))
    return underWay->loadedCallbacks.Add(std::move(completion));

  const std::string name(key);
  PanelLoad load{&panelClass};
  load.loadedCallbacks.Add(std::move(completion));
  // The entry must exist before the loader is called, because both of its handlers look it up by
  // name through EndLoad. The loading block begun next is ended there too.
  inFlightLoads.Add(name, std::move(load));
  BeginLoadingBlock();
  Announce(EventName::PanelLoadStartedEvent);

  PanelPrefabLoader()(name,
                      {this, [this, name](GameObject& instance) { OnPanelPrefabLoaded(name, instance); }},
                      {this, [this, name] { EndLoad(name); }});
}

// Takes the record out of the table before handing it back, so a later request for the same key
// starts a new load. The loader's second handler drops the returned record, and the callbacks
// waiting in it then never run.
UIPanelManager::PanelLoad UIPanelManager::EndLoad(const std::string& key) {
  PanelLoad load = inFlightLoads.Get(key);
  inFlightLoads.Remove(key);
  EndLoadingBlock();
  Announce(EventName::PanelLoadedEvent);
  return load;
}

void UIPanelManager::OnPanelPrefabLoaded(const std::string& key, GameObject& instance) {
  Ref<UIPanel> panel;
  // CreatePanel reads the class from the in-flight entry, so it has to run before EndLoad removes
  // that entry. If it throws, panel stays null, yet the load is still ended and the loading block
  // released before the instance is destroyed.
  Guard(*this, [&] { panel = CreatePanel(key, instance); });
  const PanelLoad load = EndLoad(key);
  if (!panel) return Destroy(instance);

  UIPanel& created = *panel;
  RaiseGuarded(load.loadedCallbacks, created);
  try {
    // The callbacks have just run and may have destroyed the panel, so the reference is tested
    // again before opening.
    if (panel) created.BeginOpen();
  } catch (...) {
    ReportFailure(&created);
    // It would never become ready, and the queue would wait for that.
    DestroyPanelObject(created);
  }
}

UIPanel& UIPanelManager::CreatePanel(const std::string& key, GameObject& instance) {
  instance.SetActive(true);
  // A class that is not a UIPanel makes the cast throw, which leaves the caller's panel null.
  auto& panel = dynamic_cast<UIPanel&>(instance.AddComponent(*inFlightLoads.Get(key).panelClass));
  // FindOpenPanel compares this name with the key, so reuse depends on it.
  instance.SetName(key);
  MoveToLayer(panel);
  panel.state = PanelState::Loaded;
  return panel;
}

// Showing

void UIPanelManager::ShowNow(Ref<UIPanel> panel) { Instance()->Show(panel); }

bool UIPanelManager::CanShow(const Ref<UIPanel>& panel) {
  if (!panel) {
    Warn("A panel that is gone cannot be shown");
  } else if (panel->destroyPending) {
    Warn(panel->Name() + " is about to be destroyed, and cannot be shown");
  } else if (panel->state == PanelState::Showing) {
    Trace(panel->Name() + " is showing already");
  } else if (panel->state == PanelState::Shown) {
    Trace(panel->Name() + " is shown already");
  } else {
    // The panel already on top and visible is refused without a message. One lower in the stack,
    // or on top but hidden, may be shown.
    return panel != GetTopPanel() || !panel->IsVisible();
  }
  return false;
}

void UIPanelManager::Show(Ref<UIPanel> panel) {
  if (!CanShow(panel)) return;
  Trace("Showing " + panel->Name());
  MoveToLayer(*panel);

  // Taking the panel out first keeps it from being listed twice and makes GetTopPanel give the
  // panel it is about to cover. With A, B, C open, showing B leaves A, C, runs OnCovered on C, and
  // ends as A, C, B.
  Remove(panelStack, panel);
  if (const Ref<UIPanel> top = GetTopPanel()) top->RunHook(&UIPanel::OnCovered);
  panelStack.push_back(panel);
  if (CoversOthers(*panel)) HideCoveredPanels(*panel);

  recentPanels.Push(panel->Name());
  panel->StartShowRoutine();
}

void UIPanelManager::HideCoveredPanels(UIPanel& panel) {
  std::vector<Ref<UIPanel>> hidden;
  for (const auto& below :
       Where(GetOpenPanels(), [](const Ref<UIPanel>& open) { return open->IsVisible(); })) {
    // A panel belongs to the first one that covered it. If B hid A and C then covers both, C
    // records only B, so closing C brings back B and leaves A to B.
    if (below == panel || !coveredPanels.Add(below)) continue;
    hidden.push_back(below);
    below->RunHook(&UIPanel::Deactivate);
  }
  coveredBy.Set(Ref(panel), std::move(hidden));
}

void UIPanelManager::RestoreCovered(UIPanel& panel) {
  for (const Ref<UIPanel>& below : coveredBy.GetOr(Ref(panel))) {
    // The entry goes even when the panel below is gone or about to be destroyed; only the
    // Reactivate hook is withheld from those.
    coveredPanels.Remove(below);
    if (below && !below->destroyPending) below->RunHook(&UIPanel::Reactivate);
  }
  coveredBy.Remove(Ref(panel));
}

// Closing

void UIPanelManager::HideNow(Ref<UIPanel> panel, bool force) { Instance()->Hide(panel, force); }

bool UIPanelManager::CanHide(const Ref<UIPanel>& panel, bool force) {
  if (!panel) {
    Warn("A panel that is gone cannot be closed");
  } else if (panel->destroyPending) {
    Warn(panel->Name() + " is about to be destroyed already");
  } else if (panel->state == PanelState::Closing) {
    Warn(panel->Name() + " is closing already");
  } else if (panel->state == PanelState::Closed) {
    Warn(panel->Name() + " is closed already");
  } else if (force || !panel->IsResident()) {
    if (IsOpen(panel)) return true;
    Warn(panel->ToString() + " is not open, and cannot be closed");
  }
  return false;
}

void UIPanelManager::Hide(Ref<UIPanel> panel, bool force) {
  if (!CanHide(panel, force)) return;
  Trace("Closing " + panel->Name());
  // This must be read before the removal, after which GetTopPanel gives the panel below.
  const bool wasTop = panel == GetTopPanel();
  Remove(panelStack, panel);
  // Set before any hook runs, so a hook that tries to show or hide this panel again is turned away
  // by CanShow or CanHide.
  panel->destroyPending = true;
  if (CoversOthers(*panel)) RestoreCovered(*panel);

  panel->StartCloseRoutine();
  // Closing a panel from the middle leaves the top as it was, so OnBecameTop runs only when the
  // top itself was closed.
  if (const Ref<UIPanel> top = GetTopPanel(); top && wasTop) top->RunHook(&UIPanel::OnBecameTop);
}

void UIPanelManager::CloseTop(bool force) {
  if (const Ref<UIPanel> top = GetTopPanel()) return Hide(top, force);
  Warn("There is no top panel to close");
}

void UIPanelManager::CloseTopNow(bool force) {
  Debug::Log(fmt::format("Closing the top panel, forced: {}", force));
  Instance()->CloseTop(force);
}

void UIPanelManager::CloseTopThenShowNow(Ref<UIPanel> panel) {
  Instance()->CloseTop(/*force=*/false);
  Instance()->Show(panel);
}

void UIPanelManager::CloseAllNow(bool force) {
  // Closing goes from the bottom up. With A, B, C all closable, C stays on top until it is closed
  // last, so no panel gets OnBecameTop on the way.
  for (const Ref<UIPanel>& panel : GetOpenPanels()) Hide(panel, force);
}

void UIPanelManager::RestorePanelsNow(const std::vector<Ref<UIPanel>>& panels) {
  for (const Ref<UIPanel>& panel : GetOpenPanels()) {
    if (!Contains(panels, panel)) Hide(panel, /*force=*/false);
  }
  // Shown in list order, so a later panel lands above an earlier one. Those showing or shown
  // already are refused by CanShow and keep their place.
  for (const Ref<UIPanel>& panel : panels) Show(panel);
}

void UIPanelManager::DestroyPanelObject(UIPanel& panel) { Destroy(panel.GetGameObject()); }

}  // namespace game
