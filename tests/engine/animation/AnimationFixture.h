#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace engine {

/// An object with two children, Arm and Leg, and clips made from text.
class AnimationTest : public WorldTest {
 protected:
  AnimationTest()
      : body(GameObject::Create("Body")),
        arm(GameObject::Create("Arm", body.GetTransform()).GetTransform()),
        leg(GameObject::Create("Leg", body.GetTransform()).GetTransform()) {
    leg.SetLocalPosition({1, 0, 0});
  }

  /// `curves` is the JSON list of the clip's curves.
  AnimationClip& Clip(std::string name, float length, std::string_view curves, std::string_view more = "") {
    AnimationClip& clip = ReadAnimationClip(
        name, Json::Parse(fmt::format(R"({{"length": {}, "wrapMode": "Loop", "curves": [{}]{}}})", length,
                                      curves, more)));
    clips[clip.Name()] = clip;
    return clip;
  }

  /// A straight curve of one number of a child, from `from` at 0 to `to` at `time`.
  static std::string Ramp(std::string_view path, float from, float to, float time = 1) {
    return fmt::format(
        R"({{"path": "{}", "property": "localPosition.x", "linear": true, "keys": [{{"time": 0, "value": {}}},
          {{"time": {}, "value": {}}}]}})",
        path, from, time, to);
  }

  AnimatorController& Controller(std::string_view text) {
    return ReadAnimatorController("Controller", Json::Parse(text), [this](std::string_view name) {
      const auto found = clips.find(std::string(name));
      return found == clips.end() ? Ref<AnimationClip>() : found->second;
    });
  }

  Animator& AnimatorWith(AnimatorController& controller) {
    Animator& animator = body.AddComponent<Animator>();
    animator.SetController(controller);
    return animator;
  }

  GameObject& body;
  Transform& arm;
  Transform& leg;
  std::map<std::string, Ref<AnimationClip>> clips;
};

}  // namespace engine
