// Requests for panels, and the queue that serves them one at a time.

#include <map>

#include "base/Collections.h"
#include "engine/application/Debug.h"
#include "engine/scene/Guard.h"
#include "ui/framework/IdleNotifier.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

// Turns requests to open or close panels into commands, and runs these one after another in a
// routine. A request passes the interceptor, which may hold it back to be parked by kind and
// resumed later; otherwise its closes and then its open join the queue. ProcessCommands takes the
// front command, for an open first gets the panel loaded and built, executes it, and waits for the
// panel's transition before the next. Commands are shared objects, because the callback of a load
// fills in the target after the command was queued.
struct ParkedRequests {
  std::map<RequestKind, PanelOpenRequest> byKind;
};

PanelCommandKind CloseKind(bool force) {
  return force ? PanelCommandKind::ForceClose : PanelCommandKind::Close;
}

}  // namespace

InsteadOf InsteadOf::Panel(Ref<UIPanel> panel, bool force) {
  InsteadOf closes;
  closes.panel = panel;
  closes.force = force;
  return closes;
}

InsteadOf InsteadOf::All(bool force) {
  InsteadOf closes;
  closes.all = true;
  closes.force = force;
  return closes;
}

void UIPanelManager::OpenPanel(std::string_view key, PanelCallback onOpened, Ref<UIPanel> panelToClose,
                               bool closeAll, bool force) {
  RunOpenRequest(
      {std::string(key), &PanelTypeResolver(key), std::move(onOpened), panelToClose, closeAll, force});
}

void UIPanelManager::ClosePanel(Ref<UIPanel> panel, bool force) {
  if (!panel) return;
  Trace(fmt::format("Asked to close {}, forced: {}", panel->Name(), force));
  // A close travels as a request with an empty key, so the interceptor sees it just as it sees an
  // open.
  OpenPanel({}, nullptr, panel, /*closeAll=*/false, force);
}

void UIPanelManager::CloseAllPanels(bool force) { OpenPanel({}, nullptr, nullptr, /*closeAll=*/true, force); }

void UIPanelManager::RunOpenRequest(const PanelOpenRequest& request) {
  if (!request.key.empty()) Trace("Asked to open " + request.key);
  // True from the interceptor means that it has dealt with the request, and nothing is queued
  // here.
  if (!PanelOpenInterceptor(request)) ExecuteOpenRequest(request);
}

void UIPanelManager::ExecuteOpenRequest(const PanelOpenRequest& request) {
  // There is nothing to close without a manager, and none is made while the game quits.
  const Ref<UIPanelManager> manager = request.key.empty() ? Existing() : Instance();
  if (!manager) return;

  // Closes are queued ahead of the open, so they run before it. If the request names a panel and
  // also asks for all, only the close-all counts.
  if (request.closeAll) {
    manager->EnqueueCloseAll(request.force);
  } else if (request.panelToClose) {
    manager->EnqueueClose(*request.panelToClose, request.force);
  }
  if (request.key.empty()) return;
  const Type& panelClass = request.panelClass ? *request.panelClass : PanelTypeResolver(request.key);
  manager->EnqueueOpen(panelClass, request.key, request.onOpened);
}

void UIPanelManager::RecordInterceptedRequest(RequestKind kind, PanelOpenRequest request) {
  WorldState<ParkedRequests>().byKind[kind] = std::move(request);
}

bool UIPanelManager::ResumeInterceptedRequest(RequestKind kind) {
  // The entry leaves the map before it runs, so a parked request is resumed once. It goes straight
  // to ExecuteOpenRequest, as the interceptor would otherwise get it a second time.
  const auto parked = WorldState<ParkedRequests>().byKind.extract(kind);
  if (parked) ExecuteOpenRequest(parked.mapped());
  return !parked.empty();
}

// The running command counts, since it stays in the queue until it has been executed. The wait for
// its panel's transition comes after that and no longer counts.
bool UIPanelManager::IsProcessing() { return Existing() && Existing()->HasQueuedCommands(); }

