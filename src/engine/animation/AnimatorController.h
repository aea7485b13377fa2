#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/PoseSampler.h"
#include "engine/render/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
  /// `Animator::StringToHash` of the name.
  int nameHash = 0;
};

/// How a condition reads its parameter: a bool or trigger is set or not; a number is compared.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

/// A way out of a state, taken when all its conditions hold (and, with an exit time, once the state's
/// normalised time has reached it). Triggers that it tests are used up.
struct AnimatorStateTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.75f;
  /// As a share of the source state's length.
  float duration = 0.25f;
  /// Where the destination starts, as a share of its length.
  float offset = 0;
};

struct AnimatorState {
  std::string name;
  /// Of the name, and of "Layer.State".
  int nameHash = 0;
  int fullPathHash = 0;
  /// Null for a state that plays nothing: one that names no clip, or a clip that is missing.
  Ref<AnimationClip> clip;
  float speed = 1;
  std::vector<AnimatorStateTransition> transitions;
  /// Told as the animator enters, stays in and leaves the state.
  std::vector<Ref<StateMachineBehaviour>> behaviours;

  /// Of its clip; 1 for an empty state, so that its time runs on.
  float Length() const;
};

struct AnimatorControllerLayer {
  std::string name;
  /// Layer 0 counts fully whatever it says.
  float defaultWeight = 1;
  std::vector<MaskEntry> mask;
  bool additive = false;
  /// Whether the animator sends `OnAnimatorIK(layer)` for this layer after each evaluation.
  bool ikPass = false;
  std::vector<AnimatorState> states;
  /// The state that the layer begins in: the named one, or the first.
  std::string defaultState;

  /// Null when there is none.
  const AnimatorState* FindState(int hash) const;
  int DefaultStateIndex() const;
};

/// The asset of an animator's parameters, layers and states.
class AnimatorController : public Object {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);

  static AnimatorController& Create(std::string name);

  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  /// The clips of all states, each once.
  std::vector<Ref<AnimationClip>> AnimationClips() const;
};

void Describe(base::TypeBuilder<AnimatorControllerParameterType>& type);
void Describe(base::TypeBuilder<AnimatorConditionMode>& type);

/// Reads a list of masked paths: `["Arm", { "path": "Head", "recursive": false }]`. Null gives none.
std::vector<MaskEntry> ReadMask(const Json* json);

/// Reads the text of a `*.controller.json` file:
/// `{ "parameters": [{ "name": "Speed", "type": "Float", "default": 0 }], "layers": [{ "name": "Base",
/// "weight": 1, "mask": ["Arm", { "path": "Head", "recursive": false }], "additive": false, "ikPass": false,
/// "defaultState": "Idle", "states": [{ "name": "Idle", "clip": "IdleClip", "speed": 1, "behaviours":
/// ["SomeBehaviourClass"], "transitions": [{ "to": "Walk", "conditions": [{ "parameter": "Speed", "mode":
/// "Greater", "threshold": 0.1 }], "hasExitTime": false, "exitTime": 0.75, "duration": 0.25, "offset": 0 }]
/// }] }] }`. Types are Float, Int, Bool, Trigger; modes If, IfNot, Greater, Less, Equals, NotEqual.
/// `findClip` gives null for a clip that is missing: the state then plays nothing, and that is logged once.
/// A transition to a state that the layer lacks, a condition on an unknown parameter, or another bad text
/// fails at its place.
AnimatorController& ReadAnimatorController(
    std::string name, const Json& json, const std::function<Ref<AnimationClip>(std::string_view)>& findClip);

}  // namespace engine
