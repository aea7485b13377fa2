/*
 * Passes a component's name and transform on to the object it is attached to, so it must be
 * attached before any of these are called.
 */
#include "engine/scene/Component.h"

#include "base/Describe.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Base<Object>()
      .Property("gameObject", &Component::GetGameObject)
      .Property("transform", &Component::GetTransform);
}

Transform& Component::GetTransform() const { return attachedTo->GetTransform(); }
RectTransform& Component::GetRectTransform() const { return attachedTo->GetRectTransform(); }
const std::string& Component::Name() const { return attachedTo->Name(); }
void Component::SetName(std::string newName) { attachedTo->SetName(std::move(newName)); }
void Component::NameAfter(const std::type_info& type) { attachedTo->NameAfter(type); }

// The order matters: a running behaviour is disabled first, then gets `OnDestroy`, and is detached
// last because both callbacks may still use the object.
void Component::TearDown() {
  SyncActivation();
  SayFarewell();
  attachedTo->Detach(*this);
}

}  // namespace engine
