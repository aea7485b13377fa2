#pragma once

#include <string>

#include "cutscene/core/DirectableExtensions.h"

namespace cutscene {

/// A point that a clip works with: wherever a transform is, or else a fixed one in some space.
struct PositionParameter {
  PositionParameter() = default;
  explicit PositionParameter(Vector3 vector) : vector(vector) {}

  bool UsesVector() const { return !transform; }
  /// The space that `GetValue` is in.
  TransformSpace Space() const { return transform ? TransformSpace::WorldSpace : space; }
  Vector3 GetValue() const { return transform ? transform->Position() : vector; }
  Vector3 InWorld(const IDirectable& user) const {
    return DirectableExtensions::TransformPointFromSpace(user, Space(), GetValue());
  }
  std::string ToString() const { return transform ? transform->Name() : engine::ToString(vector); }

  Ref<Transform> transform;
  Vector3 vector;
  TransformSpace space = TransformSpace::CutsceneSpace;
};

/// The same for a position together with a rotation, in Euler angles.
struct TransformationParameter {
  bool UsesVectors() const { return !transform; }
  TransformSpace Space() const { return transform ? TransformSpace::WorldSpace : space; }
  Vector3 Position() const { return transform ? transform->Position() : position; }
  Vector3 Rotation() const { return transform ? transform->EulerAngles() : rotation; }
  std::string ToString() const { return transform ? transform->Name() : engine::ToString(position); }

  Ref<Transform> transform;
  Vector3 position;
  Vector3 rotation;
  TransformSpace space = TransformSpace::CutsceneSpace;
};

void Describe(TypeBuilder<PositionParameter>& type);
void Describe(TypeBuilder<TransformationParameter>& type);

}  // namespace cutscene
