#include "ui/screens/roster/ModelShelf.h"

#include "core/UiState.h"

namespace game {

void ModelShelf::Show(GameBehaviour& owner, const std::string& path, const Ref<Transform>& holder) {
  wanted = path;
  if (model && model->Name() == path) {
    model->SetActive(true);
    return;
  }
  if (cache.ContainsKey(path)) {
    // A null entry is a load on its way, which shows the model when it arrives.
    if (cache.GetOr(path)) ShowWanted();
    return;
  }
  if (path.empty()) return;
  cache.Set(path, nullptr);
  GameBehaviour::LoadAsset(path, holder,
                           {&owner, [this, path](GameObject& instance) { OnLoaded(instance, path); }});
}

void ModelShelf::Purge(std::string_view keep) {
  for (const std::string& path : cache.Keys()) {
    if (path == keep) continue;
    GameBehaviour::DestroyDetached(cache.GetOr(path));
    cache.Remove(path);
  }
}

void ModelShelf::OnLoaded(GameObject& instance, const std::string& path) {
  // A second arrival for the same name replaces the first.
  if (const Ref<GameObject> earlier = cache.GetOr(path); earlier && earlier != Ref<GameObject>(instance))
    GameBehaviour::DestroyDetached(earlier);
  cache.Set(path, instance);
  instance.SetName(path);
  arrived(instance);
  instance.SetActive(false);
  ShowWanted();
}

void ModelShelf::ShowWanted() {
  const Ref<GameObject> next = cache.GetOr(wanted);
  if (!next) return;
  if (model) model->SetActive(false);
  GameBehaviour::GetUiState().animationKindIndex = 0;
  model = next;
  model->SetActive(true);
  shown(*model);
}

}  // namespace game
