#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Errors.h"
#include "util/callbacks/ConcurrentEvent.h"

namespace util {

template <class T>
using ValueHandler = base::Callback<T>;

/// Values raised to handlers. Subscribing and unsubscribing are safe from any thread; a raise calls the
/// handlers of its moment.
template <class T>
class EventSource {
 public:
  void Subscribe(const ValueHandler<T>& handler) { handlers.Add(handler); }
  /// Takes out the last equal handler.
  void Unsubscribe(const ValueHandler<T>& handler) { handlers.Remove(handler); }
  void Raise(const T& value) const { handlers.Invoke(value); }

 private:
  ConcurrentEvent<T> handlers;
};

/// Raises the values of a source again, converted. With no handler of its own it converts nothing. It
/// listens to the source until `Dispose`, and must outlive neither.
template <class A, class B>
class MappedStream : public base::Tracked {
 public:
  /// Throws `NullError` for a null source.
  explicit MappedStream(EventSource<A>* source) : source(source) {
    if (!source) throw base::NullError("A stream needs a source");
    source->Subscribe(SourceHandler());
  }
  MappedStream(const MappedStream&) = delete;
  MappedStream& operator=(const MappedStream&) = delete;
  ~MappedStream() override { Dispose(); }

  void Subscribe(const ValueHandler<B>& handler) { handlers += handler; }
  void Unsubscribe(const ValueHandler<B>& handler) { handlers -= handler; }
  void Dispose() {
    if (source) std::exchange(source, nullptr)->Unsubscribe(SourceHandler());
  }

 protected:
  virtual B Convert(const A& value) = 0;

 private:
  ValueHandler<A> SourceHandler() { return {this, &MappedStream::OnSourceValue}; }
  void OnSourceValue(const A& value) {
    if (handlers) handlers(Convert(value));
  }

  EventSource<A>* source;
  base::Event<B> handlers;
};

template <class T>
class PassThroughStream : public MappedStream<T, T> {
 public:
  using MappedStream<T, T>::MappedStream;

 protected:
  T Convert(const T& value) override { return value; }
};

}  // namespace util
