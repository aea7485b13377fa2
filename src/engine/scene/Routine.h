#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "base/Shared.h"
#include "engine/scene/Object.h"

namespace engine {

namespace detail {
class RoutinePromise;
struct RoutineRun;
}  // namespace detail

// What a routine can `co_await`: these, another `Routine`, or a `Coroutine`. No wait ends in the frame in
// which it began, except `WaitForEndOfFrame`.

struct NextFrame {};

/// Ends in this frame, unless the end of the frame has already come.
struct WaitForEndOfFrame {};

/// In scaled time.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
};

/// Asks once a frame. The lambda dies with the routine, so it may capture the routine's locals by reference.
struct WaitUntil {
  template <std::predicate Condition>
  explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

/// Base of whatever else can be waited for, by value or as a `Shared`. It is asked once a frame.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool KeepWaiting() = 0;
};

/// Work that spans frames: a C++ coroutine that does nothing until it is started (`StartCoroutine`) or
/// awaited. An awaited routine runs as a part of its caller.
///
/// A member routine belongs to its object, as a free one does to a leading reference parameter. It ends when
/// that owner is gone, whoever hosts it, and keeps a shared owner alive. All other parameters are values.
class [[nodiscard]] Routine {
 public:
  Routine() = default;
  Routine(Routine&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(promise, other.promise);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return promise != nullptr; }

 private:
  friend class detail::RoutinePromise;
  friend struct detail::RoutineRun;

  explicit Routine(detail::RoutinePromise& promise) : promise(&promise) {}

  detail::RoutinePromise* promise = nullptr;
};

/// The handle of a started routine. Awaiting it only waits: stopping the waiter leaves the routine running.
class Coroutine {
 public:
  Coroutine() = default;
  Coroutine(std::nullptr_t) {}

  /// False only for the empty handle; a finished routine's still tests true.
  explicit operator bool() const { return run != nullptr; }
  bool IsRunning() const;
  /// Destroys the routine's locals. Does nothing to a finished routine or an empty handle.
  void Stop() const;

  bool operator==(const Coroutine&) const = default;

 private:
  friend class Scheduler;
  explicit Coroutine(std::shared_ptr<detail::RoutineRun> run) : run(std::move(run)) {}

  std::shared_ptr<detail::RoutineRun> run;
};

namespace detail {

struct Wait {
  enum class Kind { Frame, EndOfFrame, Scaled, Unscaled, Condition };
  Kind kind = Kind::Frame;
  int earliestFrame = 0;
  double until = 0;
  std::function<bool()> condition;
};

class RoutinePromise {
 public:
  RoutinePromise() = default;

  template <class First, class... Rest>
  explicit RoutinePromise([[maybe_unused]] First& first, Rest&...) {
    if constexpr (std::derived_from<First, Tracked>) {
      owner = first.GetHandle();
      keptOwner = first.KeepAlive();
    }
  }

  Routine get_return_object() { return Routine(*this); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(NextFrame) { return Begin(Wait::Kind::Frame); }
  std::suspend_always await_transform(WaitForEndOfFrame) { return Begin(Wait::Kind::EndOfFrame); }
  std::suspend_always await_transform(WaitForSeconds wait) { return Begin(Wait::Kind::Scaled, wait.seconds); }
  std::suspend_always await_transform(WaitForSecondsRealtime wait) {
    return Begin(Wait::Kind::Unscaled, wait.seconds);
  }
  std::suspend_always await_transform(const WaitUntil& until) { return BeginPolling(until.condition); }
  std::suspend_always await_transform(const Coroutine& other) {
    return BeginPolling([other] { return !other.IsRunning(); });
  }
  std::suspend_always await_transform(const Shared<CustomYieldInstruction>& instruction) {
    return BeginPolling([instruction] { return !instruction || !instruction->KeepWaiting(); });
  }
  /// A temporary lasts for the length of the wait.
  template <class Instruction>
    requires std::derived_from<std::remove_reference_t<Instruction>, CustomYieldInstruction>
  std::suspend_always await_transform(Instruction&& instruction) {
    return BeginPolling([&instruction] { return !instruction.KeepWaiting(); });
  }

  struct NestedAwaiter : std::suspend_always {
    RoutinePromise& caller;
    void await_resume() const { caller.EndNested(); }
  };
  NestedAwaiter await_transform(Routine routine);

 private:
  friend class engine::Routine;
  friend struct RoutineRun;

  std::coroutine_handle<RoutinePromise> Frame() {
    return std::coroutine_handle<RoutinePromise>::from_promise(*this);
  }
  bool IsOver() { return Frame().done() || (owner.IsSet() && !owner); }
  std::suspend_always Begin(Wait::Kind kind, float seconds = 0);
  std::suspend_always BeginPolling(std::function<bool()> condition);
  void EndNested();

  Handle owner;
  std::shared_ptr<Tracked> keptOwner;
  Wait wait;
  Routine nested;
  std::exception_ptr failure;
};

// A routine outlives the call that made it, so a parameter must not point into that call.
template <class T>
concept OutlivesItsCall =
    !std::is_reference_v<T> && (!std::is_pointer_v<T> || std::same_as<T, const Type*>) &&
    !std::same_as<T, std::string_view> && !requires { T::extent; };

template <class T, class Plain = std::remove_cvref_t<T>>
concept RoutineOwner =
    std::is_reference_v<T> && (std::derived_from<Plain, Tracked> || std::is_empty_v<Plain>);

}  // namespace detail
}  // namespace engine

template <>
struct std::coroutine_traits<engine::Routine> {
  using promise_type = engine::detail::RoutinePromise;
};

template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
  static_assert(
      engine::detail::OutlivesItsCall<First> || engine::detail::RoutineOwner<First>,
      "A routine's owner must be a tracked object, and a lambda that is a routine captures nothing");
  static_assert((engine::detail::OutlivesItsCall<Rest> && ...),
                "A routine takes its parameters by value: use Ref, Shared and std::string");
  using promise_type = engine::detail::RoutinePromise;
};
