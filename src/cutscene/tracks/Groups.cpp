/*
 * Lists an actor group's fields by name for the type description, and finds the object that stands
 * as the director group's actor.
 */
#include "cutscene/tracks/Groups.h"

#include "base/Describe.h"
#include "cutscene/camera/DirectorCamera.h"

namespace cutscene {

void ActorGroup::Describe(TypeBuilder<ActorGroup>& type) {
  type.Base<CutsceneGroup>()
      .Field("name", &ActorGroup::name)
      .Field("actor", &ActorGroup::actor)
      .Field("referenceMode", &ActorGroup::referenceMode)
      .Field("initialPlacementMode", &ActorGroup::initialPlacementMode)
      .Field("initialLocalPosition", &ActorGroup::initialLocalPosition)
      .Field("initialLocalRotation", &ActorGroup::initialLocalRotation)
      .Field("groupOption", &ActorGroup::groupOption);
}

// May create the camera root on the way, so even this const getter can add an object to the scene.
Ref<GameObject> DirectorGroup::Actor() const { return DirectorCamera::GetOrCreateRoot().GetGameObject(); }

}  // namespace cutscene
