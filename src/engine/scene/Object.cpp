/*
 * Creates engine objects, names them and takes them out of use. Creation by type runs the type's
 * factory and hands the result to `detail::Adopt`; a data asset is then woken. Destruction is
 * passed on to the world, for later or at once. The callbacks of a data asset run under `Guard`,
 * so one that throws does not stop the steps after it.
 */
#include "engine/scene/Object.h"

#include "base/Describe.h"
#include "engine/scene/DestructionCount.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

void Object::Describe(TypeBuilder<Object>& type) { type.Property("name", &Object::Name, &Object::SetName); }

void Object::NameAfter(const std::type_info& type) { NameAfter(Type::Of(type)); }

void Object::NameAfter(const Type& type) {
  objectName.clear();
  // Keeps an address, not a copy, so the type must outlive the object. `Name` prefers this text
  // until `SetName` resets the pointer.
  lastingName = &type.name;
}

void Object::Retire() {
  beingDestroyed = true;
  ++detail::destructionCount;
  Expire();
  World::Current().Bury(*this);
}

void ScriptableObject::Describe(TypeBuilder<ScriptableObject>& type) { type.Base<Object>(); }

ScriptableObject& ScriptableObject::CreateInstance(const Type& type) {
  if (!TypeOf<ScriptableObject>().IsAssignableFrom(type)) throw CastError(type.name + " is not a data asset");
  auto& object = static_cast<ScriptableObject&>(CreateObject(type));
  object.Wake();
  return object;
}

void ScriptableObject::Wake() {
  Guard(*this, [&] { Awake(); });
  Guard(*this, [&] { OnEnable(); });
}

void ScriptableObject::TearDown() {
  Guard(*this, [&] { OnDisable(); });
  Guard(*this, [&] { OnDestroy(); });
  World::Current().Retire(*this);
}

Object& CreateObject(const Type& type) {
  if (!type.ops.makeOwned || !TypeOf<Object>().IsAssignableFrom(type)) {
    throw ArgumentError("A " + type.name + " cannot be created by its type");
  }
  // The type test above makes the cast down valid. Ownership leaves the factory's pointer here and
  // is taken up again on the next line.
  auto* object = static_cast<Object*>(type.ops.makeOwned().release());
  detail::Adopt(std::unique_ptr<Object>(object));
  return *object;
}

void Destroy(Ref<Object> object, float delay) {
  if (object) World::Current().DestroyLater(object, delay);
}

void DestroyImmediate(Ref<Object> object) {
  if (object) World::Current().DestroyNow(*object);
}

void DontDestroyOnLoad(Object& object) {
  // An asset is neither a component nor a scene object, so both casts fail and the call leaves it
  // alone.
  if (auto* component = dynamic_cast<Component*>(&object)) component->GetGameObject().MakePersistent();
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) gameObject->MakePersistent();
}

}  // namespace engine
