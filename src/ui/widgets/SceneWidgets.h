#pragma once

#include "core/GameBehaviour.h"

namespace engine {
class Light;
}

namespace game {

/// A scene's light and figure, which follow the events `SceneLightIntensity` and `FacingEvent`.
class EventLight : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<EventLight>& type);

  void ApplyIntensity() const;

  /// Without it both events are ignored.
  Ref<GameObject> flipTarget;
  Ref<Light> sceneLight;
  float intensity = 1.4f;

 protected:
  void Start() override;

 private:
  void OnIntensityEvent(const EventArgs& args);
  void OnFacingEvent(const EventArgs& args);
};

/// Fills the recycling list beside it, for a list that no screen fills.
class ScrollViewStarter : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScrollViewStarter>& type);

  /// Negative is endless.
  int totalCount = -1;

 protected:
  void Start() override;
};

}  // namespace game
