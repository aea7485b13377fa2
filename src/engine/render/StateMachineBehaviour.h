#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {

struct AnimatorStateInfo {
  bool IsName(std::string_view other) const { return name == other; }

  std::string name;
  /// How many times the state's animation has run through.
  float normalizedTime = 0;
};

/// An asset on a state of an animator, which is told as the animator passes through that state.
class StateMachineBehaviour : public ScriptableObject {
 public:
  virtual void OnStateEnter(Behaviour& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Behaviour& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Behaviour& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine
