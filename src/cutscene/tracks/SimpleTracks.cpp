/*
 * Prepares a properties track's parameters on entering, and gives an actor's track its first two
 * when it is created.
 */
#include "cutscene/tracks/SimpleTracks.h"

#include "base/Describe.h"
#include "cutscene/core/DirectableExtensions.h"

namespace cutscene {

void PropertiesTrack::Describe(TypeBuilder<PropertiesTrack>& type) {
  type.Base<CutsceneTrack>().Field("animationData", &PropertiesTrack::animationData);
}

void PropertiesTrack::OnEnter() {
  animationData.SetSpaceTransform(
      DirectableExtensions::GetSpaceTransform(*this, TransformSpace::CutsceneSpace));
  // Has to come before the first `Evaluate`, or `OnReverse` would restore values that the track
  // itself had set.
  animationData.TakeSnapshots();
}

void ActorPropertiesTrack::OnCreate() {
  for (const char* member : {TransformMember::kLocalPosition, TransformMember::kLocalEulerAngles}) {
    AnimationData().AddParameter(*this, TypeOf<Transform>(), member);
  }
}

}  // namespace cutscene
