#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tween/ArgumentTable.h"
#include "util/Util.h"

namespace tween {

/// Shows each family of the tween engine at work on the scene's box, disc, light, sound and markers: one
/// button each. Labels show how many tweens are registered and the last message a tween sent.
class TweenDemoPanel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<TweenDemoPanel>& type);

 private:
  void Start() override;
  void Update() override;

  engine::GameObject& Object(std::string_view name) const;
  template <class T>
  T& Part(std::string_view name) const;
  void Say(std::string text);
  // The keys that send the tween's completion to this panel with `message`.
  void ReportCompletion(ArgumentTable& table, std::string message) const;
  /// A table of one setting and a duration, reporting `message` when its tween completes.
  ArgumentTable Reporting(std::string_view key, base::Value value, float seconds, std::string message) const;

  void Move();
  void Rotate();
  void Scale();
  void Punch();
  void Shake();
  void Colour();
  void Alpha();
  void Audio();
  void Value();
  void Path();
  void Fade();
  void Loop();
  void Pause();
  void Resume();
  void StopAll();
  void Tweener();

  // Called by name by the tweens.
  void TweenDone(std::string message);
  void ValueUpdated(float value);

  std::vector<engine::Vector3> shakePlaces;
  bool shaking = false;
};

void RegisterTweenDemoTypes();

}  // namespace tween
