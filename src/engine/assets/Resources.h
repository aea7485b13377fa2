#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/assets/AsyncOperation.h"

/// The assets that are there from the start, by content name. Folders before the name are ignored.
namespace engine::Resources {

/// Null when there is none of that name and type; a malformed one is logged too.
Ref<Object> Load(std::string_view name, const Type& type = TypeOf<Object>());

template <std::derived_from<Object> T>
Ref<T> Load(std::string_view name) {
  return Load(name, TypeOf<T>()).template As<T>();
}

Shared<ResourceRequest> LoadAsync(std::string name, const Type& type = TypeOf<Object>());

/// Assets are small and stay until the game quits, so whatever still shows one keeps it: these two free
/// nothing.
void UnloadAsset(const Ref<Object>& asset);
Shared<AsyncOperation> UnloadUnusedAssets();

}  // namespace engine::Resources
