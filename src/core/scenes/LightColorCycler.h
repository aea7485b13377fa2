#pragma once

#include <vector>

#include "core/Game.h"

namespace engine {
class Light;
class SkeletonAnimation;
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

namespace game {

/// Takes a light through its colours at random, in step with a skeleton's `AnimEventName::NextLight` events.
class LightColorCycler : public Behaviour {
 public:
  static void Describe(TypeBuilder<LightColorCycler>& type);

  Ref<SkeletonAnimation> skeleton;
  Ref<Light> light;
  std::vector<Ref<GameObject>> objects;  ///< One for each colour; only the current one is active.
  std::vector<Color> colors;
  float duration = 1;  ///< Of a change of colour, in seconds.
  int current = -1;

  void Begin();
  void End();
  /// Goes to another colour, if there is another.
  void PickNext();
  /// Only picks; the very first pick also sets the light.
  void PickNextColourOnly();

 protected:
  void OnEnable() override { Begin(); }
  void OnDisable() override { End(); }

 private:
  void OnAnimationEvent(TrackEntry& entry, const AnimationEvent& event);
};

}  // namespace game
