#pragma once

#include <functional>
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

}  // namespace util
