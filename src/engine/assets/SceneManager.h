#pragma once

#include <string>

#include "engine/assets/AsyncOperation.h"

namespace engine {

struct Scene {
  /// Empty before the first scene is loaded.
  std::string name;
  /// -1 for a scene without one.
  int buildIndex = -1;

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
  /// Its objects join those of the active scene, and go with them.
  Additive,
};

namespace SceneManager {

/// Only asks: the old scene serves for the rest of this frame, and of several requests in a frame the last
/// one wins. An unknown or malformed scene is logged, and the old one stays.
void LoadScene(std::string name);
void LoadScene(int buildIndex);
/// Done once the new scene is awake, or the request has failed or been overtaken.
Shared<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
Shared<AsyncOperation> LoadSceneAsync(int buildIndex);

Scene GetActiveScene();
/// One scene is loaded at a time.
constexpr int SceneCount() { return 1; }

/// Raised after the new scene's `Awake` and `OnEnable`, and before its `Start`.
Event<const Scene&>& SceneLoaded();
/// Raised when a scene is asked for, with its name and the operation that will load it. Whoever must keep
/// the present scene a while (a test that plays a slow load) clears `allowSceneActivation`, and sets it
/// again.
Event<const std::string&, AsyncOperation&>& SceneRequested();

}  // namespace SceneManager
}  // namespace engine
