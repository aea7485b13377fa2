#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AsyncOperation.h"

namespace engine {

/// A handle of a loaded scene, or of one on its way. Several can be loaded at once: one is active, and the
/// objects made at the root join it; the others came additively. Each load makes a new handle.
struct Scene {
  /// Empty before the first scene is loaded.
  std::string name;
  /// -1 for a scene without one.
  int buildIndex = -1;
  /// Where its file lies in the content, `Scenes/NAME.scene.json`; empty for no scene.
  std::string path;
  /// 0 for no scene.
  int handle = 0;

  /// Loaded, or asked for and not yet refused or unloaded.
  bool IsValid() const;
  bool IsLoaded() const;
  /// The objects at its root, in the order they came; none while it is not loaded.
  std::vector<Ref<GameObject>> GetRootGameObjects() const;

  bool operator==(const Scene&) const = default;
};

/// A scene as an asset: the children of a prefab are its root objects.
class SceneAsset : public Object {
 public:
  static void Describe(TypeBuilder<SceneAsset>& type);

  Ref<GameObject> roots;
  int buildIndex = -1;
};

enum class LoadSceneMode {
  Single,
  /// Its objects join the loaded scenes as a scene of their own, until it is unloaded.
  Additive,
};

namespace SceneManager {

/// What `Scene::path` puts before and after a scene's name.
inline constexpr std::string_view kScenesFolder = "Scenes/";
inline constexpr std::string_view kSceneExtension = ".scene.json";

/// The path of the scene of that name.
std::string PathOf(std::string_view name);
/// The name in a path, or the text itself when it is a name already.
std::string NameOf(std::string_view nameOrPath);

/// Only asks: the old scene serves for the rest of this frame, and of several requests in a frame the last
/// one wins. An unknown or malformed scene is logged, and the old one stays. Names and paths both serve.
void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
void LoadScene(int buildIndex);
/// Done once the new scene is awake, or the request has failed or been overtaken.
Shared<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
Shared<AsyncOperation> LoadSceneAsync(int buildIndex);
/// Destroys the scene's root objects and forgets it; done in the next frame. Unloading the active scene
/// makes the first other one active; the last scene is not unloaded, which is logged.
Shared<AsyncOperation> UnloadSceneAsync(const Scene& scene);
Shared<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);

/// The manager's own record, which a later switch changes: copy it to keep the scene of this moment.
const Scene& GetActiveScene();
/// False, and logged, for a scene that is not loaded.
bool SetActiveScene(const Scene& scene);
/// The loaded scenes, the active one among them, in the order they came.
int SceneCount();
Scene GetSceneAt(int index);
/// The first valid scene of that name or path; an invalid one when there is none.
Scene GetSceneByName(std::string_view name);
Scene GetSceneByPath(std::string_view path);
/// The scene whose root holds the object's tree; an invalid one for a persistent tree.
Scene SceneOf(const GameObject& object);
/// Moves a root object into another loaded scene, to go when that one goes. An object that is not at the
/// root, or a scene that is not loaded, is an `ArgumentError`.
void MoveGameObjectToScene(GameObject& object, const Scene& scene);

/// Raised after the new scene's `Awake` and `OnEnable`, and before its `Start`.
Event<const Scene&>& SceneLoaded();
/// Raised when a scene is asked for, with its name and the operation that will load it. Whoever must keep
/// the present scene a while (a test that plays a slow load) clears `allowSceneActivation`, and sets it
/// again.
Event<const std::string&, AsyncOperation&>& SceneRequested();
/// Raised when a scene has been unloaded.
Event<const Scene&>& SceneUnloaded();

}  // namespace SceneManager
}  // namespace engine
