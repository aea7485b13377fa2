#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Errors.h"

namespace util {

template <class T>
using ValueHandler = base::Callback<T>;

/// Values raised to handlers. Subscribing and unsubscribing are safe from any thread; a raise calls the
/// handlers of its moment.
template <class T>
class EventSource {
 public:
  void Subscribe(const ValueHandler<T>& handler) {
    Update([&](List& list) { list.push_back(handler); });
  }
  /// Takes out the last equal handler.
  void Unsubscribe(const ValueHandler<T>& handler) {
    Update([&](List& list) {
      for (size_t i = list.size(); i-- > 0;) {
        if (list[i] == handler) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          return;
        }
      }
    });
  }
  void Raise(const T& value) const {
    if (const auto snapshot = Snapshot()) {
      for (const ValueHandler<T>& handler : *snapshot) handler(value);
    }
  }

 private:
  using List = std::vector<ValueHandler<T>>;

  /// Copies the list, changes the copy and puts it in place, so that a raise in progress keeps its own.
  template <class Change>
  void Update(Change change) {
    const std::lock_guard guard(listLock);
    auto next = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
    change(*next);
    handlers = std::move(next);
  }
  std::shared_ptr<const List> Snapshot() const {
    const std::lock_guard guard(listLock);
    return handlers;
  }

  mutable std::mutex listLock;
  std::shared_ptr<const List> handlers;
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
