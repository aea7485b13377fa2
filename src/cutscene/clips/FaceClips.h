#pragma once

#include <string>
#include <string_view>

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "cutscene/core/PositionParameter.h"
#include "cutscene/tracks/BlendShapeRig.h"

namespace cutscene {

/// A face clip that cannot find its mesh, shape or group is left out with one line.
class FaceClipLog {
 protected:
  void LogInvalidOnce(const Component& clip, std::string_view why) const;

 private:
  mutable bool logged = false;
};

/// Eases one blend shape of a mesh below the actor towards `weight`, and back as it blends out.
class BlendShapeWeightClip : public BlendedClip, private FaceClipLog {
 public:
  static void Describe(TypeBuilder<BlendShapeWeightClip>& type);

  BlendShapeWeightClip() : BlendedClip(1, 0.25f) {}

  std::string Info() const override { return "Blend shape " + shapeName; }
  /// The mesh is found and has the shape.
  bool IsValid() const override;
  const std::string& MeshName() const { return meshName; }
  /// Looks the mesh up again.
  void SetMeshName(std::string value);
  /// The cached one; else the first active one of that name on the actor or below it. Null for none.
  Ref<SkinnedMeshRenderer> GetSkinnedMesh() const;

  std::string meshName;
  std::string shapeName;
  /// 1 is the whole shape.
  float weight = 1;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  /// On the engine's scale of 0 to 100.
  float capturedWeight = 0;
  int shapeIndex = -1;
  mutable Ref<SkinnedMeshRenderer> skinnedMesh;
};

/// Eases a group of the actor's blend-shape rig towards `weight`: by id when it has one, else by name.
class BlendShapeGroupClip : public ActorComponentClip<BlendShapeRig, BlendedClip>, private FaceClipLog {
 public:
  static void Describe(TypeBuilder<BlendShapeGroupClip>& type);

  BlendShapeGroupClip() : ActorComponentClip(1, 0.25f) {}

  std::string Info() const override;
  /// The rig has the group.
  bool IsValid() const override;
  /// Null outside the clip.
  BlendShapeGroup* Group() const;

  std::string groupName;
  std::string groupId;
  float weight = 1;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  BlendShapeGroup* FindGroup() const;

  float capturedWeight = 0;
  /// The group taken in `OnEnter`, by id; empty outside the clip.
  std::string enteredId;
};

/// Turns the rig's neck and head towards a target, the neck half as far, over whatever pose the animation
/// gives them in that frame.
class HeadLookClip : public ActorComponentClip<BlendShapeRig, BlendedClip> {
 public:
  static void Describe(TypeBuilder<HeadLookClip>& type);

  HeadLookClip() : ActorComponentClip(1, 0.25f) {}

  std::string Info() const override;
  /// The rig has both bones.
  bool IsValid() const override;

  /// What the clip's animated parameter drives while the target is no transform.
  Vector3 Position() const { return target.GetValue(); }
  void SetPosition(Vector3 value) { target.vector = value; }

  EaseType easeType = EaseType::QuadInOut;
  float weight = 1;
  PositionParameter target;

 private:
  void OnCreate() override;
  void OnAfterValidate() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  void Turn(Transform& bone, Vector3 target, float share) const;

  Quaternion capturedNeckRotation;
  Quaternion capturedHeadRotation;
};

}  // namespace cutscene
