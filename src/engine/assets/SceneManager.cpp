/*
 * Keeps the list of scenes, loaded or on their way, and changes it at one step of the frame. The
 * load functions only queue a request; Advance later takes those that are due, copies the asset's
 * objects, records the scene, wakes the objects and raises the loaded event. Unloading edits the
 * list at once and leaves its operation for Advance to complete. The active scene's roots are
 * worked out on demand from what no other scene claims, so each change of the active scene must
 * rewrite the lists. Waking objects and listeners may call back in here, so state is settled or
 * copied before they run.
 */
#include "engine/assets/SceneManager.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/Collections.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

void SceneAsset::Describe(TypeBuilder<SceneAsset>& type) { type.Base<Object>(); }

namespace SceneManager {
namespace {

// Gives null, after logging, both for a missing scene and for one whose lookup throws, so a bad
// scene does not break off the frame step that asked.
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

/// Complete, but not yet awake. Made at the root: copying them under a holder and moving them out would add
/// an object, a move of each root and a destruction to every load.
void BuildRoots(const SceneAsset& scene, std::vector<Ref<Transform>>& roots) {
  // Holds back waking until the function returns; the callers wake the roots themselves once the
  // scene is recorded.
  const WakeHold hold;
  CopyChildren(*scene.roots, roots);
}

int BuildIndexOf(const std::string& name) {
  const auto& scenes = AssetLibrary::Current().Scenes();
  const auto found = scenes.find(name);
  return found == scenes.end() ? -1 : found->second;
}

struct Scenes {
  struct Request {
    std::string name;
    int frame;
    Shared<AsyncOperation> operation;
    /// Of an additive load, whose handle is made when it is asked for.
    int handle = 0;
  };

  /// A scene that is loaded or on its way. The active scene's roots are not listed: they are all those at
  /// the root that no other scene claims.
  struct Entry {
    Scene scene;
    bool loaded = false;
    std::vector<Ref<Transform>> roots;
  };

  Scenes() {
    World::Current().On(FrameStep::Scene) += [] { WorldState<Scenes>().Advance(); };
  }

  // Each queue is emptied into a local before it is worked through, so requests made by waking
  // objects or listeners land in the fresh queue and wait for a later pass.
  void Advance() {
    for (const auto& operation : std::exchange(abandoned, {})) operation->Complete();
    // Goes before the additions. A successful single load clears the entries, so an addition still
    // waiting finds no entry of its own, and EnterAdditive then just completes its operation.
    if (request && IsDue(*request)) EnterSingle(*std::exchange(request, std::nullopt));
    for (Request& addition : std::exchange(additions, {})) {
      // One that is not due goes back into the member list, not into the one being walked.
      IsDue(addition) ? EnterAdditive(addition) : additions.push_back(std::move(addition));
    }
    // A root's reference turns null once the object is destroyed, and from then on it needs no
    // listing.
    std::erase_if(leaving, [](const Ref<Transform>& root) { return !root; });
  }

  // A request made in frame 12 is due in frame 13 at the earliest, even if this step runs later in
  // frame 12. Clearing allowSceneActivation holds it for longer.
  static bool IsDue(const Request& asked) {
    return asked.frame != Time::FrameCount() && asked.operation->allowSceneActivation;
  }

  // Counts up before use, so the first handle is 1 and 0 stays free for no scene. Loading one name
  // twice gives two distinct scenes.
  Scene MakeScene(const std::string& name, int buildIndex) {
    return {name, buildIndex, PathOf(name), ++lastHandle};
  }

  void EnterSingle(const Request& due) {
    // The old scene is taken down only when the new asset has been found. The operation completes
    // either way, so a caller waiting on it does not hang on a bad name.
    if (const Ref<SceneAsset> asset = FindScene(due.name)) {
      World::Current().UnloadScene();
      entries.clear();
      leaving.clear();
      // Set before the objects are built and woken, so code that runs on waking already sees the
      // new scene as active.
      active = MakeScene(asset->Name(), asset->buildIndex);
      entries.push_back({active, true, {}});
      // A list kept from one load to the next; taken out meanwhile, in case a waking object loads another.
      std::vector<Ref<Transform>> roots = std::exchange(builtRoots, {});
      BuildRoots(*asset, roots);
      for (const Ref<Transform>& root : roots) {
        // An object woken earlier in this loop may have destroyed this one, which leaves the
        // reference null.
        if (Transform* const built = root.Get()) built->GetGameObject().Wake();
      }
      roots.clear();
      builtRoots = std::move(roots);
      RaiseGuarded(loaded, active);
    }
    due.operation->Complete();
  }

