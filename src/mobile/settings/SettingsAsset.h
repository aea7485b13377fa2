#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"

namespace mobile {

/// A settings asset of the service layer that is loaded once from the resource `T::kResourceName`, or else
/// made in memory with its defaults. A resource of that name but another class is passed over, not an error;
/// a destroyed instance is loaded or made again on the next call. Changes made at run time are not saved.
template <class T>
class SettingsAsset : public engine::ScriptableObject {
 public:
  static T& Instance() {
    base::Ref<T>& cached = engine::WorldState<Slot>().instance;
    if (!cached) cached = engine::Resources::Load(T::kResourceName).template As<T>();
    if (!cached) cached = &CreateInstance<T>();
    return *cached;
  }

 private:
  struct Slot {
    base::Ref<T> instance;
  };
};

}  // namespace mobile
