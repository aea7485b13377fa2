#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/Engine.h"

/// The stored fields of a described record, shared object, component or data asset, as JSON text. A reference
/// to a scene object or an asset is written as its instance id, and is left as it is when the text is read.
namespace engine::JsonUtility {

Json ToDocument(Place place);
/// Keys that the text lacks keep their values and unknown keys are skipped; an empty text changes nothing.
/// Throws `FormatError` for a malformed text.
void Overwrite(std::string_view text, Place place);

template <class T>
Place PlaceOf(const T& value) {
  [[maybe_unused]] const Type& type = TypeOf<T>();
  if constexpr (std::derived_from<T, Tracked>) {
    return Place(value);
  } else {
    return Place(const_cast<T*>(&value), type);
  }
}

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
  if constexpr (std::derived_from<T, Tracked>) const_cast<T&>(value).BeforeStore();
  return ToDocument(PlaceOf(value)).ToString(pretty ? Json::Layout::Indented : Json::Layout::Compact);
}

template <class T>
void FromJsonOverwrite(std::string_view text, T& target) {
  Overwrite(text, PlaceOf(target));
  if constexpr (std::derived_from<T, Tracked>) target.AfterLoad();
}

/// Gives a `Shared<T>` for a shared class, else a `T`.
template <class T>
auto FromJson(std::string_view text) {
  if constexpr (std::derived_from<T, SharedObject>) {
    Shared<T> object = MakeShared<T>();
    FromJsonOverwrite(text, *object);
    return object;
  } else {
    T value{};
    FromJsonOverwrite(text, value);
    return value;
  }
}

}  // namespace engine::JsonUtility
