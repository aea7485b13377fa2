/*
 * Looks up built-in assets by the last part of their path, and gives the asynchronous calls a
 * result in the next frame.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetLibrary.h"

namespace engine::Resources {

Ref<Object> Load(std::string_view name, const Type& type) {
  AssetLibrary& library = AssetLibrary::Current();
  // "UI/Icons/star" becomes "star". Without a slash, rfind gives npos, which wraps to 0 when 1 is
  // added, so the whole name stays.
  return library.LoadOrLog(library.Resources(), name.substr(name.rfind('/') + 1), type);
}

Shared<ResourceRequest> LoadAsync(std::string name, const Type& type) {
  const auto request = MakeShared<ResourceRequest>();
  RunNextFrame(request, [request, name = std::move(name), &type] { request->asset = Load(name, type); });
  return request;
}

void UnloadAsset(const Ref<Object>&) {}

Shared<AsyncOperation> UnloadUnusedAssets() {
  const auto operation = MakeShared<AsyncOperation>();
  RunNextFrame(operation, [] {});
  return operation;
}

}  // namespace engine::Resources