  void EnterAdditive(const Request& due) {
    Entry* entry = Find(due.handle);
    const Ref<SceneAsset> asset = entry ? FindScene(due.name) : nullptr;
    if (!asset) {
      // Reached when the scene was unloaded or swept away while waiting, or when its asset cannot
      // be found. Forgetting the entry makes the caller's handle invalid.
      Forget(due.handle);
    } else {
      entry->scene.buildIndex = asset->buildIndex;
      entry->roots.clear();
      BuildRoots(*asset, entry->roots);
      entry->loaded = true;
      // Waking objects may load or unload scenes, which can move or erase the entries. From here
      // on the code works with copies of the scene and of its roots, and no longer touches the
      // entry.
      const Scene scene = entry->scene;
      for (const Ref<Transform>& root : std::vector(entry->roots)) {
        if (root) root->GetGameObject().Wake();
      }
      RaiseGuarded(loaded, scene);
    }
    due.operation->Complete();
  }

  // The pointer holds only until entries is next changed. Handle 0 finds nothing, so a default
  // Scene is invalid.
  Entry* Find(int handle) {
    for (Entry& entry : entries) {
      if (entry.scene.handle == handle && handle != 0) return &entry;
    }
    return nullptr;
  }

  void Forget(int handle) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.scene.handle == handle; });
  }

  static bool Lists(const std::vector<Ref<Transform>>& roots, const Transform& root) {
    return std::ranges::any_of(roots, [&](const Ref<Transform>& listed) { return listed == &root; });
  }

  // The active scene's own list is passed over, since it is not kept up to date. Roots that are
  // leaving count as claimed, or they would show up in the active scene until they are destroyed.
  bool IsClaimed(const Transform& root) const {
    for (const Entry& entry : entries) {
      if (entry.scene.handle != active.handle && Lists(entry.roots, root)) return true;
    }
    return Lists(leaving, root);
  }

  // With roots A, B and C, where B is listed by an additive scene and C is persistent, the result
  // is A alone.
  std::vector<Ref<Transform>> ActiveRoots() const {
    std::vector<Ref<Transform>> roots;
    if (active.handle == 0) return roots;
    for (Transform* root : World::Current().Roots()) {
      if (!root->GetGameObject().IsPersistent() && !IsClaimed(*root)) roots.emplace_back(root);
    }
    return roots;
  }

  std::vector<Ref<Transform>> RootsOf(const Entry& entry) const {
    if (!entry.loaded) return {};
    if (entry.scene.handle == active.handle) return ActiveRoots();
    std::vector<Ref<Transform>> roots;
    for (const Ref<Transform>& root : entry.roots) {
      // A listed root may since have been destroyed or put under a parent; either way it is no
      // root of this scene now.
      if (root && !root->Parent()) roots.push_back(root);
    }
    return roots;
  }

  // A copy of the active entry's scene; the handle ties the two together.
  Scene active;
  int lastHandle = 0;
  std::vector<Entry> entries;
  /// Roots of unloaded scenes, on their way out at the end of the frame.
  std::vector<Ref<Transform>> leaving;
  /// Where a single load lists the roots it built, to wake them.
  std::vector<Ref<Transform>> builtRoots;
  // Holds one single load at most, the latest asked for.
  std::optional<Request> request;
  std::vector<Request> additions;
  // Operations with no work left to do, from overtaken, withdrawn or refused requests; the next
  // Advance completes them.
  std::vector<Shared<AsyncOperation>> abandoned;
  Event<const Scene&> loaded;
  Event<const Scene&> unloaded;
  Event<const std::string&, AsyncOperation&> requested;
};

Scenes& State() { return WorldState<Scenes>(); }

/// Whether the text is a scene's path, rather than its name.
bool IsPath(std::string_view nameOrPath) {
  // The size test demands at least one character between folder and extension, so
  // "Scenes/.scene.json" is taken as a name.
  return nameOrPath.starts_with(kScenesFolder) && nameOrPath.ends_with(kSceneExtension) &&
         nameOrPath.size() > kScenesFolder.size() + kSceneExtension.size();
}

