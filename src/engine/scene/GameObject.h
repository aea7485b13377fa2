#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/RectTransform.h"

namespace base {
struct Method;
}  // namespace base

namespace engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// A node of the scene: a name, a transform and components.
class GameObject final : public Object, public ComponentSearch<GameObject> {
 public:
  static void Describe(TypeBuilder<GameObject>& type);

  /// An active, empty object at the origin of `parent`, or of the scene.
  static GameObject& Create(std::string name, Ref<Transform> parent = nullptr);
  /// The same, named "New Game Object", at the origin of the scene.
  static GameObject& Create();
  /// The root of a prefab: no part of any scene, so neither it nor anything below it wakes or is found.
  static GameObject& CreateTemplate(std::string name);

  /// The first active object with this name, or at this path ("Hud/Bar"; "/Hud/Bar" from a root).
  static Ref<GameObject> Find(std::string_view nameOrPath);
  /// The active objects with this tag.
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);
  static Ref<GameObject> FindWithTag(std::string_view tag);

  /// Itself, so that generic code can treat objects and components alike.
  GameObject& GetGameObject() const { return const_cast<GameObject&>(*this); }
  Transform& GetTransform() const { return const_cast<RectTransform&>(transform); }
  /// The transform as a rectangle. A plain one becomes a rectangle, 100 by 100, and stays where it is.
  RectTransform& GetRectTransform() const;
  /// The names from the root down, joined by slashes.
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  /// The components' `Awake`, `OnEnable` and `OnDisable` run inside the call.
  void SetActive(bool active);
  /// Sets the own flag of every descendant too.
  void SetActiveRecursively(bool active);

  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// Only kept: nothing here is drawn faster for standing still.
  bool isStatic = false;

  /// On an active object, `Awake` and `OnEnable` run inside the call.
  template <std::derived_from<Component> T>
  T& AddComponent() {
    if constexpr (std::derived_from<T, Transform>) {
      return GetRectTransform();
    } else {
      T& component = CreateObject<T>();
      Attach(component);
      return component;
    }
  }
  Component& AddComponent(const Type& type);

  template <std::derived_from<Component> T>
  T& GetOrAddComponent() {
    const Ref<T> present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
  }

  /// In the order they were added, the transform first. Do not add or destroy any while walking it.
  std::span<Component* const> Components() const { return components; }
  /// Counts the changes to the components, and to the class the transform describes itself by, so that who
  /// keeps something found among them knows when to look again.
  uint32_t ComponentsVersion() const { return componentsVersion; }

  /// Calls the described method of that name on every component of this object, if it is active. A method
  /// without parameters ignores the argument; one that is a routine is started.
  void SendMessage(std::string_view method, const Value& argument = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  /// The same without requiring a receiver; true when some component received it.
  bool TrySendMessage(std::string_view method, const Value& argument = {});
  /// Likewise, to this object and its active descendants.
  void BroadcastMessage(std::string_view method, const Value& argument = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  /// Whether its tree outlives scene changes; see `DontDestroyOnLoad`.
  bool IsPersistent() const { return transform.Root().GetGameObject().persistent; }
  void MakePersistent() { transform.Root().GetGameObject().persistent = true; }
  /// Whether it is part of a prefab.
  bool IsTemplate() const { return transform.Root().GetGameObject().templateRoot; }

  /// Wakes the components of this tree that were held back by a `WakeHold`, in hierarchy order.
  void Wake();

 private:
  friend class Component;
  friend class RectTransform;
  friend class Transform;
  friend class World;

  /// Unnamed: the caller gives it a lasting name.
  GameObject();
  explicit GameObject(std::string&& name);
  template <class... Name>
  static GameObject& Make(Name&&... name);
  void AttachOwnTransform() {
    // What `Attach` does for any component; a transform has no callbacks to bring in line.
    transform.attachedTo = this;
    components.push_back(&transform);
    ++componentsVersion;
  }

  void Attach(Component& component);
  void Detach(Component& component);
  /// Works out the tree's activity anew, then lets the components of the objects that changed follow.
  void RefreshActivity();
  void PropagateActivity(bool parentActive, std::vector<Ref<Component>>& affected);
  /// Calls a hook on the woken behaviours of this object, if it is active.
  void Notify(void (Behaviour::*hook)());
  void CollectTree(std::vector<GameObject*>& objects);
  void TearDown() override;

  /// Part of the object itself, so that making one takes a single allocation; it lives and dies with it.
  RectTransform transform;
  ComponentList components;
  uint32_t componentsVersion = 0;
  std::string tag = "Untagged";
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool persistent = false;
  bool templateRoot = false;
};

/// While one lives, no component wakes. A loader builds and fills a tree under it, then calls `Wake`.
class WakeHold {
 public:
  WakeHold();
  WakeHold(const WakeHold&) = delete;
  WakeHold& operator=(const WakeHold&) = delete;
  ~WakeHold();
};

/// A message that is sent to the same object again and again, as a component's per-frame callback is: its
/// receivers are looked up once, and again only after the object's components have changed. It reaches the
/// same components as `GameObject::TrySendMessage`, in the same order.
class RepeatedMessage {
 public:
  explicit RepeatedMessage(std::string method) : method(std::move(method)) {}

  /// As `target.TrySendMessage(method, argument)`.
  bool TrySend(GameObject& target, const Value& argument = {});

 private:
  struct Receiver {
    Ref<Component> component;
    const Type* type;
    const Method* method;
  };

  void LookUp(const GameObject& target);

  /// The object and its components' version when the receivers were looked up; an instance id is never
  /// reused.
  int targetId = 0;
  uint32_t version = 0;
  /// While the receivers are being called: a receiver that sends the message again gets a search of its own.
  bool sending = false;
  std::vector<Receiver> receivers;
  std::string method;
};

}  // namespace engine
