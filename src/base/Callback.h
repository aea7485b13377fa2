#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/Shared.h"

namespace base {

/// Vouches that a lambda captures only values, so that it may be a callback without an owner:
/// `onOpened = ValuesOnly([stageId] { ... });`
template <class F>
struct ValuesOnly {
  explicit ValuesOnly(F function) : function(std::move(function)) {}
  F function;
};

template <class Signature>
class Delegate;

/// A function to be called later, which never runs once its owner is gone. It is made from
///   - an owner and a method: `{this, &ShopPanel::Refresh}`
///   - an owner and a lambda, which captures by value: `{this, [this, id] { Buy(id); }}`
///   - a function or a lambda without captures, or `ValuesOnly(lambda)`.
/// The owner is a tracked object, given as a pointer, reference, `Ref` or `Shared`, and is held weakly.
/// The function takes all the arguments or none. A call that is skipped gives the result type's default.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
  template <class F, class... Leading>
  static constexpr bool Fits =
      std::is_invocable_r_v<Result, F&, Leading..., Args...> || std::is_invocable_r_v<Result, F&, Leading...>;

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires((std::is_empty_v<F> || std::is_pointer_v<F>) && Fits<F>)
  Delegate(F function) : body(std::make_shared<BodyOf<F>>(function)) {}

  template <class F>
    requires Fits<F>
  Delegate(ValuesOnly<F> marked) : body(std::make_shared<BodyOf<F>>(std::move(marked.function))) {}

  template <class Owner, class F>
    requires(!std::is_member_function_pointer_v<F> && Fits<F>)
  Delegate(Owner&& owner, F function)
      : owner(Pointee(owner).GetHandle()), body(std::make_shared<BodyOf<F>>(std::move(function))) {}

  template <class Owner, class Method, class Class>
    requires Fits<Method Class::*, Class*>
  Delegate(Owner&& owner, Method Class::* method)
      : owner(Pointee(owner).GetHandle()),
        body(std::make_shared<BodyOf<Bound<Class, Method>>>(
            Bound<Class, Method>{const_cast<Class*>(static_cast<const Class*>(&Pointee(owner))), method})) {}

  /// True when there is a function, even if its owner is gone.
  explicit operator bool() const { return body != nullptr; }
  bool IsOwnerGone() const { return owner.IsSet() && !owner.IsListening(); }
  const Handle& GetOwner() const { return owner; }

  /// Does nothing when empty or when the owner is gone. The function may replace this delegate meanwhile.
  Result operator()(Args... args) const {
    if (!body || IsOwnerGone()) return Result();
    const std::shared_ptr<Body> running = body;
    const std::shared_ptr<Tracked> pinned = owner.IsSet() ? owner.Target()->KeepAlive() : nullptr;
    return running->Call(std::forward<Args>(args)...);
  }

  /// Equal when owner and method or function are; a capturing lambda equals only copies of its delegate.
  bool operator==(const Delegate& other) const {
    return owner == other.owner && (body == other.body || (body && other.body && body->Equals(*other.body)));
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual Result Call(Args... args) = 0;
    virtual bool Equals(const Body& other) const = 0;
  };

  template <class Class, class Method>
  struct Bound {
    Class* object;
    Method Class::* method;

    template <class... Given>
      requires std::is_invocable_v<Method Class::*, Class*, Given...>
    decltype(auto) operator()(Given&&... given) const {
      return (object->*method)(std::forward<Given>(given)...);
    }
    bool operator==(const Bound&) const = default;
  };

  template <class F>
  struct BodyOf final : Body {
    explicit BodyOf(F function) : function(std::move(function)) {}

    Result Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<Result>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>(function());
      }
    }

    bool Equals(const Body& other) const override {
      if (typeid(other) != typeid(BodyOf)) return false;
      if constexpr (std::is_empty_v<F>) {
        return true;
      } else if constexpr (std::equality_comparable<F>) {
        return function == static_cast<const BodyOf&>(other).function;
      } else {
        return false;
      }
    }

    F function;
  };

  template <class Owner>
  static auto& Pointee(Owner& owner) {
    if constexpr (std::derived_from<Owner, Tracked>) {
      return owner;
    } else {
      return *owner;
    }
  }

  Handle owner;
  std::shared_ptr<Body> body;
};

template <class... Args>
using Callback = Delegate<void(Args...)>;

/// A list of callbacks. Raising it calls those present at that moment, in order; an exception ends the round.
template <class... Args>
class Event {
 public:
  using Handler = Callback<Args...>;

  /// An empty callback adds nothing; one added twice is called twice.
  void Add(const Handler& handler) { Store(handler); }
  void Add(Handler&& handler) { Store(std::move(handler)); }

  /// Takes out the last equal callback, if there is one.
  void Remove(const Handler& handler) {
    if (!handlers) {
      if (first && first == handler) first = nullptr;
      return;
    }
    for (size_t i = handlers->size(); i-- > 0;) {
      if ((*handlers)[i] != handler) continue;
      if (handlers->size() == 1) {
        // Back to holding nothing: the next listener is the event's own again.
        handlers.reset();
      } else {
        List& list = Editable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  void Clear() {
    handlers.reset();
    first = nullptr;
  }
  size_t Count() const { return handlers ? handlers->size() : first ? 1 : 0; }
  explicit operator bool() const { return Count() != 0; }

  void operator+=(const Handler& handler) { Add(handler); }
  void operator+=(Handler&& handler) { Add(std::move(handler)); }
  void operator-=(const Handler& handler) { Remove(handler); }

  void Invoke(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }
  void operator()(Args... args) const { Invoke(args...); }

  /// Visits the present callbacks, for a caller that guards or inspects each one.
  template <class Visitor>
  void ForEach(Visitor visit) const {
    if (const std::shared_ptr<const List> snapshot = handlers) {
      for (const Handler& handler : *snapshot) visit(handler);
    } else if (first) {
      const Handler only = first;  // The call may replace or remove it, or end the event.
      visit(only);
    }
  }

 private:
  using List = std::vector<Handler>;

  // Taken by reference, so that a listener kept elsewhere is copied once, into its place, and not first into
  // the call.
  template <class Given>
  void Store(Given&& handler) {
    if (!handler) return;
    if (!handlers) {
      // Most events have one listener at most: it lives in the event, and only a second one makes a list.
      if (!first || first.IsOwnerGone()) {
        first = std::forward<Given>(handler);
        return;
      }
      auto list = std::make_shared<List>();
      list->reserve(2);
      list->push_back(std::exchange(first, nullptr));
      handlers = std::move(list);
    }
    List& list = Editable();
    if (list.size() == list.capacity()) std::erase_if(list, std::mem_fn(&Handler::IsOwnerGone));
    list.push_back(std::forward<Given>(handler));
  }

  // Copy on write: a round in progress keeps its list, and raising never allocates.
  List& Editable() {
    if (handlers.use_count() > 1) handlers = std::make_shared<List>(*handlers);
    return *handlers;
  }

  // The only callback while there is no list; empty once there is one.
  Handler first;
  std::shared_ptr<List> handlers;
};

}  // namespace base
