/*
 * Runs an animator controller: it holds parameter values, moves each layer through its states and
 * blends, and writes the resulting pose. Rebind lays out one value per parameter and one LayerRun
 * per layer, in the controller's order, and until it has run with a controller the state queries
 * find nothing. Each frame Evaluate calls Advance, which moves the layers on, samples them
 * together, moves the root, and only then calls the state behaviours and the inverse kinematics
 * handlers. State times are kept as running seconds that are not wrapped; the clips do the
 * wrapping.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Guard.h"
#include "engine/scene/StepList.h"

namespace engine {
namespace {

using Animators = StepList<Animator, FrameStep::Skeletons, &Animator::Evaluate>;

// The stride of the prefetch loops in Advance, in bytes: one request brings in a whole line.
constexpr size_t kCacheLine = 64;

/// The animator that evaluated last, so that it learns which one comes after it.
Ref<Animator> evaluatedLast;

}  // namespace

int Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a: stable from run to run, so that hashes may be stored.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast keeps bytes above 127 from being widened as negative numbers, which would change
    // the upper bits of the hash.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  // The result may be negative, so the sign of an id says nothing about whether it is valid.
  return static_cast<int>(hash);
}

void Describe(TypeBuilder<AvatarIKGoal>& type) {
  type.Enumerator("LeftFoot", AvatarIKGoal::LeftFoot)
      .Enumerator("RightFoot", AvatarIKGoal::RightFoot)
      .Enumerator("LeftHand", AvatarIKGoal::LeftHand)
      .Enumerator("RightHand", AvatarIKGoal::RightHand);
}

void Describe(TypeBuilder<AnimatorCullingMode>& type) {
  type.Enumerator("AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate)
      .Enumerator("CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms)
      .Enumerator("CullCompletely", AnimatorCullingMode::CullCompletely);
}

void Describe(TypeBuilder<AnimatorUpdateMode>& type) {
  type.Enumerator("Normal", AnimatorUpdateMode::Normal)
      .Enumerator("AnimatePhysics", AnimatorUpdateMode::AnimatePhysics)
      .Enumerator("UnscaledTime", AnimatorUpdateMode::UnscaledTime);
}

// Only the settings are described. Layers, parameter values and poses are running state, which
// Rebind makes from the controller.
void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Behaviour>()
      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
      .Field("speed", &Animator::speed)
      .Field("applyRootMotion", &Animator::applyRootMotion)
      .Field("cullingMode", &Animator::cullingMode)
      .Field("updateMode", &Animator::updateMode);
}

// A null controller is accepted: Rebind then clears the running state and leaves the animator
// idle.
void Animator::SetController(Ref<AnimatorController> controller) {
  runtimeAnimatorController = std::move(controller);
  Rebind();
}

// Starts over from the controller's defaults. Parameter values, layer weights and blends under way
// are lost, and the states that were playing get no OnStateExit, because their layers are gone
// before the default states are entered.
void Animator::Rebind() {
  sampler.Rebind();
  layers.clear();
  values.clear();
  // Set before the states are entered, since StateAt finds nothing while it is false and
  // OnStateEnter would not be sent.
  initialized = static_cast<bool>(runtimeAnimatorController);
  if (!initialized) return;
  const AnimatorController& controller = *runtimeAnimatorController;
  for (const AnimatorControllerParameter& parameter : controller.parameters) {
    values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
  }
  for (size_t index = 0; index < controller.layers.size(); ++index) {
    const AnimatorControllerLayer& layer = controller.layers[index];
    // The first layer has weight 1 whatever its definition says.
    layers.push_back({{}, {}, 0, 0, index == 0 ? 1 : layer.defaultWeight});
  }
  // A loop of its own, so that every layer exists by the time the first OnStateEnter hook runs and
  // may ask about any of them. A layer without a default state stays empty.
  for (size_t index = 0; index < layers.size(); ++index) {
    const int first = controller.layers[index].DefaultStateIndex();
    if (first >= 0) Enter(static_cast<int>(index), first, 0);
  }
}

void Animator::Awake() {
  // A controller set before Awake has already been bound; binding it again would reset its states
  // and send OnStateEnter twice.
  if (!initialized && runtimeAnimatorController) Rebind();
}

// Being in the step list is what gets Evaluate called, so a disabled animator stands still and
// goes on from the same times later.
void Animator::OnEnable() { Animators::Join(*this); }

void Animator::OnDisable() { Animators::Leave(*this); }

// Parameters.

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
  // Static, because the method returns a reference that has to outlive the call.
  static const std::vector<AnimatorControllerParameter> kNone;
  return runtimeAnimatorController && initialized ? runtimeAnimatorController->parameters : kNone;
}

const AnimatorControllerParameter* Animator::FindParameter(int id) const {
  return FindIf(Parameters(),
                [&](const AnimatorControllerParameter& parameter) { return parameter.nameHash == id; });
}

// Finds the stored value behind a hash, or warns and returns null when the parameter is missing or
// of another type. Bool and Trigger stand in for each other only when reading: GetBool on a
// trigger tells whether it is set, while SetBool on a trigger is refused.
Animator::ParameterValue* Animator::ValueOf(int id, AnimatorControllerParameterType type,
                                            bool reading) const {
  const AnimatorControllerParameter* parameter = FindParameter(id);
  if (!parameter) {
    Log::Warning("{}: the animator has no parameter with the hash {}", GetGameObject().Path(), id);
    return nullptr;
  }
  const bool flagWanted =
      type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
  const bool flagHeld = parameter->type == AnimatorControllerParameterType::Bool ||
                        parameter->type == AnimatorControllerParameterType::Trigger;
  if (parameter->type != type && !(flagWanted && flagHeld && reading)) {
    Log::Warning("{}: the animator's parameter \"{}\" is of another type", GetGameObject().Path(),
                 parameter->name);
    return nullptr;
  }
  // The parameter lies in the controller's vector, so its distance from the start is its index,
  // and `values` has the same order. Anything that adds a parameter has to add a value too.
  return &values[static_cast<size_t>(parameter - Parameters().data())];
}

float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
  const ParameterValue* value = ValueOf(id, AnimatorControllerParameterType::Float, true);
  return value ? value->number : 0;
}
void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
void Animator::SetFloat(int id, float value) {
  if (ParameterValue* held = ValueOf(id, AnimatorControllerParameterType::Float, false)) held->number = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int id) const {
  const ParameterValue* value = ValueOf(id, AnimatorControllerParameterType::Int, true);
  return value ? value->integer : 0;
}
void Animator::SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
void Animator::SetInteger(int id, int value) {
  if (ParameterValue* held = ValueOf(id, AnimatorControllerParameterType::Int, false)) held->integer = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
  const ParameterValue* value = ValueOf(id, AnimatorControllerParameterType::Bool, true);
  return value && value->flag;
}
void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
void Animator::SetBool(int id, bool value) {
  if (ParameterValue* held = ValueOf(id, AnimatorControllerParameterType::Bool, false)) held->flag = value;
}
void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
void Animator::SetTrigger(int id) {
  // The flag stays up until a transition that names it is taken, ResetTrigger clears it or Rebind
  // drops it.
  if (ParameterValue* held = ValueOf(id, AnimatorControllerParameterType::Trigger, false)) held->flag = true;
}
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
void Animator::ResetTrigger(int id) {
  if (ParameterValue* held = ValueOf(id, AnimatorControllerParameterType::Trigger, false)) held->flag = false;
}

// States.

const AnimatorState* Animator::StateAt(int layer, int state) const {
  // A negative state stands for no state, so callers may pass the `next` of a layer that is not
  // blending and get null.
  if (!initialized || layer < 0 || layer >= LayerCount() || state < 0) return nullptr;
  const auto& states = runtimeAnimatorController->layers[layer].states;
  return state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

// Takes a state's short name hash or its full path hash. A negative layer searches them all, and
// the lowest layer that has the state wins.
std::optional<std::pair<int, int>> Animator::Locate(int stateHash, int layer) const {
  if (!initialized) return std::nullopt;
  for (int index = 0; index < LayerCount(); ++index) {
    if (layer >= 0 && index != layer) continue;
    const auto& states = runtimeAnimatorController->layers[index].states;
    for (size_t state = 0; state < states.size(); ++state) {
      if (states[state].nameHash == stateHash || states[state].fullPathHash == stateHash) {
        return std::pair(index, static_cast<int>(state));
      }
    }
  }
  return std::nullopt;
}

bool Animator::HasState(int layer, int stateHash) const { return Locate(stateHash, layer).has_value(); }

AnimatorStateInfo Animator::InfoOf(int layer, const StateTime& time) const {
  const AnimatorState* state = StateAt(layer, time.state);
  if (!state) return {};
  AnimatorStateInfo info;
  info.name = state->name;
  info.fullPath = runtimeAnimatorController->layers[layer].name + "." + state->name;
  // Not wrapped: 2.5 seconds into a state of 2 seconds gives 1.25, the whole part being the
  // finished rounds.
  info.normalizedTime = time.time / state->Length();
  const float rate = std::abs(state->speed * speed);
  // The time one pass really takes: 2 seconds at a state speed of 1 and an animator speed of 2
  // give 1 second. At rate 0 the plain length is given instead of dividing by zero.
  info.length = rate > 0 ? state->Length() / rate : state->Length();
  info.speed = state->speed;
  info.loop = state->clip && state->clip->IsLooping();
  info.shortNameHash = state->nameHash;
  info.fullPathHash = state->fullPathHash;
  info.nameHash = state->fullPathHash;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return InfoOf(layer, layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  // Outside a transition the next state is negative, and InfoOf answers with an empty info.
  return InfoOf(layer, layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers[layer].next.state >= 0;
}

float Animator::GetTransitionProgress(int layer) const {
  if (!IsInTransition(layer)) return 0;
  const LayerRun& run = layers[layer];
  // A blend without duration counts as complete, which also avoids dividing by zero.
  return run.transitionDuration > 0 ? Mathf::Clamp01(run.transitionElapsed / run.transitionDuration) : 1;
}

std::string Animator::GetLayerName(int layer) const {
  return layer >= 0 && layer < LayerCount() ? runtimeAnimatorController->layers[layer].name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int index = 0; index < LayerCount(); ++index) {
    if (runtimeAnimatorController->layers[index].name == name) return index;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount()) layers[layer].weight = weight;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

// Switches without a blend. A normalizedTime of minus infinity means that none was given: a state
// that is already current then plays on undisturbed, and another one starts at 0. Otherwise 0.5 in
// a state of 2 seconds means second 1.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  const auto found = Locate(stateHash, layer);
  if (!found) {
    Log::Warning("{}: the animator has no state with the hash {}", GetGameObject().Path(), stateHash);
    return;
  }
  const auto [index, state] = *found;
  LayerRun& run = layers[index];
  const float length = StateAt(index, state)->Length();
  // Finished first, so that the state being left gets its OnStateExit. If the wanted state is the
  // one being blended in, it is now current and is not entered a second time.
  if (run.next.state >= 0) FinishTransition(index);
  if (run.current.state == state) {
    // A jump inside the current state sends neither exit nor enter, and the events jumped over do
    // not fire.
    if (normalizedTime != -Mathf::kInfinity) run.current.time = normalizedTime * length;
    return;
  }
  Enter(index, state, normalizedTime == -Mathf::kInfinity ? 0 : normalizedTime * length);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
  CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset,
            normalizedTransitionTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
  const auto found = Locate(stateHash, layer);
  if (!found) {
    Log::Warning("{}: the animator has no state with the hash {}", GetGameObject().Path(), stateHash);
    return;
  }
  const auto [index, state] = *found;
  const AnimatorState* from = StateAt(index, layers[index].current.state);
  // The duration is a share of the current state's length: 0.25 of 2 seconds is 0.5 seconds.
  // Without a current state it is 0, and StartTransition enters the new state at once.
  const float duration = normalizedDuration * (from ? from->Length() : 0);
  const float offset = normalizedTimeOffset == -Mathf::kInfinity ? 0 : normalizedTimeOffset;
  // The offset is a share of the new state's length, while the transition time is a share of the
  // blend: 0.5 starts the blend half done.
  StartTransition(index, state, duration, offset * StateAt(index, state)->Length(),
                  normalizedTransitionTime * duration);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float offsetSeconds) {
  const auto found = Locate(stateHash, layer);
  if (!found) {
    Log::Warning("{}: the animator has no state with the hash {}", GetGameObject().Path(), stateHash);
    return;
  }
  // Duration and offset are already in seconds, so no state length comes into it.
  StartTransition(found->first, found->second, seconds, offsetSeconds, 0);
}

// Makes a state current at once. `time` is in seconds.
void Animator::Enter(int layer, int state, float time) {
  LayerRun& run = layers[layer];
  // Sent before `current` is replaced, because Notify takes the times it reports from the layer.
  if (run.current.state >= 0) Notify(layer, run.current.state, &StateMachineBehaviour::OnStateExit);
  run.current = {state, time};
  run.next = {};
  Notify(layer, state, &StateMachineBehaviour::OnStateEnter);
}

void Animator::StartTransition(int layer, int state, float duration, float offsetTime, float elapsed) {
  LayerRun& run = layers[layer];
  // Nothing to blend from, or no time to blend in: the state becomes current straight away.
  if (run.current.state < 0 || duration <= 0) return Enter(layer, state, offsetTime);
  // A blend under way ends where it is going, and the new one starts from there.
  if (run.next.state >= 0) FinishTransition(layer);
  run.next = {state, offsetTime};
  run.transitionDuration = duration;
  run.transitionElapsed = elapsed;
  // Sent once `next` is set, so that the info describes the state coming in. The old state gets
  // its exit only in FinishTransition, so both count as entered during the blend.
  Notify(layer, state, &StateMachineBehaviour::OnStateEnter);
}

// Ends a blend by making the next state current. It needs a blend under way. The state keeps the
// time it has reached, so its motion runs on without a jump, and no OnStateEnter is sent, as
// StartTransition already did that.
void Animator::FinishTransition(int layer) {
  LayerRun& run = layers[layer];
  Notify(layer, run.current.state, &StateMachineBehaviour::OnStateExit);
  run.current = run.next;
  run.next = {};
  run.transitionElapsed = run.transitionDuration = 0;
}

// Tests one condition against the stored values. An unknown parameter never holds, and here
// without a warning. If and IfNot read the flag that bools and triggers share; the comparisons
// read a number, with an integer turned into a float to match the threshold.
bool Animator::Holds(const AnimatorCondition& condition) const {
  const int id = StringToHash(condition.parameter);
  const AnimatorControllerParameter* parameter = FindParameter(id);
  if (!parameter) return false;
  const ParameterValue& value = values[static_cast<size_t>(parameter - Parameters().data())];
  const float number = parameter->type == AnimatorControllerParameterType::Int
                           ? static_cast<float>(value.integer)
                           : value.number;
  switch (condition.mode) {
    case AnimatorConditionMode::If: return value.flag;
    case AnimatorConditionMode::IfNot: return !value.flag;
    case AnimatorConditionMode::Greater: return number > condition.threshold;
    case AnimatorConditionMode::Less: return number < condition.threshold;
    case AnimatorConditionMode::Equals: return number == condition.threshold;
    case AnimatorConditionMode::NotEqual: return number != condition.threshold;
  }
  return false;
}

// Lowers the triggers a transition named, so that each firing is used once; bools keep their
// value. It is called only after all the conditions hold, so a trigger stays up while it waits for
// another condition.
void Animator::UseTriggers(const AnimatorStateTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const AnimatorControllerParameter* parameter = FindParameter(StringToHash(condition.parameter));
    if (parameter && parameter->type == AnimatorControllerParameterType::Trigger) {
      values[static_cast<size_t>(parameter - Parameters().data())].flag = false;
    }
  }
}

// Evaluation.

void Animator::Evaluate() {
  // While a playable output is attached, the frame step leaves this animator alone.
  if (!initialized || HasPlayableOutput()) return;
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// One whole evaluation over the given seconds. The prefetches only bring memory closer and change
// no result; the order of the steps after them does matter.
void Animator::Advance(float seconds) {
  // What this evaluation reads is asked for at once, and arrives while the layers run on: the animator's own
  // fields up to the inverse kinematics, which it does not read, first.
  const auto* const fieldsEnd = reinterpret_cast<const char*>(&ikGoals);
  for (const auto* line = reinterpret_cast<const char*>(this); line < fieldsEnd; line += kCacheLine) {
    __builtin_prefetch(line);
  }
  // Animators are evaluated in the same order from one frame to the next, each of them apart in memory: the
  // same fields of the one that came after this one are asked for now, so that they are there when it starts.
  if (evaluatedNext) {
    // Only an address to prefetch, never read here. A prefetch does not fault on a bad address, so
    // it does no harm if that animator is gone.
    const auto* const next = static_cast<const char*>(evaluatedNext);
    const size_t fieldsSize = static_cast<size_t>(fieldsEnd - reinterpret_cast<const char*>(this));
    for (size_t offset = 0; offset < fieldsSize; offset += kCacheLine) __builtin_prefetch(next + offset);
  }
  // Tells the one that ran before who came after it, for use in the next frame. An animator that
  // runs alone has no successor.
  if (Animator* before = evaluatedLast.Get(); before && before != this) {
    before->evaluatedNext = this;
    // Kept beside the bare address, so that it can be tested whether the object still lives before
    // its members are read.
    before->nextHandle = GetHandle();
  }
  evaluatedLast = *this;
  if (!initialized) return;
  PrefetchRecords();
  // The animator's speed also scales the blends, because AdvanceLayer adds this step to their
  // elapsed time.
  const float step = seconds * speed;
  // Cleared before the layers run, since AddRootMotion adds to both of these.
  deltaPosition = {};
  deltaYaw = 0;
  // All the layers move on before anything is sampled, as the pose is mixed from all of them in
  // one go.
  for (int layer = 0; layer < LayerCount(); ++layer) AdvanceLayer(layer, step);
  // By now the next animator's fields have arrived, and with them where its records lie: those are asked for
  // while this one samples.
  if (nextHandle) static_cast<const Animator*>(evaluatedNext)->PrefetchRecords();
  SamplePose();
  MoveRoot();
  // After sampling and moving the root, so that a behaviour finds this frame's pose in place.
  // During a blend both states get their update, the current one first.
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const LayerRun& run = layers[layer];
    Notify(layer, run.current.state, &StateMachineBehaviour::OnStateUpdate);
    if (run.next.state >= 0) Notify(layer, run.next.state, &StateMachineBehaviour::OnStateUpdate);
  }
  for (int layer = 0; layer < LayerCount(); ++layer) {
    if (runtimeAnimatorController->layers[layer].ikPass) {
      // Sent once per layer that asks for it, with the layer's index. Having no handler is
      // allowed.
      GetGameObject().SendMessage("OnAnimatorIK", layer, SendMessageOptions::DontRequireReceiver);
    }
  }
}

void Animator::PrefetchRecords() const {
  if (!initialized) return;
  __builtin_prefetch(&GetGameObject());
  // The address noted by the last SamplePose, used so that the transform itself need not be looked
  // up.
  __builtin_prefetch(transformAddress);
  // The second argument asks for the memory in order to write, as AdvanceLayer changes the layer's
  // times.
  __builtin_prefetch(layers.data(), 1);
  for (const PoseLayer& pose : poses) __builtin_prefetch(&pose, 1);
  sampler.Prefetch();
}

// Moves one layer on by a step already scaled with the animator's speed. A blend under way takes
// up the whole call and is finished here when its time is up; transitions are looked for only
// outside a blend.
void Animator::AdvanceLayer(int layer, float seconds) {
  LayerRun& run = layers[layer];
  const AnimatorState* state = StateAt(layer, run.current.state);
  if (!state) return;
  // Kept because events and root motion depend on the stretch just passed and not only on where it
  // ends.
  const float before = run.current.time;
  run.current.time += seconds * state->speed;
  FireEvents(*state, before, run.current.time);

  if (run.next.state >= 0) {
    const AnimatorState* next = StateAt(layer, run.next.state);
    const float nextBefore = run.next.time;
    run.next.time += seconds * next->speed;
    FireEvents(*next, nextBefore, run.next.time);
    // Uses the step without either state's own speed, so the blend keeps its duration however fast
    // its states play.
    run.transitionElapsed += seconds;
    // Only the first layer moves the root. The two states share the movement: 0.125 seconds into a
    // blend of 0.5 gives 0.25, so the old state adds 0.75 of its travel and the new one 0.25.
    if (layer == 0) {
      const float blend =
          run.transitionDuration > 0 ? Mathf::Clamp01(run.transitionElapsed / run.transitionDuration) : 1;
      AddRootMotion(state, before, run.current.time, 1 - blend);
      AddRootMotion(next, nextBefore, run.next.time, blend);
    }
    // Comes after the root motion, which still needs the old state as current and the new one as
    // next.
    if (run.transitionElapsed >= run.transitionDuration) FinishTransition(layer);
    return;
  }
  if (layer == 0) AddRootMotion(state, before, run.current.time, 1);
  if (state->transitions.empty()) return;

  // Runs on past 1 in a looping state, so an exit time of 0.75 is still met at 1.25, in the second
  // round.
  const float normalized = run.current.time / state->Length();
  // Taken in the controller's order: the first one that can start wins and the rest are not looked
  // at.
  for (const AnimatorStateTransition& transition : state->transitions) {
    if (transition.hasExitTime && normalized < transition.exitTime) continue;
    // With neither an exit time nor a condition it would start at once every time, so it is left
    // out.
    if (!transition.hasExitTime && transition.conditions.empty()) continue;
    // True for an empty list, so an exit time by itself is enough.
    if (!std::ranges::all_of(transition.conditions,
                             [&](const auto& condition) { return Holds(condition); })) {
      continue;
    }
    UseTriggers(transition);
    // Looked for in this layer only, so a state of the same name in another layer is not taken.
    const auto destination = Locate(StringToHash(transition.destination), layer);
    if (!destination) continue;
    const float offset = transition.offset * StateAt(layer, destination->second)->Length();
    // The duration is a share of the state being left and the offset a share of the state being
    // entered: 0.25 of a 2 second state blends for 0.5 seconds.
    StartTransition(layer, destination->second, transition.duration * state->Length(), offset, 0);
    return;
  }
}

// Turns the layers' states into weighted clips and hands them to the sampler in one call.
void Animator::SamplePose() {
  // Kept from frame to frame, so that sampling allocates nothing once it runs.
  poses.resize(layers.size());
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const AnimatorControllerLayer& definition = runtimeAnimatorController->layers[layer];
    const LayerRun& run = layers[layer];
    PoseLayer& pose = poses[layer];
    // The first layer is the base of the pose and counts in full, whatever SetLayerWeight stored
    // for it.
    pose.weight = layer == 0 ? 1 : run.weight;
    pose.mask = definition.mask;
    pose.additive = definition.additive;
    pose.clips.clear();
    // Outside a blend this is 0, which gives the current state the full weight.
    const float blend = run.next.state >= 0 && run.transitionDuration > 0
                            ? Mathf::Clamp01(run.transitionElapsed / run.transitionDuration)
                            : 0;
    // Each sample is filled where it lies: a whole one built apart and copied in waits on its own parts.
    const auto play = [&](const AnimatorState* state, float time, float weight) {
      // Covers both a layer that is not blending, whose next state is null, and a state without a
      // clip.
      if (!state || !state->clip) return;
      ClipSample& sample = pose.clips.emplace_back();
      sample.clip = state->clip.Get();
      sample.time = time;
      sample.weight = weight;
    };
    play(StateAt(layer, run.current.state), run.current.time, 1 - blend);
    play(StateAt(layer, run.next.state), run.next.time, blend);
  }
  Transform& transform = GetTransform();
  transformAddress = &transform;
  sampler.Sample(transform, poses);
}

// Adds one state's share of the root's travel, taken as the difference between two running times.
// With a looping clip of length 1 that moves z evenly from 0 to 2, the step from 0.9 to 1.1 gives
// 2.2 - 1.8 = 0.4 and not a jump back to the start; at weight 0.25 it adds 0.1.
void Animator::AddRootMotion(const AnimatorState* state, float before, float after, float weight) {
  if (!state || !state->clip || weight <= 0) return;
  const AnimationClip& clip = *state->clip;
  if (!clip.HasRootMotion()) return;
  deltaPosition += (clip.RootPositionAt(after) - clip.RootPositionAt(before)) * weight;
  deltaYaw += (clip.RootYawAt(after) - clip.RootYawAt(before)) * weight;
}

/// Hands the root's motion to whoever takes it over, or applies it.
void Animator::MoveRoot() {
  // Most clips carry no root motion, and turning nothing into world space would read the world rotation.
  if (!deltaPosition.ExactlyEquals({})) deltaPosition = GetTransform().TransformDirection(deltaPosition);
  // Made before the message goes out, so that a handler can read the turn along with the offset.
  deltaRotation = Quaternion::AngleAxis(deltaYaw, Vector3::Up());
  // A receiver takes the movement over entirely: the built-in motion is then left out, even with
  // applyRootMotion on.
  const bool taken = animatorMove.TrySend(GetGameObject());
  if (!taken && applyRootMotion) ApplyBuiltinRootMotion();
}

// Puts a movement worked out elsewhere through the same path as the animator's own. It replaces
// what the last Advance gathered, and the offset is in the object's own space, as MoveRoot turns
// it into world space.
void Animator::MoveRootBy(Vector3 localOffset, float yawDegrees) {
  deltaPosition = localOffset;
  deltaYaw = yawDegrees;
  MoveRoot();
}

bool Animator::HasRootMotion() const {
  if (!initialized || layers.empty()) return false;
  // The first layer only, matching the one that AdvanceLayer takes root motion from. During a
  // blend either of its two states is enough.
  const LayerRun& run = layers[0];
  const auto carries = [&](int state) {
    const AnimatorState* found = StateAt(0, state);
    return found && found->clip && found->clip->HasRootMotion();
  };
  return carries(run.current.state) || carries(run.next.state);
}

void Animator::ApplyBuiltinRootMotion() {
  Transform& transform = GetTransform();
  // Expects deltaPosition in world space, as MoveRoot leaves it. Each call applies the whole step
  // again, so it belongs in a frame once.
  transform.SetPosition(transform.Position() + deltaPosition);
  // Multiplied from the left, so the turn is about the world's up axis and not the object's tilted
  // one.
  transform.SetRotation(deltaRotation * transform.Rotation());
}

void Animator::Notify(int layer, int state,
                      void (StateMachineBehaviour::*hook)(Behaviour&, const AnimatorStateInfo&, int)) {
  const AnimatorState* definition = StateAt(layer, state);
  if (!definition || definition->behaviours.empty()) return;
  const LayerRun& run = layers[layer];
  // Taken once before the hooks run, so each behaviour gets the same info even if an earlier one
  // changes the state.
  const AnimatorStateInfo info = InfoOf(layer, run.current.state == state ? run.current : run.next);
  // Walks a copy of the list, so a hook that swaps the controller does not pull the list away from
  // under the loop.
  for (const Ref<StateMachineBehaviour>& behaviour : std::vector(definition->behaviours)) {
    if (behaviour) Guard(*behaviour, [&] { ((*behaviour).*hook)(*this, info, layer); });
  }
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
  if (!state.clip || state.clip->events.empty()) return;
  // Both times are running times; the clip places its events in the rounds between them. A state
  // that plays backward fires none.
  for (const AnimationClipEvent* event : state.clip->EventsBetween(from, to)) {
    Guard(*this, [&] { GetGameObject().SendMessage(event->functionName, event->parameter); });
  }
}

// Inverse kinematics.

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return At(ikGoals, static_cast<int>(goal)).position;
}
// Goals are only stored, one slot per AvatarIKGoal, with the enumerator's value as the index.
// Positions and rotations are kept as given, while weights are held to 0 to 1.
void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
  At(ikGoals, static_cast<int>(goal)).position = position;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  return At(ikGoals, static_cast<int>(goal)).rotation;
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
  At(ikGoals, static_cast<int>(goal)).rotation = rotation;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return At(ikGoals, static_cast<int>(goal)).positionWeight;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  At(ikGoals, static_cast<int>(goal)).positionWeight = Mathf::Clamp01(weight);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return At(ikGoals, static_cast<int>(goal)).rotationWeight;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  At(ikGoals, static_cast<int>(goal)).rotationWeight = Mathf::Clamp01(weight);
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
  // Each of the five weights is held to 0 to 1 on its own, so 1.5 is stored as 1; they are not
  // scaled against each other.
  lookAt.weight = Mathf::Clamp01(weight);
  lookAt.bodyWeight = Mathf::Clamp01(bodyWeight);
  lookAt.headWeight = Mathf::Clamp01(headWeight);
  lookAt.eyesWeight = Mathf::Clamp01(eyesWeight);
  lookAt.clampWeight = Mathf::Clamp01(clampWeight);
}

}  // namespace engine
