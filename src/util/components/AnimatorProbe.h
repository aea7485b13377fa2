#pragma once

#include <string>

#include "util/Util.h"

namespace engine {
class Animator;
}

namespace util {

/// Shows in the log what the animator beside it holds, and pulls one of its triggers: for trying out a
/// controller in a scene.
class AnimatorProbe : public Behaviour {
 public:
  static void Describe(TypeBuilder<AnimatorProbe>& type);

  std::string floatParameter;
  std::string intParameter;
  std::string boolParameter;
  std::string triggerParameter;

  /// Logs the float, the integer and the flag, a line each and the value alone, then sets the trigger.
  void Probe();

 protected:
  void Awake() override;

 private:
  /// Taken from the same object when it wakes; null when it has none.
  Ref<Animator> animator;
};

}  // namespace util
