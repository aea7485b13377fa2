#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "base/Ref.h"

namespace engine {

using namespace base;

/// Only stored: there is no editor to hide anything from.
enum class HideFlags {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSave = 52,
  HideAndDontSave = 61
};

/// Whatever the engine owns: scene objects, their components, and assets. Keep one with a `Ref`. A plain
/// reference is good until the end of the frame, since memory is freed only there.
class Object : public Tracked {
 public:
  static void Describe(TypeBuilder<Object>& type);

  Object() = default;

  /// A component answers with its object's name.
  virtual const std::string& Name() const { return lastingName ? *lastingName : objectName; }
  virtual void SetName(std::string newName) {
    objectName = std::move(newName);
    lastingName = nullptr;
  }
  /// Takes a class's name as its own. The class keeps that text for good, so nothing is copied.
  virtual void NameAfter(const std::type_info& type);
  /// The same, for a class whose description is at hand, which spares looking it up.
  void NameAfter(const Type& type);
  std::string ToString() const override { return Name(); }

  HideFlags hideFlags = HideFlags::None;

 protected:
  /// Named from the start, so that the name is made once, in its place.
  explicit Object(std::string&& name) : objectName(std::move(name)) {}

  /// True from the moment the destruction itself begins; a pending `Destroy` does not count.
  bool IsBeingDestroyed() const { return beingDestroyed; }

 private:
  friend class World;
  friend class GameObject;
  friend class Component;

  /// Runs the farewell callbacks and retires the object.
  virtual void TearDown() { Retire(); }
  /// Makes every `Ref` test false and lines the memory up to be freed.
  void Retire();

  /// The owner index of an object that another one holds as its part, rather than the world.
  static constexpr size_t kHeldByAnother = SIZE_MAX;

  std::string objectName;
  /// When named by a text that lasts for good, such as a class's name: that text, which stands for
  /// `objectName`, so that nothing is copied.
  const std::string* lastingName = nullptr;
  size_t ownerIndex = 0;
  bool beingDestroyed = false;
};

/// An asset that is made of stored fields: a table, a registry, settings, a graph.
class ScriptableObject : public Object {
 public:
  static void Describe(TypeBuilder<ScriptableObject>& type);

  template <std::derived_from<ScriptableObject> T>
  static T& CreateInstance();
  static ScriptableObject& CreateInstance(const Type& type);

  /// For loaders, which fill the fields of an object from `CreateObject` first: runs `Awake` and `OnEnable`.
  void Wake();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  void TearDown() final;
};

namespace detail {
void Adopt(std::unique_ptr<Object> object);
}

/// Makes an asset, which the world owns until it is destroyed. Not for scene objects and components.
template <std::derived_from<Object> T, class... Args>
T& CreateObject(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  detail::Adopt(std::unique_ptr<Object>(object));
  return *object;
}
Object& CreateObject(const Type& type);

/// Destroys at the end of the frame, or of the frame in which `delay` seconds have passed. Until then
/// nothing changes. Harmless for an object that is gone or already doomed.
void Destroy(Ref<Object> object, float delay = 0);
/// Destroys inside the call; only the memory waits for the end of the frame.
void DestroyImmediate(Ref<Object> object);
/// Lets the whole tree of a scene object or component outlive scene changes.
void DontDestroyOnLoad(Object& object);

template <std::derived_from<ScriptableObject> T>
T& ScriptableObject::CreateInstance() {
  T& object = CreateObject<T>();
  object.Wake();
  return object;
}

}  // namespace engine
