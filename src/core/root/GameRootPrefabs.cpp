/*
 * Loads prefabs by path and creates instances of them under an optional parent. LoadAsset,
 * LoadPanelPrefab and LoadPrefabSync all go through LoadPrefab, which localizes the name and hands
 * the loader a request; when that ends, OnPrefabRequestDone creates the instance and notifies the
 * handler. Success and failure are reported through separate callbacks.
 */
#include "base/Describe.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/ContentHolder.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtil.h"
#include "engine/assets/Instantiate.h"

namespace game {

void GameRoot::LoadAsset(std::string_view path, Ref<Transform> parent, LoadedHandler onLoaded) {
  LoadPrefab(path, parent, std::move(onLoaded), nullptr);
}

void GameRoot::LoadPrefab(std::string_view path, Ref<Transform> parent, LoadedHandler onLoaded,
                          Callback<> onFailed) {
  if (path.empty()) {
    Log::Warning("A prefab without a name was asked for");
    return onFailed();
  }
  const std::string name = UiUtil::LocalizeAssetName(path);
  const auto onDone = ValuesOnly([name, parent, onLoaded, onFailed](AssetRequest& request) {
    // If the owner of onLoaded has gone, no instance is created. The failure check below is
    // separate, so onFailed still runs for a missing prefab.
    if (!onLoaded.IsOwnerGone()) OnPrefabRequestDone(request, name, parent);
    if (!request.GetAsset<GameObject>()) onFailed();
  });
  Instance().assetLoader->Load(name, MakeShared<AssetRequest>(onDone, parent, onLoaded), LoadPriority::Prefab,
                               &TypeOf<GameObject>());
}

void GameRoot::OnPrefabRequestDone(AssetRequest& request, const std::string& name,
                                   const Ref<Transform>& parent) {
  const Ref<GameObject> prefab = request.GetAsset<GameObject>();
  if (!prefab) {
    Log::Error("There is no prefab {} to instantiate", name);
    return;
  }
  // A parent destroyed during the load counts as no parent here, so the instance is left
  // unparented and must be destroyed explicitly below.
  const Ref<GameObject> instance = InstantiateUnder(*prefab, parent);
  instance->GetOrAddComponent<ContentHolder>().SetTask(request.GetTask());
  // Had the parent lived a moment longer, it would have taken the instance with it.
  if (parent.IsSet() && !parent) Destroy(instance);
  request.NotifyLoaded(instance);
}

Ref<GameObject> GameRoot::LoadPrefabSync(std::string_view path, Ref<Transform> parent) {
  // The cell is shared with the handler because a load that ends after this method has returned
  // still writes to it. The caller gets an instance only if the load completes within the call.
  const auto result = MakeShared<Ref<GameObject>>();
  LoadAsset(path, parent, ValuesOnly([result](GameObject& instance) { *result = instance; }));
  if (!*result) Log::Error("The prefab {} was needed at once, but is not preloaded", path);
  return *result;
}

void GameRoot::LoadPanelPrefab(std::string_view path, LoadedHandler onLoaded, Callback<> onFailed) {
  LoadPrefab(path, nullptr, std::move(onLoaded), std::move(onFailed));
}

GameObject& GameRoot::InstantiateUnder(GameObject& prefab, Ref<Transform> parent) {
  GameObject& instance = Instantiate(prefab);
  Transform& transform = instance.GetTransform();
  // A RectTransform with a parent keeps its own scale and is only centred on its anchors. In the
  // other branch the parent is set first, since the local position and scale are relative to it.
  if (const Ref<RectTransform> rect = transform.AsRect(); rect && parent) {
    rect->SetParent(parent, /*keepWorldPose=*/false);
    rect->SetAnchoredPosition({});
  } else {
    if (parent) transform.SetParent(parent);
    transform.SetLocalPosition({});
    transform.SetLocalScale(Vector3::One());
  }
  return instance;
}

}  // namespace game
