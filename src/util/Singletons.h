#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/Describe.h"
#include "util/Util.h"

// Bases for classes that exist once in a world; each takes the deriving class as `T`. For settings assets see
// ResourceSingleton.h.
namespace util {

namespace SingletonText {
inline constexpr char CreatedObjectPrefix[] = "(Singleton) ";
inline constexpr char ParentObjectName[] = "Singletons";
}  // namespace SingletonText

/// What the component singletons share. A subclass describes itself with this as its base.
class SingletonBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<SingletonBehaviour>& type);

  bool keepAcrossScenes = true;

 protected:
  template <class T>
  struct Slot {
    Ref<T> instance;
    bool quitting = false;
    bool destroyed = false;

    bool IsQuitting() const { return quitting || World::Current().IsQuitting(); }
    bool SharesObjectWith(const Component& component) const {
      return instance && &instance->GetGameObject() == &component.GetGameObject();
    }
  };

  static const std::string& ClassName(const std::type_info& type);
  /// Warns, and makes the object for a singleton that no scene holds.
  static GameObject& CreateObjectOnDemand(const std::type_info& type);
  void DestroyAsDuplicate(const std::type_info& type);
};

/// What the guarding component singletons share: the world's slot for `T`, and letting go of the instance
/// when it is destroyed or the game quits.
template <class T>
class GuardedSingleton : public SingletonBehaviour {
 public:
  static bool HasInstance() { return bool(GetSlot().instance); }
  /// True for any component on the instance's object.
  static bool IsInstance(const Component& component) { return GetSlot().SharesObjectWith(component); }

 protected:
  void OnApplicationQuit() override { GetSlot().quitting = true; }

  void OnDestroy() override {
    if (IsInstance(*this)) GetSlot().instance = nullptr;
  }

  static Slot<T>& GetSlot() { return WorldState<Slot<T>>(); }
};

/// A component that is found in the scene, or else created, when it is first asked for. A subclass that
/// overrides `Awake`, `OnApplicationQuit` or `OnDestroy` calls this class's too.
template <class T>
class MonoSingleton : public GuardedSingleton<T> {
  using Guarded = GuardedSingleton<T>;
  using Guarded::GetSlot;

 public:
  using Guarded::HasInstance;
  using Guarded::IsInstance;

  /// Null only while the game quits.
  static Ref<T> Instance() {
    SingletonBehaviour::Slot<T>& slot = GetSlot();
    if (!slot.instance) slot.instance = FindObjectOfType<T>();
    if (!slot.instance && !slot.IsQuitting()) {
      slot.instance = SingletonBehaviour::CreateObjectOnDemand(typeid(T)).template AddComponent<T>();
    }
    return slot.instance;
  }
  static Ref<T> Get() { return Instance(); }

  static bool IsQuitting() { return GetSlot().IsQuitting(); }

 protected:
  void Awake() override {
    if (!HasInstance()) {
      GetSlot().instance = this->template GetComponent<T>();
      if (this->keepAcrossScenes) DontDestroyOnLoad(*this);
    } else if (!IsInstance(*this)) {
      this->DestroyAsDuplicate(typeid(T));
    }
  }
};

/// A component singleton that can be destroyed and brought back on purpose. A subclass forbids its creation
/// on demand by declaring a `kAutoCreate` of its own.
template <class T>
class PersistentMonoSingleton : public GuardedSingleton<T> {
  using Guarded = GuardedSingleton<T>;
  using Guarded::GetSlot;

 public:
  using Guarded::HasInstance;
  using Guarded::IsInstance;

  static constexpr bool kAutoCreate = true;