/// Completes in the next frame.
Shared<AsyncOperation> Later() { return State().abandoned.emplace_back(MakeShared<AsyncOperation>()); }

}  // namespace

std::string PathOf(std::string_view name) {
  std::string path;
  path.reserve(kScenesFolder.size() + name.size() + kSceneExtension.size());
  path.append(kScenesFolder).append(name).append(kSceneExtension);
  return path;
}

std::string NameOf(std::string_view nameOrPath) {
  if (IsPath(nameOrPath)) {
    nameOrPath.remove_prefix(kScenesFolder.size());
    nameOrPath.remove_suffix(kSceneExtension.size());
  }
  return std::string(nameOrPath);
}

void LoadScene(std::string name, LoadSceneMode mode) { LoadSceneAsync(std::move(name), mode); }
void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

Shared<AsyncOperation> LoadSceneAsync(std::string name, LoadSceneMode mode) {
  Scenes& scenes = State();
  // Nearly always a name already, which is kept rather than copied.
  if (IsPath(name)) name = NameOf(name);
  const Shared<AsyncOperation> operation = MakeShared<AsyncOperation>();
  // The name moves into the request. Those who listen are told of a copy, since one of them may ask for
  // another scene and so end this request while the others are still being told.
  const bool heard = scenes.requested.Count() > 0;
  const std::string told = heard ? name : std::string();
  if (mode == LoadSceneMode::Additive) {
    const Scene scene = scenes.MakeScene(name, BuildIndexOf(name));
    // Listed at once though not loaded, so the caller can find the scene, or unload it, before it
    // arrives.
    scenes.entries.push_back({scene, false, {}});
    scenes.additions.push_back({std::move(name), Time::FrameCount(), operation, scene.handle});
  } else {
    // The overtaken request will not load, but its operation still completes, so whoever waits on
    // it goes on.
    if (scenes.request) scenes.abandoned.push_back(scenes.request->operation);
    scenes.request = {std::move(name), Time::FrameCount(), operation};
  }
  // Raised when the request is already stored: a listener can hold it through the operation, and a
  // single load that the listener asks for overtakes it in the usual way.
  if (heard) RaiseGuarded(scenes.requested, told, *operation);
  return operation;
}

Shared<AsyncOperation> LoadSceneAsync(int buildIndex) {
  for (const auto& [name, index] : AssetLibrary::Current().Scenes()) {
    // Asking for -1 must not match a scene that has no build index.
    if (index == buildIndex && index >= 0) return LoadSceneAsync(name);
  }
  Log::Error("No scene has the build index {}", buildIndex);
  return Later();
}

Shared<AsyncOperation> UnloadSceneAsync(const Scene& scene) {
  Scenes& scenes = State();
  Scenes::Entry* entry = scenes.Find(scene.handle);
  if (!entry) {
    Log::Error("The scene \"{}\" is not loaded, so it cannot be unloaded", scene.name);
    return Later();
  }
  if (!entry->loaded) {
    // Not built yet, so there is nothing to destroy: the waiting request is withdrawn, and its
    // load operation completes along with the one returned here.
    std::erase_if(scenes.additions, [&](const Scenes::Request& asked) {
      if (asked.handle == scene.handle) scenes.abandoned.push_back(asked.operation);
      return asked.handle == scene.handle;
    });
    scenes.Forget(scene.handle);
    return Later();
  }

  // Gathered before the active scene changes, because RootsOf works out an active scene's roots
  // differently from a listed one's.
  std::vector<Ref<Transform>> roots = scenes.RootsOf(*entry);
  if (scene.handle == scenes.active.handle) {
    const auto next = std::ranges::find_if(scenes.entries, [&](const Scenes::Entry& other) {
      return other.loaded && other.scene.handle != scene.handle;
    });
    if (next == scenes.entries.end()) {
      Log::Error("The scene \"{}\" is the last one loaded, so it stays", scene.name);
      return Later();
    }
    // The successor's roots are worked out from now on, so its list would only go stale.
    next->roots.clear();
    scenes.active = next->scene;
  }
  const Scene gone = entry->scene;
  scenes.Forget(scene.handle);
  for (const Ref<Transform>& root : roots) {
    // Keeps the root from being counted in the active scene while its destruction is pending.
    scenes.leaving.push_back(root);
    Destroy(&root->GetGameObject());
  }
  RaiseGuarded(scenes.unloaded, gone);
  return Later();
}

