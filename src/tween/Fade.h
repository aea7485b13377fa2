#pragma once

#include "base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Texture;
class Texture2D;
}  // namespace engine

namespace tween {

// Draws its texture over the whole screen, on top of everything, tinted by the colour of its object's
// material, which the screen-fade tweens change.
class ScreenFade : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ScreenFade>& type);

  base::Ref<engine::Texture> texture;

 private:
  void OnGUI() override;
};

// The screen-fade object, and steps toward a target for callers that ease by hand.
namespace Fade {

// A texture of the screen's size in one colour. The caller owns it.
engine::Texture2D& MakeScreenTexture(engine::Color color);
// The screen-fade object, clear at first, at the given depth; null when there is one already.
base::Ref<engine::GameObject> CreateFade(base::Ref<engine::Texture> texture, int depth);
// At the default fade depth.
base::Ref<engine::GameObject> CreateFadeDefault(base::Ref<engine::Texture> texture);
// In black, at the default fade depth.
base::Ref<engine::GameObject> CreateFadeDefault2();
void SetFadeDepth(int depth);
void DestroyFade();
base::Ref<engine::GameObject> FadeObject();

// current + (target - current) * speed * the frame's scaled time; not clamped, so a large step overshoots.
float ApproachFloat(float current, float target, float speed);
engine::Vector2 ApproachVector2(engine::Vector2 current, engine::Vector2 target, float speed);
engine::Vector3 ApproachVector3(engine::Vector3 current, engine::Vector3 target, float speed);
engine::Color ApproachColor(engine::Color current, engine::Color target, float speed);

}  // namespace Fade
}  // namespace tween
