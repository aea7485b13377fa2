#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "base/Type.h"
#include "util/Util.h"

namespace util {

/// A method of an object that it does not keep alive, called with boxed arguments. Unlike a `Callback`, it
/// tells the caller when the object has gone. A function without an object is refused with an
/// `ArgumentError`.
class WeakDelegate {
 public:
  WeakDelegate(Tracked& target, const Method& method);

  template <class... Args>
  explicit WeakDelegate(const Callback<Args...>& callback)
      : target(RequireOwner(callback.GetOwner())),
        method(callback),
        call([callback](std::span<Value> arguments) {
          [&]<size_t... I>(std::index_sequence<I...>) {
            callback(At(arguments, I).template As<std::remove_cvref_t<Args>>()...);
          }(std::index_sequence_for<Args...>());
        }) {}

  bool IsAlive() const { return target.IsListening(); }
  /// False, with a warning, when the object has gone.
  bool Invoke(std::span<Value> arguments = {}) const;
  /// The same method of the same object.
  bool Matches(const WeakDelegate& other) const { return target == other.target && method == other.method; }

 private:
  static Handle RequireOwner(const Handle& owner);

  Handle target;
  Value method;
  std::function<void(std::span<Value>)> call;
};

/// A weak delegate without parameters.
class WeakAction : public WeakDelegate {
 public:
  WeakAction(Tracked& target, const Method& method) : WeakDelegate(target, method) {}
  explicit WeakAction(const Callback<>& callback) : WeakDelegate(callback) {}
};

/// Handlers that are dropped once their objects have gone. One added during a round is called in that round,
/// and one removed during a round still is.
class WeakEvent {
 public:
  virtual ~WeakEvent() = default;

  void Add(const Callback<>& handler) { AddEntry(WeakAction(handler)); }
  /// Takes out the first match only.
  void Remove(const Callback<>& handler) { Remove(WeakAction(handler)); }
  void Remove(const WeakDelegate& handler);
  void operator+=(const Callback<>& handler) { Add(handler); }
  void operator-=(const Callback<>& handler) { Remove(handler); }

  void Invoke();
  int HandlerCount() const { return Count(handlers); }
  /// Calls each handler through `invokeEntry`, and drops those for which that answers false.
  void InvokeWith(const std::function<bool(const WeakDelegate&)>& invokeEntry);

 protected:
  void AddEntry(WeakDelegate entry) { handlers.push_back(std::move(entry)); }
  virtual bool InvokeEntry(const WeakDelegate& entry) { return entry.Invoke(); }

 private:
  void EndRound();

  std::vector<WeakDelegate> handlers;
  std::vector<WeakDelegate> pendingRemovals;
  int roundsInProgress = 0;
};

/// A weak delegate of one argument.
template <class T>
class WeakActionOf : public WeakDelegate {
 public:
  explicit WeakActionOf(const Callback<T>& callback) : WeakDelegate(callback) {}

  /// False when the object has gone.
  bool Invoke(T argument) const {
    std::array<Value, 1> arguments{Value(std::move(argument))};
    return WeakDelegate::Invoke(arguments);
  }
};

/// A weak delegate of two arguments.
template <class A, class B>
class WeakAction2Of : public WeakDelegate {
 public:
  explicit WeakAction2Of(const Callback<A, B>& callback) : WeakDelegate(callback) {}

  bool Invoke(A first, B second) const {
    std::array<Value, 2> arguments{Value(std::move(first)), Value(std::move(second))};
    return WeakDelegate::Invoke(arguments);
  }
};

namespace detail {

/// A weak event whose raise hands the same arguments to every handler.
template <class Event, class... Args>
class WeakEventWith : public WeakEvent {
 public:
  void Add(const Callback<Args...>& handler) { AddEntry(WeakDelegate(handler)); }
  /// Takes out the first handler of that object and method; during a raise, after it.
  void Remove(const Callback<Args...>& handler) { WeakEvent::Remove(WeakDelegate(handler)); }
  void operator+=(const Callback<Args...>& handler) { Add(handler); }
  void operator-=(const Callback<Args...>& handler) { Remove(handler); }

  /// Calls each live handler once, in the order of adding, and drops those whose objects have gone.
  void Raise(Args... arguments) {
    current = {Value(arguments)...};
    InvokeWith([this](const WeakDelegate& entry) { return entry.Invoke(current); });
  }

  /// Makes the event when there is none.
  static std::shared_ptr<Event> Plus(std::shared_ptr<Event> event, const Callback<Args...>& handler) {
    if (!event) event = std::make_shared<Event>();
    event->Add(handler);
    return event;
  }
  /// Throws `NullError` when there is no event.
  static std::shared_ptr<Event> Minus(std::shared_ptr<Event> event, const Callback<Args...>& handler) {
    if (!event) throw NullError("There is no weak event to remove a handler from");
    event->Remove(handler);
    return event;
  }

 private:
  /// The arguments of the latest raise.
  std::array<Value, sizeof...(Args)> current;
};

}  // namespace detail

template <class T>
class WeakEventOf : public detail::WeakEventWith<WeakEventOf<T>, T> {};

template <class A, class B>
class WeakEvent2Of : public detail::WeakEventWith<WeakEvent2Of<A, B>, A, B> {};

}  // namespace util
