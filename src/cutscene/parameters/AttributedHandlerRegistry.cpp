/*
 * Finds the handler class whose mark fits a value type and creates an instance of it. The choice
 * is remembered for each pair of base class and value type, while the instance is new on every
 * call.
 */
#include "cutscene/parameters/AttributedHandlerRegistry.h"

#include <map>

#include "cutscene/parameters/Attributes.h"
#include "cutscene/parameters/ReflectionTools.h"
#include "engine/application/Debug.h"

namespace cutscene {
namespace {

struct Choices {
  /// By base class and value type. Null where there is none.
  std::map<std::pair<const Type*, const Type*>, const Type*> handlerTypes;
};

const Type* ChooseHandlerType(const Type& handlerBase, const Type& valueType) {
  const Type* exact = nullptr;
  const Type* assignable = nullptr;
  for (const Type* candidate : ReflectionTools::GetDerivedTypesOf(handlerBase)) {
    const auto* serves = candidate->FindMark<ParameterAdapterAttribute>();
    if (!serves) {
      Debug::LogWarning(fmt::format("The handler {} does not say which type it serves", candidate->name));
    } else if (serves->valueType == &valueType) {
      exact = candidate;
    } else if (serves->valueType->IsAssignableFrom(valueType)) {
      assignable = candidate;
    }
  }
  // An exact match wins wherever it comes in the list. Among several ancestors, the last one
  // listed is taken.
  return exact ? exact : assignable;
}

}  // namespace

Value CreateAttributedHandler(const Type& handlerBase, const Type& valueType) {
  const auto [choice, isNew] = WorldState<Choices>().handlerTypes.try_emplace({&handlerBase, &valueType});
  // A failed search is remembered as null, so it is not repeated, though the error below is logged
  // on every call.
  if (isNew) choice->second = ChooseHandlerType(handlerBase, valueType);

  const Type* chosen = choice->second;
  if (!chosen) {
    Debug::LogError(fmt::format("No {} serves the type {}", handlerBase.name, valueType.name));
    return {};
  }
  return TypeOf<ScriptableObject>().IsAssignableFrom(*chosen)
             ? Value(ScriptableObject::CreateInstance(*chosen))
             : chosen->Create();
}

}  // namespace cutscene
