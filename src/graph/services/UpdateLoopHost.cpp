/*
 * Keeps one host component per world and lends its coroutines to code that has no component.
 * `Current` finds or creates the host, `Run` starts routines on it, and the thread functions pair
 * a worker with a routine that polls for its end, so that the completion runs in the frame loop
 * and not on the worker.
 */
#include "graph/services/UpdateLoopHost.h"

#include "engine/scene/World.h"

namespace graph {
namespace {

struct HostState {
  Ref<UpdateLoopHost> current;
  bool quitting = false;
};

Routine ThreadCompletionWaiter(Shared<WorkerThread> thread, Callback<> completion) {
  while (thread->IsAlive()) co_await NextFrame();
  co_await NextFrame();
  // Checked after the last wait, so an abort in that frame still silences the completion.
  if (thread->IsAborted()) co_return;
  // Throws what the work threw, which keeps the completion from running.
  thread->Join();
  completion();
}

}  // namespace

Ref<UpdateLoopHost> UpdateLoopHost::Current() {
  HostState& state = WorldState<HostState>();
  if (state.current) return state.current;
  // A host that still exists is handed out even while quitting; just the making of a new one is
  // barred.
  if (IsQuitting()) return nullptr;
  state.current = FindObjectOfType<UpdateLoopHost>();
  if (!state.current) state.current = GameObject::Create("UpdateLoopHost").AddComponent<UpdateLoopHost>();
  return state.current;
}

bool UpdateLoopHost::IsQuitting() {
  return WorldState<HostState>().quitting || World::Current().IsQuitting();
}

void UpdateLoopHost::SetQuitting(bool quitting) { WorldState<HostState>().quitting = quitting; }

Coroutine UpdateLoopHost::Run(Routine routine) {
  const Ref<UpdateLoopHost> host = Current();
  return host ? host->StartCoroutine(std::move(routine)) : nullptr;
}

Coroutine UpdateLoopHost::StartThread(Shared<WorkerThread> thread, Callback<> completion) {
  thread->Start();
  return Run(ThreadCompletionWaiter(std::move(thread), std::move(completion)));
}

Shared<WorkerThread> UpdateLoopHost::RunOnThread(std::function<void()> action, Callback<> completion) {
  const auto thread = MakeShared<WorkerThread>(std::move(action));
  StartThread(thread, std::move(completion));
  return thread;
}

void UpdateLoopHost::Awake() {
  Ref<UpdateLoopHost>& current = WorldState<HostState>().current;
  // A second host removes its whole object, before it can replace the first.
  if (current && current != this) return DestroyImmediate(GetGameObject());
  DontDestroyOnLoad(GetGameObject());
  current = this;
}

void UpdateLoopHost::OnApplicationQuit() {
  // Set before the event, so that its listeners already see `IsQuitting` as true.
  SetQuitting(true);
  onApplicationQuit();
}

}  // namespace graph
