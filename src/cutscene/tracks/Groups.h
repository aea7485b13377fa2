/*
 * Two kinds of group that differ in where their actor comes from: one resolves a stored reference,
 * the other answers with the director camera's root object. Both answer through the base class's
 * overrides, so code that holds a `CutsceneGroup` need not know which it has. The actor group only
 * keeps its reference and placement settings; nothing here acts on them.
 */
#pragma once

#include "cutscene/core/CutsceneGroup.h"

namespace cutscene {

/// The tracks of one object of the scene.
class ActorGroup : public CutsceneGroup {
 public:
  static void Describe(TypeBuilder<ActorGroup>& type);

  /// Its actor's name unless it was given one.
  std::string DirectableName() const override { return name.empty() && Actor() ? Actor()->Name() : name; }
  // An empty string takes the given name away, and `DirectableName` falls back to the actor's
  // name.
  void SetDirectableName(std::string value) override { name = std::move(value); }
  // What comes back is what `ResolveActor` makes of the stored reference, which need not be the
  // object passed to `SetActor`.
  Ref<GameObject> Actor() const override { return ResolveActor(actor); }
  void SetActor(Ref<GameObject> value) override { actor = value; }
  ActorReferenceMode GetActorReferenceMode() const override { return referenceMode; }
  void SetActorReferenceMode(ActorReferenceMode value) override { referenceMode = value; }
  InitialPlacementMode GetInitialPlacementMode() const override { return initialPlacementMode; }
  void SetInitialPlacementMode(InitialPlacementMode value) override { initialPlacementMode = value; }
  Vector3 InitialLocalPosition() const override { return initialLocalPosition; }
  void SetInitialLocalPosition(Vector3 value) override { initialLocalPosition = value; }
  Vector3 InitialLocalRotation() const override { return initialLocalRotation; }
  void SetInitialLocalRotation(Vector3 value) override { initialLocalRotation = value; }
  bool GroupOption() const override { return groupOption; }
  void SetGroupOption(bool value) override { groupOption = value; }

 private:
  std::string name;
  Ref<GameObject> actor;
  ActorReferenceMode referenceMode = ActorReferenceMode::UseOriginal;
  InitialPlacementMode initialPlacementMode = InitialPlacementMode::KeepPose;
  Vector3 initialLocalPosition;
  Vector3 initialLocalRotation;
  bool groupOption = true;
};

/// The tracks that concern the whole screen, and the cutscene's sections. Its actor is the director camera.
class DirectorGroup : public CutsceneGroup {
 public:
  std::string DirectableName() const override { return "Director"; }
  Ref<GameObject> Actor() const override;
};

}  // namespace cutscene
