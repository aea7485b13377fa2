#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Type.h"
#include "util/Util.h"

namespace util {

/// An empty callback does nothing when it is called, so these only spell the intent out.
namespace DelegateUtil {

inline void InvokeIfSet(const Callback<>& action) { action(); }
inline void InvokeIfSet(const Event<>& actions) { actions(); }

template <class Result>
void DynamicInvokeIfSet(const Delegate<Result()>& callback) {
  callback();
}

inline std::vector<const Type*> GetLoadableTypes() { return Type::All(); }

/// Passes a handler's failure to the library's reporter.
void ReportHandlerFailure(const std::exception& failure);

/// Calls each handler with the value; one that fails is reported and the others still run.
template <class T>
void InvokeEach(const Event<T>& handlers, std::type_identity_t<T> value) {
  handlers.ForEach([&](const Callback<T>& handler) {
    try {
      handler(value);
    } catch (const std::exception& failure) {
      ReportHandlerFailure(failure);
    }
  });
}

}  // namespace DelegateUtil

namespace GenericForward {

template <class A>
void CallInt(const Callback<A>& callback, std::type_identity_t<A> a) {
  callback(a);
}

template <class A, class B>
void CallTwo(const Callback<A, B>& callback, std::type_identity_t<A> a, std::type_identity_t<B> b) {
  callback(a, b);
}

template <class A, class B, class C>
void CallThree(const Callback<A, B, C>& callback, std::type_identity_t<A> a, std::type_identity_t<B> b,
               std::type_identity_t<C> c) {
  callback(a, b, c);
}

}  // namespace GenericForward

namespace HandlerInvoker {

/// A handler that fails is logged, and does not keep the others from running.
void InvokeEach(const Event<>& handlers);

}  // namespace HandlerInvoker

/// Holds one callback that takes a boxed argument.
class EventCallback {
 public:
  void SetCallback(Callback<const Value&> value) { callback = std::move(value); }
  void Invoke(const Value& argument) const { callback(argument); }

 private:
  Callback<const Value&> callback;
};

/// Disposes of what a pointer or reference names, if anything, and leaves the variable as it is.
template <class Pointer>
void DisposeRef(const Pointer& disposable) {
  if (disposable) disposable->Dispose();
}

}  // namespace util
