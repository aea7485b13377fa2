#pragma once

#include "cutscene/core/CutsceneTrack.h"
#include "cutscene/parameters/AnimatedParameterSet.h"

namespace cutscene {

// These only hold clips. The class tells an author which group the track is meant for.
class ActorTrackA : public CutsceneTrack {};
class ActorTrackB : public CutsceneTrack {};
class DirectorTrack : public CutsceneTrack {};

/// Animates fields and properties of its actor's components, over the whole of the cutscene.
class PropertiesTrack : public CutsceneTrack, public IAnimatedParameterOwner {
 public:
  static void Describe(TypeBuilder<PropertiesTrack>& type);

  AnimatedParameterSet& AnimationData() { return animationData; }
  Ref<Object> ParametersTarget() const override { return Actor(); }

 private:
  void OnAfterValidate() override { animationData.SetOwner(*this); }
  void OnEnter() override;
  void OnUpdate(float time, float previousTime) override {
    animationData.Evaluate(time, previousTime, GetWeight(time));
  }
  void OnReverse() override { animationData.RestoreSnapshots(); }

  AnimatedParameterSet animationData;
};

/// One that is made in code starts with parameters for the actor's position and rotation.
class ActorPropertiesTrack : public PropertiesTrack {
  void OnCreate() override;
};

class DirectorPropertiesTrack : public PropertiesTrack {};

}  // namespace cutscene
