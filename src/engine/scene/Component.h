#pragma once

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Object.h"

namespace engine {

class RectTransform;
class Transform;

/// A part of a scene object. Its constructor runs before it is attached: set up in `Behaviour::Awake`.
class Component : public Object, public ComponentSearch<Component> {
 public:
  static void Describe(TypeBuilder<Component>& type);

  GameObject& GetGameObject() const { return *attachedTo; }
  Transform& GetTransform() const;
  /// See `GameObject::GetRectTransform`.
  RectTransform& GetRectTransform() const;

  const std::string& Name() const final;
  void SetName(std::string newName) final;
  void NameAfter(const std::type_info& type) final;

 private:
  friend class GameObject;
  friend class Behaviour;

  void TearDown() override;
  /// Brings the callbacks in line with the object's and the component's own state.
  virtual void SyncActivation() {}
  virtual void SayFarewell() {}

  GameObject* attachedTo = nullptr;
};

}  // namespace engine
