#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cutscene/Cutscene.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace cutscene {

/// One blend shape that a group moves, by a factor of the group's weight.
struct BlendShapeTarget {
  /// Sets the shape to `groupWeight` × `weight` on the engine's scale of 0 to 100. A target without a mesh,
  /// or whose mesh lacks the shape, does nothing.
  void Apply(float groupWeight) const;

  Ref<SkinnedMeshRenderer> skinnedMesh;
  std::string shapeName;
  float weight = 0;
};

/// Blend shapes on one or several meshes that move together: a smile, a blink.
class BlendShapeGroup {
 public:
  BlendShapeGroup();

  float Weight() const { return weight; }
  /// Applies it to every target, in order.
  void SetWeight(float value);
  void Apply() const;
  /// Forgets the weight and sets every target's shape to 0.
  void Reset();

  /// Unique, made at construction.
  std::string id;
  std::string name;
  std::vector<BlendShapeTarget> targets;

 private:
  friend void Describe(TypeBuilder<BlendShapeGroup>& type);

  /// From 0 to 1.
  float weight = 0;
};

void Describe(TypeBuilder<BlendShapeTarget>& type);
void Describe(TypeBuilder<BlendShapeGroup>& type);

/// An actor's face: its blend shapes in named groups, which clips set by name or id, and the neck and head
/// that its head-look clips turn.
class BlendShapeRig : public Behaviour {
 public:
  static void Describe(TypeBuilder<BlendShapeRig>& type);

  /// The first of that name or id; null for none.
  BlendShapeGroup* FindGroupByName(std::string_view name);
  BlendShapeGroup* FindGroupById(std::string_view id);
  /// Nothing happens for a group that is not there.
  void SetGroupWeightByName(std::string_view name, float weight);
  void SetGroupWeightById(std::string_view id, float weight);
  void ResetAll();

  std::vector<BlendShapeGroup> groups;
  Ref<Transform> neckBone;
  Ref<Transform> headBone;
  Vector3 lookUp = Vector3::Up();
  /// Euler angles in degrees, turned on top of the look.
  Vector3 lookRotationOffset;
};

}  // namespace cutscene
