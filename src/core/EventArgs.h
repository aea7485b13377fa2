#pragma once

#include <initializer_list>
#include <vector>

#include "base/Format.h"
#include "core/Game.h"

namespace game {

/// What fills the `{0}` places of a text: `GameRoot::GetText(id, {name, count})`.
using TextArgs = std::vector<FormatArg>;

/// The payload of an event: `DispatchEvent(EventName::ShowHint, {textId})`. EventName.h lists what each
/// holds.
class EventArgs {
 public:
  EventArgs() = default;
  EventArgs(std::initializer_list<Value> values) : values(values) {}

  int Count() const { return static_cast<int>(values.size()); }
  void Add(Value value) { values.push_back(std::move(value)); }

  /// Throws `RangeError` past the end.
  const Value& operator[](int index) const;

  /// Also throws `CastError` for another type: `args.Get<int>(0)`, `args.Get<Ref<UnitModel>>(1)`.
  template <class T>
  T Get(int index) const {
    return (*this)[index].template As<T>();
  }

  /// For an element that may be absent.
  template <class T>
  T GetOr(int index, T fallback) const {
    return index < Count() ? Get<T>(index) : fallback;
  }

  /// The elements from that index on, as the arguments of a text.
  TextArgs TextArgsFrom(int first) const;

  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

 private:
  std::vector<Value> values;
};

// Like any callback, each of these may leave its parameter out.

using EventHandler = Callback<const EventArgs&>;
/// Hears the successful answers of one request kind. To keep the answer, copy it.
using ResponseHandler = Callback<const ResponseEnvelope&>;
/// Hears the web requests of one name.
using NamedCallback = Callback<HttpRequest&>;
/// Receives the instance of a loaded prefab, or the object that a sprite was loaded into.
using LoadedHandler = Callback<GameObject&>;

}  // namespace game
