#pragma once

#include "base/Describe.h"
#include "base/Json.h"
#include "engine/Engine.h"

namespace engine {

/// Writes described values in the forms that `JsonReader` reads. A scene object or an asset is its instance
/// id.
class JsonWriter {
 public:
  virtual ~JsonWriter() = default;

  virtual Json Write(Place place);
  /// Adds the owner's stored fields to `object`.
  Json WriteFields(Place owner, Json object);

 private:
  Json WriteObject(const Handle& handle, const Type* owned);
  Json WriteList(Place place);
  Json WriteMap(Place place);
  Json WriteBoxed(const Value& value);

  int depth = 0;
};

}  // namespace engine
