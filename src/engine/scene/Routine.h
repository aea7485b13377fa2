#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/Shared.h"
#include "engine/scene/Object.h"

namespace engine {

class Routine;
class RoutineStepper;

namespace detail {
class RoutinePromise;
struct RoutineRun;
/// The routine whose turn it is: the deepest one that is not over, or else the root.
RoutinePromise& Innermost(const Routine& root);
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
  friend class RoutineStepper;
  friend detail::RoutinePromise& detail::Innermost(const Routine& root);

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

 protected:
  std::coroutine_handle<> frame;
  Handle owner;
  std::shared_ptr<Tracked> keptOwner;

 private:
  friend class engine::Routine;
  friend struct RoutineRun;
  friend class engine::RoutineStepper;
  friend RoutinePromise& Innermost(const Routine& root);

  bool IsOver() { return frame.done() || (owner.IsSet() && !owner); }
  std::suspend_always Begin(Wait::Kind kind, float seconds = 0);
  std::suspend_always BeginPolling(std::function<bool()> condition);
  void EndNested();

  Wait wait;
  Routine nested;
  std::exception_ptr failure;
};

struct OwnerlessPromise : RoutinePromise {
  OwnerlessPromise() { frame = std::coroutine_handle<OwnerlessPromise>::from_promise(*this); }
};

template <class Owner>
struct OwnedPromise : RoutinePromise {
  // Checked here and not in the traits, where a lambda's captures are not known yet.
  template <class... Arguments>
  explicit OwnedPromise([[maybe_unused]] Arguments&... arguments) {
    frame = std::coroutine_handle<OwnedPromise>::from_promise(*this);
    if constexpr (std::derived_from<Owner, Tracked>) {
      const Tracked& first = std::get<0>(std::tie(arguments...));
      owner = first.GetHandle();
      keptOwner = first.KeepAlive();
    } else {
      static_assert(
          std::is_empty_v<Owner>,
          "A routine's owner must be a tracked object, and a lambda that is a routine captures nothing");
    }
  }
};

// A routine outlives the call that made it, so a parameter must not point into that call.
template <class T>
concept OutlivesItsCall =
    !std::is_reference_v<T> && (!std::is_pointer_v<T> || std::same_as<T, const Type*>) &&
    !std::same_as<T, std::string_view> && !requires { T::extent; };

}  // namespace detail

/// Runs a routine by hand instead of by the frame: each `MoveNext` takes it to its next wait, whatever that
/// waits for, with the routines it awaits running as part of it.
class RoutineStepper {
 public:
  explicit RoutineStepper(Routine routine) : root(std::move(routine)) {}

  /// False once the routine has ended, or its owner is gone. A failure inside it is thrown from here.
  bool MoveNext();
  bool IsFinished() const { return !root; }

 private:
  Routine root;
};

}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
  static_assert((engine::detail::OutlivesItsCall<Parameters> && ...),
                "A routine takes its parameters by value: use Ref, Shared and std::string");
  using promise_type = engine::detail::OwnerlessPromise;
};

// A leading reference is the routine's object, its owner, or its lambda.
template <class Owner, class... Parameters>
struct std::coroutine_traits<engine::Routine, Owner&, Parameters...>
    : std::coroutine_traits<engine::Routine, Parameters...> {
  static_assert((!std::is_reference_v<Parameters> && ...),
                "A routine takes its parameters by value: use Ref, Shared and std::string");
  using promise_type = engine::detail::OwnedPromise<std::remove_const_t<Owner>>;
};