bool UIPanelManager::IsQueued(std::string_view name) const {
  return std::ranges::any_of(commandQueue, [&](const Shared<PanelCommand>& command) {
    return command->target && command->target->Name() == name;
  });
}

bool UIPanelManager::AreOpenPanelsReady() const {
  // A destroyed panel counts as ready; otherwise PanelReadyWait could wait on it without end.
  return std::ranges::all_of(panelStack,
                             [](const Ref<UIPanel>& panel) { return !panel || panel->IsReady(); });
}

void UIPanelManager::Enqueue(PanelCommand command) {
  commandQueue.push_back(MakeShared<PanelCommand>(std::move(command)));
}

void UIPanelManager::EnqueueOpen(const Type& panelClass, std::string_view key, PanelCallback callback) {
  Trace(fmt::format("Queued: open {}", key));
  Enqueue({PanelCommandKind::Open, nullptr, std::string(key), &panelClass, std::move(callback)});
}

void UIPanelManager::EnqueueShow(UIPanel& panel) {
  Trace("Queued: show " + panel.Name());
  // Shares its kind with a real open, but the target is already set, so OpenTarget skips the
  // loading and only waits until the panel is ready.
  Enqueue({PanelCommandKind::Open, panel});
}

void UIPanelManager::EnqueueClose(UIPanel& panel, bool force) {
  Trace(fmt::format("Queued: close {}, forced: {}", panel.Name(), force));
  Enqueue({CloseKind(force), panel});
}

void UIPanelManager::EnqueueCloseAll(bool force) {
  // Two close-alls asked in one go (a screen that closes all and then follows a link that does the same)
  // would otherwise close each panel a second time, once it is on its way out already.
  for (const Ref<UIPanel>& panel : GetOpenPanels()) {
    if (!IsCloseQueued(*panel, force)) EnqueueClose(*panel, force);
  }
}

// A queued forced close covers both kinds of request, while a plain one covers only a plain one.
// So a forced close-all still adds its own command for a panel whose plain close is waiting.
bool UIPanelManager::IsCloseQueued(const UIPanel& panel, bool force) const {
  return std::ranges::any_of(commandQueue, [&](const Shared<PanelCommand>& command) {
    const bool strongEnough =
        command->kind == PanelCommandKind::ForceClose || (!force && command->kind == PanelCommandKind::Close);
    return strongEnough && command->target == &panel;
  });
}

void UIPanelManager::EnqueueCloseTop(bool force) {
  Trace(fmt::format("Queued: close the top panel, forced: {}", force));
  // The top panel is chosen now, not when the command runs. If there is none the target stays
  // unset, and ProcessCommands drops the command.
  Enqueue({CloseKind(force), GetTopPanel()});
}

void UIPanelManager::EnqueueCloseTopThenShow(UIPanel& panel) {
  Trace("Queued: close the top panel and show " + panel.Name());
  // The target is the panel to show. Unlike in EnqueueCloseTop, the one to close is left open
  // until the command runs.
  Instance()->Enqueue({PanelCommandKind::CloseTopThenShow, panel});
}

void UIPanelManager::RestorePanels(const std::vector<Ref<UIPanel>>& panels) {
  // Null entries are dropped first, as the loops below dereference what is left.
  const auto kept = Where(panels, [](const Ref<UIPanel>& panel) { return static_cast<bool>(panel); });
  for (const Ref<UIPanel>& panel : kept) Debug::Log("Restoring " + panel->Name());
  for (const Ref<UIPanel>& panel : GetOpenPanels()) {
    if (!Contains(kept, panel)) EnqueueClose(*panel, /*force=*/false);
  }
  // Queued after all the closes and in the order of the list, so the last one listed is shown
  // last.
  for (const Ref<UIPanel>& panel : kept) EnqueueShow(*panel);
}

