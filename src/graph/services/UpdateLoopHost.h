#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "base/WorkItem.h"
#include "graph/Framework.h"

namespace graph {

/// Work for another thread. It captures by value and leaves the scene alone.
class WorkerThread {
 public:
  explicit WorkerThread(std::function<void()> body) : body(std::move(body)) {}

  void Start() { item.emplace(std::move(body)); }
  bool IsAlive() const { return item && !item->IsDone(); }
  /// The work runs to its end, but nobody is told.
  void Abort() { aborted = true; }
  bool IsAborted() const { return aborted; }
  /// Waits for the end, and throws what the work threw.
  void Join() const { item.value().Result(); }

 private:
  std::function<void()> body;
  std::optional<WorkItem<>> item;
  bool aborted = false;
};

/// The one component through which graphs and tasks, which are no components, get frames and run routines. It
/// appears on first use and outlives scene changes.
class UpdateLoopHost final : public Behaviour {
 public:
  /// Null once the game is quitting and the host is gone.
  static Ref<UpdateLoopHost> Current();
  static void Create() { Current(); }
  static bool IsQuitting();
  static void SetQuitting(bool quitting);

  /// Runs a routine on the host. Gives an empty handle when there is no host any more.
  static Coroutine Run(Routine routine);

  /// `completion` runs on the main thread, in the frame after the one that finds the thread ended. Work that
  /// throws is reported instead.
  static Coroutine StartThread(Shared<WorkerThread> thread, Callback<> completion);
  static Shared<WorkerThread> RunOnThread(std::function<void()> action, Callback<> completion = {});

  /// Runs `work(arguments...)` on another thread. `completion` is a callback that takes its result, if it has
  /// one.
  template <class Work, class Completion, class... Arguments>
  static Shared<WorkerThread> RunThreadOf(Work work, Completion completion, Arguments... arguments) {
    using Result = std::invoke_result_t<Work&, Arguments&...>;
    if constexpr (std::is_void_v<Result>) {
      return RunOnThread([=]() mutable { work(arguments...); }, std::move(completion));
    } else {
      const auto result = std::make_shared<std::optional<Result>>();
      return RunOnThread(
          [=]() mutable { *result = work(arguments...); },
          ValuesOnly([result, done = Callback<Result>(std::move(completion))] { done(**result); }));
    }
  }

  Event<> onUpdate;
  Event<> onLateUpdate;
  Event<> onFixedUpdate;
  Event<> onGUI;
  Event<> onApplicationQuit;
  Event<bool> onApplicationPause;

 private:
  void Awake() override;
  void Update() override { onUpdate(); }
  void LateUpdate() override { onLateUpdate(); }
  void FixedUpdate() override { onFixedUpdate(); }
  void OnGUI() override { onGUI(); }
  void OnApplicationPause(bool paused) override { onApplicationPause(paused); }
  void OnApplicationQuit() override;
};

}  // namespace graph
