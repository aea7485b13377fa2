/*
 * Moves a light from colour to colour and shows the object that belongs to the present one.
 * Enabling subscribes to the skeleton's events and picks at once; after that each matching event
 * picks again, until disabling unsubscribes. The index in current links the two lists, so there
 * must be a colour for each object.
 */
#include "core/scenes/LightColorCycler.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "core/EventName.h"
#include "core/ObjectNames.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtil.h"
#include "engine/math/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Light.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

void LightColorCycler::Describe(TypeBuilder<LightColorCycler>& type) {
  type.Base<Behaviour>()
      .Field("skeleton", &LightColorCycler::skeleton)
      .Field("light", &LightColorCycler::light)
      .Field("objects", &LightColorCycler::objects)
      .Field("colors", &LightColorCycler::colors)
      .Field("duration", &LightColorCycler::duration);
}

void LightColorCycler::Begin() {
  GameRoot::DispatchEvent(EventName::SceneLightIntensity, {GameRoot::Instance().firstLightIntensity});
  if (skeleton) skeleton->State()->event.Add({this, &LightColorCycler::OnAnimationEvent});
  PickNext();
}

void LightColorCycler::End() {
  // The pair of object and method must match the one added in Begin for the handler to be found.
  if (skeleton) skeleton->State()->event.Remove({this, &LightColorCycler::OnAnimationEvent});
  GameRoot::DispatchEvent(EventName::SceneLightIntensity);
}

void LightColorCycler::OnAnimationEvent(TrackEntry&, const AnimationEvent& event) {
  if (event.name == AnimEventName::NextLight) PickNext();
}

void LightColorCycler::PickNext() {
  if (objects.empty()) return;
  PickNextColourOnly();
  for (int i = 0; i < Count(objects); ++i) UiUtil::SetActiveIfChanged(objects[i], i == current);
  // The tween starts from whatever colour the light has now, so a pick in the middle of a change
  // goes on without a jump.
  Tweens::To({light, [light = light] { return light->color; }},
             Callback<Color>(light, [light = light](Color color) { light->color = color; }),
             At(colors, current), duration);
}

void LightColorCycler::PickNextColourOnly() {
  if (objects.empty()) return;
  int next = 0;
  do {
    // Draws again until the pick differs from the present one. With a single object that could
    // never happen, so the loop then ends after one draw.
    next = Random::Range(0, Count(objects));
  } while (next == current && Count(objects) > 1);

  // Nothing has been shown before the first pick, so the light takes its colour directly and the
  // tween in PickNext has no distance left to cover.
  if (current == -1) light->color = At(colors, next);
  current = next;
}

}  // namespace game
