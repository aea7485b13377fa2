#pragma once

// Clips that change which objects exist, which are active and where they hang. With a length, the attach,
// copy and re-parent kinds are temporary: leaving the clip forward undoes them, coming back into it redoes
// them. Without one they stay until the time goes back before the clip.

#include <vector>

#include "base/OrderedMap.h"
#include "cutscene/clips/TemporaryChangeClip.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "cutscene/core/Snapshots.h"

namespace cutscene {

/// Hangs a scene object under the actor, or under a child of it found by name whatever the letter case.
class AttachObjectClip : public TemporaryChangeClip {
 public:
  static void Describe(TypeBuilder<AttachObjectClip>& type);

  AttachObjectClip() : TemporaryChangeClip(1) {}

  bool IsValid() const override { return static_cast<bool>(target); }

  Ref<Transform> target;
  /// Empty for the actor itself.
  std::string childName;
  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::One();

 private:
  void Apply() override;
  void Undo() override { snapshot.Restore(); }

  TransformSnapshot snapshot;
};

/// The same with a copy of a prefab, which undoing destroys.
class InstantiateObjectClip : public TemporaryChangeClip {
 public:
  static void Describe(TypeBuilder<InstantiateObjectClip>& type);

  InstantiateObjectClip() : TemporaryChangeClip(1) {}

  bool IsValid() const override { return static_cast<bool>(prefab); }

  /// The copy while it exists.
  Ref<Transform> Instance() const { return instance; }

  Ref<Transform> prefab;
  std::string childName;
  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::One();

 private:
  void Apply() override;
  void Undo() override;

  Ref<Transform> instance;
};

/// Puts a copy of a prefab into the scene and pops its scale in over the blend-in and out over the blend-out.
/// With a blend-out the copy goes at the clip's end; without one it stays.
class SpawnPrefabClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<SpawnPrefabClip>& type);

  SpawnPrefabClip() : BlendedClip(2, 0) {}

  bool IsValid() const override { return static_cast<bool>(prefab); }
  std::string Info() const override { return "Spawn " + (prefab ? prefab->Name() : "nothing"); }

  Ref<GameObject> Instance() const { return instance; }

  Ref<GameObject> prefab;
  /// None puts the copy at the root of the cutscene's scene.
  Ref<Transform> parent;
  Vector3 position;
  Vector3 eulerAngles;
  TransformSpace space = TransformSpace::CutsceneSpace;
  EaseType easeType = EaseType::ElasticInOut;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverseEnter() override;
  void OnReverse() override { DestroyInstance(); }

  void DestroyInstance();

  Ref<GameObject> instance;
  Vector3 prefabScale;
};

/// What a re-parenting clip records and gives back.
struct ParentRecord {
  Ref<Transform> parent;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale;

  void Record(const Transform& transform);
  /// Under the old parent, at the old local pose.
  void Restore(Transform& transform) const;
};

/// Carries the actor under another parent for the clip, and leaves it under its old parent where the new one
/// has carried it.
class SetParentClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<SetParentClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  std::string Info() const override { return "Hang under " + (newParent ? newParent->Name() : "nothing"); }

  Ref<Transform> newParent;
  bool resetPosition = false;
  bool resetRotation = false;
  bool resetScale = false;

 private:
  void OnEnter() override { original.Record(Actor()->GetTransform()); }
  void OnUpdate(float time) override;
  void OnReverse() override { original.Restore(Actor()->GetTransform()); }

  float length = 1;
  ParentRecord original;
};

/// Hangs the actor under another parent, for the clip if it has a length, else until a rewind.
class TemporaryParentClip : public TemporaryChangeClip {
 public:
  static void Describe(TypeBuilder<TemporaryParentClip>& type);

  TemporaryParentClip() : TemporaryChangeClip(0) {}

  std::string Info() const override {
    return "Hang for a while under " + (newParent ? newParent->Name() : "nothing");
  }

  Ref<Transform> newParent;
  bool resetPosition = false;
  bool resetRotation = false;
  bool resetScale = false;

 private:
  void Apply() override;
  void Undo() override { original.Restore(Actor()->GetTransform()); }

  ParentRecord original;
};

/// Destroys the listed objects when the time passes it while the game plays; nothing brings them back.
class DestroyObjectsClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<DestroyObjectsClip>& type);

  std::string Info() const override;

  std::vector<Ref<GameObject>> objects;

 private:
  void OnEnter() override;
};

/// Switches the listed objects off or on when the time passes it; going back before it switches them back.
class ObjectsActivityClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ObjectsActivityClip>& type);

  std::vector<Ref<GameObject>> objects;

 protected:
  explicit ObjectsActivityClip(bool active) : active(active) {}

 private:
  void OnEnter() override;
  void OnReverse() override;

  bool active;
  OrderedMap<Ref<GameObject>, bool> previousStates;
};

class DeactivateObjectsClip : public ObjectsActivityClip {
 public:
  static void Describe(TypeBuilder<DeactivateObjectsClip>& type);

  DeactivateObjectsClip() : ObjectsActivityClip(false) {}

  std::string Info() const override;
};

class ActivateObjectsClip : public ObjectsActivityClip {
 public:
  static void Describe(TypeBuilder<ActivateObjectsClip>& type);

  ActivateObjectsClip() : ObjectsActivityClip(true) {}

  std::string Info() const override;
};

}  // namespace cutscene