  /// Null after `DestroyInstance`, while the game quits, and where creation is forbidden.
  static Ref<T> Instance() {
    SingletonBehaviour::Slot<T>& slot = GetSlot();
    if (slot.instance || slot.destroyed) return slot.instance;
    slot.instance = FindObjectOfType<T>();
    if (slot.instance || slot.IsQuitting() || !T::kAutoCreate) return slot.instance;

    GameObject& object = GameObject::Create(SingletonBehaviour::ClassName(typeid(T)));
    slot.instance = object.AddComponent<T>();
    if (const auto parent = GameObject::Find(SingletonText::ParentObjectName)) {
      object.GetTransform().SetParent(parent->GetTransform());
    }
    return slot.instance;
  }

  /// There is no instance from now until `Reset`.
  static void DestroyInstance() {
    SingletonBehaviour::Slot<T>& slot = GetSlot();
    if (slot.instance) Destroy(slot.instance->GetGameObject());
    slot.destroyed = true;
    slot.instance = nullptr;
  }

  static void Reset() {
    DestroyInstance();
    GetSlot().destroyed = false;
  }

 protected:
  /// Runs at the end of `Awake`, also on a duplicate that is about to go.
  virtual void OnAwake() {}

  void Awake() override {
    if (!HasInstance()) {
      GetSlot().instance = static_cast<T*>(this);
    } else if (!IsInstance(*this)) {
      this->DestroyAsDuplicate(typeid(T));
    }
    if (this->keepAcrossScenes) DontDestroyOnLoad(*this);
    OnAwake();
  }
};

/// The plainest component singleton: it does not guard against duplicates, and keeping it across scenes is up
/// to the subclass.
template <class T>
class PluginMonoSingleton : public SingletonBehaviour {
 public:
  /// Null after `DestroyInstance`, and while the game quits.
  static Ref<T> Instance() {
    Slot<T>& slot = GetSlot();
    if (slot.quitting) return nullptr;
    // Services die with their scene and are made again in the next one, so the search usually finds
    // nothing; with no `T` in existence there is nothing it could find.
    if (!slot.instance) slot.instance = existing > 0 ? FindObjectOfType<T>() : nullptr;
    if (!slot.instance && !slot.IsQuitting()) {
      slot.instance = GameObject::Create().AddComponent<T>();
      // Its object's name, as the component would give it, without looking the class up by its C++ type.
      slot.instance->GetGameObject().NameAfter(TypeOf<T>());
    }
    return slot.instance;
  }

  static bool HasInstance() { return bool(GetSlot().instance); }
  static bool IsMissing() { return !HasInstance(); }

  /// Forgets the instance, and never makes another.
  static void DestroyInstance() { GetSlot() = {.quitting = true}; }

 protected:
  PluginMonoSingleton() { ++existing; }
  PluginMonoSingleton(const PluginMonoSingleton& other) : SingletonBehaviour(other) { ++existing; }
  PluginMonoSingleton& operator=(const PluginMonoSingleton&) = default;
  ~PluginMonoSingleton() override { --existing; }

 private:
  static Slot<T>& GetSlot() { return WorldState<Slot<T>>(); }
  /// How many `T` objects there are, in every world: whatever the search could find is among them. Like
  /// every engine object, they are made and destroyed on the main thread only.
  static inline size_t existing = 0;
};

/// A plain object that is made on first use and lasts until `Release`, or as long as the world.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() {
    Create();
    return *GetSlot().instance;
  }
  static T& Get() { return Instance(); }
  static bool HasInstance() { return GetSlot().instance != nullptr; }

  static void Create() {
    if (HasInstance()) return;
    GetSlot().instance = std::make_unique<T>();
    static_cast<Singleton&>(*GetSlot().instance).OnInitialize();
  }

  static void Release() {
    if (!HasInstance()) return;
    static_cast<Singleton&>(*GetSlot().instance).OnRelease();
    GetSlot().instance.reset();
  }

 protected:
  /// Unlike the constructor, it may ask for `Instance`.
  virtual void OnInitialize() {}
  virtual void OnRelease() {}

 private:
  struct Slot {
    std::unique_ptr<T> instance;
  };
  static Slot& GetSlot() { return WorldState<Slot>(); }
};

}  // namespace util
