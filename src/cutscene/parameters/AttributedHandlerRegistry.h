#pragma once

#include <unordered_map>

#include "base/Describe.h"
#include "cutscene/Cutscene.h"

namespace cutscene {

/// Serves one object at a time.
class IObjectHandler {
 public:
  virtual ~IObjectHandler() = default;
  virtual Ref<Tracked> BoundObject() const = 0;
  virtual void Bind(Tracked& object) = 0;
};

/// A new handler of the registered class below `handlerBase` whose `ParameterAdapterAttribute` names
/// `valueType`, or else an ancestor of it. Logs an error and gives null when there is none.
Value CreateAttributedHandler(const Type& handlerBase, const Type& valueType);

/// Makes and keeps the handlers that derive from `T`, a shared object or a data asset.
template <class T>
class AttributedHandlerRegistry {
 public:
  using Handler = std::conditional_t<std::derived_from<T, SharedObject>, Shared<T>, Ref<T>>;

  static Handler CreateHandlerFor(const Type& valueType) {
    return CreateAttributedHandler(TypeOf<T>(), valueType).template As<Handler>();
  }

  /// The same handler for the same object, bound to it anew. Null for a null object, or one without a
  /// handler.
  static Handler GetHandlerFor(const Ref<Tracked>& object) {
    if (!object) return nullptr;
    auto& handlers = WorldState<AttributedHandlerRegistry>().handlers;
    if (!handlers.contains(object)) {
      std::erase_if(handlers, [](const auto& entry) { return !entry.first; });
      handlers.emplace(object, CreateHandlerFor(object->GetType()));
    }
    const Handler handler = handlers.at(object);
    if (handler) handler->Bind(*object);
    return handler;
  }

 private:
  std::unordered_map<Ref<Tracked>, Handler> handlers;
};

}  // namespace cutscene
