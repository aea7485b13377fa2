#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseSampler.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

/// Whether an animator off screen still animates. Nothing here is culled, so all three animate.
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

/// The time that an animator follows.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

void Describe(base::TypeBuilder<AvatarIKGoal>& type);
void Describe(base::TypeBuilder<AnimatorCullingMode>& type);
void Describe(base::TypeBuilder<AnimatorUpdateMode>& type);

/// Plays a controller's state machine on its object's transforms: in every frame, after Update, each layer's
/// state runs on, takes the first transition whose conditions hold, blends through it, and the layers' clips
/// are sampled together. A layer of -1 in a call means the first layer that has the state.
class Animator : public Behaviour {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  /// The hash by which states and parameters may be named instead of by text.
  static int StringToHash(std::string_view name);

  /// Null for none. Setting it starts the layers in their default states.
  Ref<AnimatorController> runtimeAnimatorController;
  void SetController(Ref<AnimatorController> controller);
  /// Whether a controller has been taken in.
  bool IsInitialized() const { return initialized; }
  /// Takes in the controller anew: parameters at their defaults, layers in their default states, and the
  /// transforms found again.
  void Rebind();

  /// A factor on every state's speed.
  float speed = 1;
  /// Whether the root's motion moves the object. A component on the object that receives `OnAnimatorMove`
  /// takes that over: it may call `ApplyBuiltinRootMotion`, or move the object its own way.
  bool applyRootMotion = false;
  /// Whether the clips playing now on the first layer carry root motion.
  bool HasRootMotion() const;
  /// How far, in world space, and how much the root's motion moved in the last evaluation.
  Vector3 DeltaPosition() const { return deltaPosition; }
  Quaternion DeltaRotation() const { return deltaRotation; }
  /// Moves and turns the object by the last evaluation's root motion.
  void ApplyBuiltinRootMotion();
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Parameters, by name or by name hash. An unknown one logs a warning: reads give the type's zero.
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  /// Stays set until a transition uses it, or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  const std::vector<AnimatorControllerParameter>& Parameters() const;
  int ParameterCount() const { return static_cast<int>(Parameters().size()); }

  /// Goes to the state at once, at `normalizedTime` (-infinity: from the start, or where it is when the
  /// state is already playing).
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = -Mathf::kInfinity);
  void Play(int stateHash, int layer = -1, float normalizedTime = -Mathf::kInfinity);
  /// Blends from the current state into another over `normalizedDuration` of the current state's length.
  /// `normalizedTimeOffset` is where the new state starts (-infinity: 0); `normalizedTransitionTime` how far
  /// into the blend to begin.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = -Mathf::kInfinity, float normalizedTransitionTime = 0);
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = -Mathf::kInfinity, float normalizedTransitionTime = 0);
  /// The same, with the duration and offset in seconds.
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float offsetSeconds = 0);
  bool HasState(int layer, int stateHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state being blended into; all zero outside a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  /// How far the layer's transition has come, from 0 to 1; 0 outside one.
  float GetTransitionProgress(int layer) const;

  int LayerCount() const { return static_cast<int>(layers.size()); }
  /// Empty for an index out of range.
  std::string GetLayerName(int layer) const;
  /// -1 for none.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Inverse kinematics: kept and read back, solved by nobody.
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  void SetIKPosition(AvatarIKGoal goal, Vector3 position);
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetLookAtPosition() const { return lookAt.position; }
  void SetLookAtPosition(Vector3 position) { lookAt.position = position; }
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);
  struct LookAtWeights {
    Vector3 position;
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
  };
  const LookAtWeights& GetLookAt() const { return lookAt; }

  /// Runs the state machine by `seconds` and poses the object now.
  void Advance(float seconds);
  /// `Advance` by this frame's time; the frame does this in its animation step.
  void Evaluate();

  // What a playable graph bound to the animator uses.

  /// Whether some playable output poses the object; the controller then stands still.
  bool HasPlayableOutput() const { return playableOutputs > 0; }
  void AddPlayableOutput() { ++playableOutputs; }
  void RemovePlayableOutput() { --playableOutputs; }
  /// Poses the object with the controller's own sampler, so that both start from the same rest pose.
  void SamplePlayablePose(std::span<const PoseLayer> layers) { sampler.Sample(GetTransform(), layers); }
  /// Hands out root motion worked out elsewhere as the last evaluation's, as `Advance` does its own: an
  /// offset in the object's own space and a turn about its up axis, in degrees.
  void MoveRootBy(Vector3 localOffset, float yawDegrees);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    float number = 0;
    int integer = 0;
    bool flag = false;
  };
  struct StateTime {
    int state = -1;
    /// Seconds of the state, its speed applied.
    float time = 0;
  };
  struct LayerRun {
    StateTime current;
    StateTime next;
    float transitionElapsed = 0;
    float transitionDuration = 0;
    float weight = 1;
  };
  struct IKGoalState {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  /// Asks the memory for what an evaluation reads beyond the animator's own fields.
  void PrefetchRecords() const;
  void AdvanceLayer(int layer, float seconds);
  void FinishTransition(int layer);
  void Enter(int layer, int state, float time);
  void StartTransition(int layer, int state, float duration, float offsetTime, float elapsed);
  bool Holds(const AnimatorCondition& condition) const;
  void UseTriggers(const AnimatorStateTransition& transition);
  void SamplePose();
  void AddRootMotion(const AnimatorState* state, float before, float after, float weight);
  void MoveRoot();
  void Notify(int layer, int state,
              void (StateMachineBehaviour::*hook)(Behaviour&, const AnimatorStateInfo&, int));
  void FireEvents(const AnimatorState& state, float from, float to);

  const AnimatorState* StateAt(int layer, int state) const;
  AnimatorStateInfo InfoOf(int layer, const StateTime& time) const;
  /// The layer and index of a state; nothing when no layer (or not `layer`) has it.
  std::optional<std::pair<int, int>> Locate(int stateHash, int layer) const;
  const AnimatorControllerParameter* FindParameter(int id) const;
  ParameterValue* ValueOf(int id, AnimatorControllerParameterType type, bool reading) const;

  // What each evaluation reads comes first, together.
  bool initialized = false;
  int playableOutputs = 0;
  std::vector<LayerRun> layers;
  std::vector<PoseLayer> poses;
  /// In the object's own space while the layers advance; world space once the evaluation is done.
  Vector3 deltaPosition;
  Quaternion deltaRotation;
  /// Degrees about the up axis.
  float deltaYaw = 0;
  /// Where the object's transform lay at the last evaluation, for asking the memory for it early: never
  /// followed.
  const void* transformAddress = nullptr;
  /// The animator evaluated after this one the last time, for asking the memory for it early; followed only
  /// while `nextHandle` says that it lives.
  const void* evaluatedNext = nullptr;
  Handle nextHandle;
  PoseSampler sampler;
  /// Sent in every evaluation, so its receivers are kept.
  RepeatedMessage animatorMove{"OnAnimatorMove"};
  mutable std::vector<ParameterValue> values;
  std::array<IKGoalState, 4> ikGoals{};
  LookAtWeights lookAt;
};

}  // namespace engine