Shared<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath) {
  const Scene scene = GetSceneByName(NameOf(nameOrPath));
  if (!scene.IsValid()) {
    Log::Error("The scene \"{}\" is not loaded, so it cannot be unloaded", nameOrPath);
    return Later();
  }
  return UnloadSceneAsync(scene);
}

const Scene& GetActiveScene() { return State().active; }

bool SetActiveScene(const Scene& scene) {
  Scenes& scenes = State();
  Scenes::Entry* entry = scenes.Find(scene.handle);
  if (!entry || !entry->loaded) {
    Log::Error("The scene \"{}\" is not loaded, so it cannot be made active", scene.name);
    return false;
  }
  // The outgoing scene's roots are written down while it is still active; after the switch they
  // would pass for the new scene's. The incoming scene's list is then cleared, as its roots become
  // the unclaimed ones. For a scene that is active already, the two steps cancel out.
  if (Scenes::Entry* old = scenes.Find(scenes.active.handle)) {
    std::vector<Ref<Transform>> roots = scenes.ActiveRoots();
    old->roots = std::move(roots);
  }
  scenes.Find(scene.handle)->roots.clear();
  scenes.active = scene;
  return true;
}

// Scenes still on their way count too, since an additive load is listed when it is asked for.
int SceneCount() { return static_cast<int>(State().entries.size()); }

Scene GetSceneAt(int index) {
  const auto& entries = State().entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) {
    throw ArgumentError(fmt::format("There is no scene {} of {}", index, entries.size()));
  }
  return entries[index].scene;
}

Scene GetSceneByName(std::string_view name) {
  for (const Scenes::Entry& entry : State().entries) {
    if (entry.scene.name == name) return entry.scene;
  }
  return {};
}

Scene GetSceneByPath(std::string_view path) {
  for (const Scenes::Entry& entry : State().entries) {
    if (entry.scene.path == path) return entry.scene;
  }
  return {};
}

// Only the topmost object of the tree is looked up, so a child belongs where its root does. A root
// that no other scene lists falls to the active scene.
Scene SceneOf(const GameObject& object) {
  const Transform& root = object.GetTransform().Root();
  if (object.IsPersistent() || object.IsTemplate()) return {};
  for (const Scenes::Entry& entry : State().entries) {
    if (entry.scene.handle != State().active.handle && Scenes::Lists(entry.roots, root)) {
      return entry.scene;
    }
  }
  return State().active;
}

void MoveGameObjectToScene(GameObject& object, const Scene& scene) {
  Scenes& scenes = State();
  if (object.GetTransform().Parent()) {
    throw ArgumentError(
        fmt::format("{} is not at the root, so it cannot move to another scene", object.Path()));
  }
  Scenes::Entry* target = scenes.Find(scene.handle);
  if (!target || !target->loaded) {
    throw ArgumentError(
        fmt::format("The scene \"{}\" is not loaded, so {} cannot move there", scene.name, object.Name()));
  }
  const Ref<Transform> root = &object.GetTransform();
  // Struck from all lists first, so that a root is in one scene at most. A move to the active
  // scene needs nothing more, as being unlisted is what puts a root there. Both checks come
  // earlier, so a refused move changes nothing.
  for (Scenes::Entry& entry : scenes.entries) std::erase(entry.roots, root);
  if (scene.handle != scenes.active.handle) target->roots.push_back(root);
}

Event<const Scene&>& SceneLoaded() { return State().loaded; }

Event<const std::string&, AsyncOperation&>& SceneRequested() { return State().requested; }

Event<const Scene&>& SceneUnloaded() { return State().unloaded; }

}  // namespace SceneManager

bool Scene::IsValid() const { return SceneManager::State().Find(handle) != nullptr; }

bool Scene::IsLoaded() const {
  const SceneManager::Scenes::Entry* entry = SceneManager::State().Find(handle);
  return entry && entry->loaded;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> objects;
  if (const SceneManager::Scenes::Entry* entry = SceneManager::State().Find(handle)) {
    // RootsOf has already left out destroyed roots, so each reference can be followed.
    for (const Ref<Transform>& root : SceneManager::State().RootsOf(*entry))
      objects.emplace_back(&root->GetGameObject());
  }
  return objects;
}

}  // namespace engine