void UIPanelManager::RestorePanelsLogged(const std::vector<Ref<UIPanel>>& panels) {
  Debug::Log("Restoring a list of panels");
  Instance()->RestorePanels(panels);
}

Routine UIPanelManager::ProcessCommands() {
  for (;;) {
    while (commandQueue.empty()) co_await NextFrame();

    const Shared<PanelCommand> command = commandQueue.front();
    if (command->kind == PanelCommandKind::Open) co_await OpenTarget(command);
    // A command has no target when there was no top panel to close, or no prefab to open.
    if (command->target.IsSet()) Guard(*this, [&] { Execute(*command); });
    // Popped only after it ran, so the front is the running command for whoever looks at the queue
    // meanwhile, and anything a hook asks for lines up behind it. The local reference keeps the
    // command alive for the wait below.
    commandQueue.pop_front();

    while (command->target && command->target->IsTransitioning()) co_await NextFrame();
  }
}

// Gets an open's panel ready to be shown. OpenOrReuse sets the target through the callback, either
// at once or when the prefab arrives. If the load fails, its key leaves inFlightLoads with the
// target still unset, the wait ends, and ProcessCommands skips the command.
Routine UIPanelManager::OpenTarget(Shared<PanelCommand> command) {
  if (!command->target.IsSet()) {
    const auto onOpened = ValuesOnly([command](UIPanel& panel) { OnCommandPanelOpened(*command, panel); });
    Guard(*this, [&] { OpenOrReuse(*command->panelClass, command->key, onOpened); });
    co_await PanelReadyWait();
    while (!command->target.IsSet() && inFlightLoads.ContainsKey(command->key)) co_await NextFrame();
  }

  // A panel is never shown before it is built; for its own data it gets one frame more.
  while (command->target && command->target->IsNotReadyFlag()) co_await NextFrame();
  if (command->target && command->target->IsNotReady()) co_await NextFrame();
}

void UIPanelManager::OnCommandPanelOpened(PanelCommand& command, UIPanel& panel) {
  Trace("Opened " + panel.Name());
  command.target = panel;
  // Runs before the panel is shown, so the opener's values are in place by the time Show is
  // called.
  command.callback(panel);
}

// Brackets the wait with a started and a loaded event. It looks only at panels on the stack, so
// OpenTarget waits separately for the one being loaded.
Routine UIPanelManager::PanelReadyWait() {
  Announce(EventName::PanelLoadStartedEvent);
  co_await WaitNextFrame();
  while (!AreOpenPanelsReady()) co_await NextFrame();
  Announce(EventName::PanelLoadedEvent);
}

void UIPanelManager::Announce(std::string_view eventName) {
  Guard(*this, [&] { GameRoot::DispatchEvent(eventName); });
}

// Only starts the show or the close; ProcessCommands waits for the transition afterwards.
void UIPanelManager::Execute(const PanelCommand& command) {
  switch (command.kind) {
    case PanelCommandKind::Open: return Show(command.target);
    case PanelCommandKind::CloseTopThenShow: return CloseTopThenShowNow(command.target);
    case PanelCommandKind::Close: return Hide(command.target, /*force=*/false);
    case PanelCommandKind::ForceClose: return Hide(command.target, /*force=*/true);
  }
}

namespace PanelDebugCommands {

void Open(const Type& panelClass, std::string_view key, PanelCallback callback) {
  Debug::Log(fmt::format("Opening {}", key));
  UIPanelManager::Instance()->EnqueueOpen(panelClass, key, std::move(callback));
}

void Close(UIPanel& panel, bool force) {
  Debug::Log(fmt::format("Closing {}, forced: {}", panel.Name(), force));
  UIPanelManager::Instance()->EnqueueClose(panel, force);
}

void CloseAll(bool force) {
  Debug::Log("Closing all panels");
  // Instance makes a manager if there is none, whereas CloseAllPanels does nothing in that case.
  UIPanelManager::Instance()->EnqueueCloseAll(force);
}

}  // namespace PanelDebugCommands
}  // namespace game
