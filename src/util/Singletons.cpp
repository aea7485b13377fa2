/*
 * Does the untemplated work of the component singletons, taking the deriving class as a
 * `type_info`: it names the class, and warns before making or destroying an object.
 */
#include "util/Singletons.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace util {

void SingletonBehaviour::Describe(TypeBuilder<SingletonBehaviour>& type) {
  type.Base<Behaviour>().Field("keepAcrossScenes", &SingletonBehaviour::keepAcrossScenes);
}

const std::string& SingletonBehaviour::ClassName(const std::type_info& type) { return Type::Of(type).name; }

GameObject& SingletonBehaviour::CreateObjectOnDemand(const std::type_info& type) {
  Log::Warning("No scene holds a {}, so one is created", ClassName(type));
  return GameObject::Create(SingletonText::CreatedObjectPrefix + ClassName(type));
}

void SingletonBehaviour::DestroyAsDuplicate(const std::type_info& type) {
  Log::Warning("There is a {} already, so {} is destroyed", ClassName(type), Name());
  // Takes the whole game object, so other components on it go too.
  Destroy(GetGameObject());
}

}  // namespace util
