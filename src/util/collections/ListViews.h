#pragma once

#include <span>
#include <type_traits>

#include "util/collections/CollectionErrors.h"
#include "util/collections/GrowList.h"

namespace util {

namespace detail {

[[noreturn]] inline void ThrowReadOnly() {
  throw NotImplementedError("A read-only view cannot change its list");
}

/// A checked conversion between shared references: null stays null, an object of another class throws.
template <class To, class From>
To CastElement(const From& element) {
  if constexpr (std::is_convertible_v<From, To>) {
    return To(element);
  } else {
    if (!element) return To();
    To cast = element.template As<typename To::Element>();
    if (!cast) throw base::CastError("An element of the list is of another class");
    return cast;
  }
}

template <class List>
List& ViewedList(List* list) {
  if (!list) throw base::NullError("The view has no list");
  return *list;
}

}  // namespace detail

/// A live, read-only face of a `GrowList`: changes to the list show through at once.
template <class T>
class ReadOnlyListView {
 public:
  ReadOnlyListView() = default;
  explicit ReadOnlyListView(GrowList<T>& list) : list(&list) {}

  /// Over the shared `GrowList<T>::Empty()`, so it shows whatever that list holds.
  static ReadOnlyListView Empty() { return ReadOnlyListView(GrowList<T>::Empty()); }

  int Count() const { return List().Count(); }
  bool IsReadOnly() const { return true; }
  const T& operator[](int index) const { return List()[index]; }
  ArrayEnumerator<T> GetEnumerator() const { return List().GetEnumerator(); }
  const T* begin() const { return List().begin(); }
  const T* end() const { return List().end(); }
  bool Contains(const T& item) const { return List().Contains(item); }
  void CopyTo(std::span<T> target, int index) const { List().CopyTo(target, index); }
  int IndexOf(const T& item) const { return List().IndexOf(item); }

  [[noreturn]] void Set(int, const T&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void Add(const T&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void Clear() const { detail::ThrowReadOnly(); }
  [[noreturn]] bool Remove(const T&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void Insert(int, const T&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void RemoveAt(int) const { detail::ThrowReadOnly(); }

 private:
  GrowList<T>& List() const { return detail::ViewedList(list); }

  GrowList<T>* list = nullptr;
};

/// Walks a list of `In` and hands out each element as an `Out`, with a checked cast.
template <class Out, class In>
class CastEnumerator {
 public:
  explicit CastEnumerator(ArrayEnumerator<In> inner) : inner(std::move(inner)) {}

  bool MoveNext() { return inner.MoveNext(); }
  Out Current() const { return detail::CastElement<Out>(inner.Current()); }
  void Reset() { inner.Reset(); }
  /// The inner walk keeps its array.
  void Dispose() {}

 private:
  ArrayEnumerator<In> inner;
};

/// A live, read-only face of a list of shared `In` references that presents them as `Out`. Reading an element
/// of another class throws `CastError`, and so does asking with an item that cannot be an `In`.
template <class In, class Out>
class CastListView {
 public:
  CastListView() = default;
  explicit CastListView(GrowList<In>& list) : list(&list) {}

  /// Over a list of its own, made for the running world.
  static CastListView Empty() { return CastListView(engine::WorldState<EmptyList>().list); }

  int Count() const { return List().Count(); }
  bool IsReadOnly() const { return true; }
  Out operator[](int index) const { return detail::CastElement<Out>(List()[index]); }
  CastEnumerator<Out, In> GetEnumerator() const { return CastEnumerator<Out, In>(List().GetEnumerator()); }
  bool Contains(const Out& item) const { return List().Contains(detail::CastElement<In>(item)); }
  int IndexOf(const Out& item) const { return List().IndexOf(detail::CastElement<In>(item)); }
  /// Checks every element against the target's type; the elements before a failure stay copied.
  void CopyTo(std::span<Out> target, int index) const {
    const GrowList<In>& source = List();
    if (index < 0 || index + source.Count() > static_cast<int>(target.size())) {
      throw base::RangeError("The elements do not fit in the target");
    }
    for (int i = 0; i < source.Count(); ++i) target[index + i] = detail::CastElement<Out>(source[i]);
  }

  [[noreturn]] void Set(int, const Out&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void Add(const Out&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void Clear() const { detail::ThrowReadOnly(); }
  [[noreturn]] bool Remove(const Out&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void Insert(int, const Out&) const { detail::ThrowReadOnly(); }
  [[noreturn]] void RemoveAt(int) const { detail::ThrowReadOnly(); }

 private:
  struct EmptyList {
    GrowList<In> list;
  };

  GrowList<In>& List() const { return detail::ViewedList(list); }

  GrowList<In>* list = nullptr;
};

/// A cursor over a list, held by value: a copy goes on from the same place without moving the original.
template <class List>
class ListCursor {
 public:
  using Iterator = typename List::const_iterator;

  static ListCursor Of(const List& list) { return ListCursor(list.begin(), list.end()); }

  bool MoveNext() {
    if (!started) {
      started = true;
    } else if (at != end) {
      ++at;
    }
    return at != end;
  }
  /// Throws `StateError` before the first step and after the last.
  const auto& Current() const {
    if (!started || at == end) throw base::StateError("The cursor is not on an element");
    return *at;
  }

 private:
  ListCursor(Iterator at, Iterator end) : at(at), end(end) {}

  Iterator at;
  Iterator end;
  bool started = false;
};

}  // namespace util
