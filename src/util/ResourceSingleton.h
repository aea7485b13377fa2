#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "util/Util.h"

namespace util {

/// A settings asset that is loaded on first use, from the resource named after its class `T`.
template <class T>
class ResourceSingleton : public ScriptableObject {
 public:
  /// Without such a resource, one with the default values. Throws `CastError` for a resource of another
  /// class.
  static T& Instance() {
    Ref<T>& instance = WorldState<Slot>().instance;
    if (!instance) instance = Value(Resources::Load(GetResourcePath())).template As<Ref<T>>();
    if (!instance) instance = CreateInstance<T>();
    return *instance;
  }
  static T& Get() { return Instance(); }

  static bool HasInstance() { return bool(WorldState<Slot>().instance); }
  static std::string GetResourcePath() { return TypeOf<T>().name; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace util
