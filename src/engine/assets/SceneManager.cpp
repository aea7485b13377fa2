#include "engine/assets/SceneManager.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

void SceneAsset::Describe(TypeBuilder<SceneAsset>& type) { type.Base<Object>(); }

namespace SceneManager {
namespace {

Ref<SceneAsset> FindScene(const std::string& name) {
  try {
    const Ref<Object> scene = AssetLibrary::Current().Find(name, TypeOf<SceneAsset>());
    if (!scene) Log::Error("There is no scene \"{}\"", name);
    return scene.As<SceneAsset>();
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

/// Complete, but not yet awake.
std::vector<Ref<Transform>> BuildRoots(const SceneAsset& scene) {
  const WakeHold hold;
  GameObject& holder = CopyTree(*scene.roots);
  std::vector<Ref<Transform>> roots = holder.GetTransform().Children();
  for (const Ref<Transform>& root : roots) root->SetParent(nullptr, false);
  DestroyImmediate(holder);
  return roots;
}

struct Scenes {
  struct Request {
    std::string name;
    int frame;
    Shared<AsyncOperation> operation;
  };

  Scenes() {
    World::Current().On(FrameStep::Scene) += [] { WorldState<Scenes>().Advance(); };
  }

  void Advance() {
    for (const auto& operation : std::exchange(abandoned, {})) operation->Complete();
    if (request && IsDue(*request)) Enter(*std::exchange(request, std::nullopt), LoadSceneMode::Single);
    for (Request& addition : std::exchange(additions, {})) {
      IsDue(addition) ? Enter(addition, LoadSceneMode::Additive) : additions.push_back(std::move(addition));
    }
  }

  static bool IsDue(const Request& asked) {
    return asked.frame != Time::FrameCount() && asked.operation->allowSceneActivation;
  }

  void Enter(const Request& due, LoadSceneMode mode) {
    if (const Ref<SceneAsset> asset = FindScene(due.name)) {
      const Scene scene{asset->Name(), asset->buildIndex};
      if (mode == LoadSceneMode::Single) {
        World::Current().UnloadScene();
        active = scene;
      }
      for (const Ref<Transform>& root : BuildRoots(*asset)) {
        if (root) root->GetGameObject().Wake();
      }
      RaiseGuarded(loaded, scene);
    }
    due.operation->Complete();
  }

  Scene active;
  std::optional<Request> request;
  std::vector<Request> additions;
  std::vector<Shared<AsyncOperation>> abandoned;
  Event<const Scene&> loaded;
  Event<const std::string&, AsyncOperation&> requested;
};

}  // namespace

void LoadScene(std::string name) { LoadSceneAsync(std::move(name)); }
void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

Shared<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode) {
  Scenes& scenes = WorldState<Scenes>();
  const Shared<AsyncOperation> operation = MakeShared<AsyncOperation>();
  if (mode == LoadSceneMode::Additive) {
    scenes.additions.push_back({name, Time::FrameCount(), operation});
  } else {
    if (scenes.request) scenes.abandoned.push_back(scenes.request->operation);
    scenes.request = {name, Time::FrameCount(), operation};
  }
  RaiseGuarded(scenes.requested, name, *operation);
  return operation;
}

Shared<AsyncOperation> LoadSceneAsync(int buildIndex) {
  for (const auto& [name, index] : AssetLibrary::Current().Scenes()) {
    if (index == buildIndex && index >= 0) return LoadSceneAsync(name);
  }
  Log::Error("No scene has the build index {}", buildIndex);
  return WorldState<Scenes>().abandoned.emplace_back(MakeShared<AsyncOperation>());
}

Scene GetActiveScene() { return WorldState<Scenes>().active; }

Event<const Scene&>& SceneLoaded() { return WorldState<Scenes>().loaded; }

Event<const std::string&, AsyncOperation&>& SceneRequested() { return WorldState<Scenes>().requested; }

}  // namespace SceneManager
}  // namespace engine
