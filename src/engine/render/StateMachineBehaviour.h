#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {

/// Where an animator's layer stands in one of its states. All zero for no state.
struct AnimatorStateInfo {
  /// By the state's own name or by "Layer.State".
  bool IsName(std::string_view other) const { return !name.empty() && (name == other || fullPath == other); }

  std::string name;
  /// "Layer.State".
  std::string fullPath;
  /// How many times the state's animation has run through.
  float normalizedTime = 0;
  /// Seconds that one run of the state lasts at its speed, or of its clip at a speed of 0.
  float length = 0;
  /// The state's own speed.
  float speed = 0;
  bool loop = false;
  int shortNameHash = 0;
  int fullPathHash = 0;
  /// The same as `fullPathHash`.
  int nameHash = 0;
};

/// An asset on a state of an animator, which is told as the animator passes through that state.
class StateMachineBehaviour : public ScriptableObject {
 public:
  virtual void OnStateEnter(Behaviour& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Behaviour& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Behaviour& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
