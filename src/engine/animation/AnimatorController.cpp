/*
 * Turns a controller's JSON into parameters, layers and states, and answers lookups on the result.
 * ReadAnimatorController drives the small readers above it: parameters come first, since
 * conditions are checked against them, then each layer is filled state by state and checked as a
 * whole before it joins the controller. Names are hashed on the way in with
 * Animator::StringToHash, so that a state can later be found by an integer. Mistakes in the JSON
 * are reported through Fail on the value at fault, and the code counts on Fail not returning; a
 * clip that cannot be found is merely logged.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/animation/Animator.h"
#include "engine/assets/JsonReader.h"

namespace engine {
namespace {

template <class Enum>
Enum ReadEnum(const Json& json) {
  Enum value{};
  JsonReader().Read(json, Place(&value, TypeOf<Enum>()));
  return value;
}

AnimatorControllerParameter ReadParameter(const Json& json) {
  json.AllowOnly({"name", "type", "default"});
  AnimatorControllerParameter parameter{json.At("name").AsText(),
                                        ReadEnum<AnimatorControllerParameterType>(json.At("type"))};
  parameter.nameHash = Animator::StringToHash(parameter.name);
  // The type picks the one field that the default goes to: a Float with 1.5 sets defaultFloat and
  // leaves the other defaults at their initial values. Bool and Trigger share defaultBool.
  if (const Json* value = json.Find("default")) {
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float: parameter.defaultFloat = value->AsFloat(); break;
      case AnimatorControllerParameterType::Int: parameter.defaultInt = value->AsInt(); break;
      case AnimatorControllerParameterType::Bool:
      case AnimatorControllerParameterType::Trigger: parameter.defaultBool = value->AsBool(); break;
    }
  }
  return parameter;
}

AnimatorCondition ReadCondition(const Json& json,
                                const std::vector<AnimatorControllerParameter>& parameters) {
  json.AllowOnly({"parameter", "mode", "threshold"});
  const Json& name = json.At("parameter");
  const auto* parameter = FindIf(parameters, [&](const auto& known) { return known.name == name.AsText(); });
  // The pointer is followed right after this, so an unknown name must not get past it.
  if (!parameter) name.Fail(fmt::format("The controller has no parameter \"{}\"", name.AsText()));
  const bool flag = parameter->type == AnimatorControllerParameterType::Bool ||
                    parameter->type == AnimatorControllerParameterType::Trigger;
  // A condition without a mode counts as If, which suits flags alone. A Float or Int parameter
  // must therefore state its mode; when it doesn't, the error is placed on the whole condition, as
  // there is no mode value to point at.
  const Json* mode = json.Find("mode");
  AnimatorCondition condition{mode ? ReadEnum<AnimatorConditionMode>(*mode) : AnimatorConditionMode::If,
                              name.AsText(), json.Get("threshold", 0.0f)};
  const bool flagMode =
      condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
  // Flags go with If and IfNot, numbers with the other modes. An Int tested with Greater gives
  // false on both sides and passes; tested with If it gives false against true and fails.
  if (flag != flagMode) {
    (mode ? *mode : json).Fail(fmt::format("The parameter \"{}\" cannot be tested that way", name.AsText()));
  }
  return condition;
}

AnimatorStateTransition ReadTransition(const Json& json,
                                       const std::vector<AnimatorControllerParameter>& parameters) {
  json.AllowOnly({"to", "conditions", "hasExitTime", "exitTime", "duration", "offset"});
  AnimatorStateTransition transition;
  // Kept as text and not looked up yet: the target may be a state further down the same layer.
  transition.destination = json.At("to").AsText();
  if (const Json* conditions = json.Find("conditions")) {
    for (const Json& condition : conditions->Items())
      transition.conditions.push_back(ReadCondition(condition, parameters));
  }
  transition.hasExitTime = json.Get("hasExitTime", false);
  // The struct's own initial values serve as the fallbacks here, so changing them there changes
  // what a file that omits these keys means.
  transition.exitTime = json.Get("exitTime", transition.exitTime);
  transition.duration = json.Get("duration", transition.duration);
  transition.offset = json.Get("offset", transition.offset);
  return transition;
}

// Makes a new instance on each call, so states naming the same class don't share one. The type is
// tested before creation, because an abstract class or one outside ScriptableObject cannot be made
// this way; whether it is a state behaviour shows only on the finished object.
Ref<StateMachineBehaviour> MakeBehaviour(const Json& json) {
  const Type* type = Type::Find(json.AsText());
  if (type && TypeOf<ScriptableObject>().IsAssignableFrom(*type) && !type->isAbstract) {
    ScriptableObject& made = ScriptableObject::CreateInstance(*type);
    if (auto* behaviour = dynamic_cast<StateMachineBehaviour*>(&made)) return behaviour;
    // A ScriptableObject of another kind was made just for the test and must go before the failure
    // is reported.
    DestroyImmediate(made);
  }
  json.Fail(fmt::format("There is no state behaviour class \"{}\"", json.AsText()));
}

AnimatorState ReadState(const Json& json, const AnimatorControllerLayer& layer,
                        const AnimatorController& controller,
                        const std::function<Ref<AnimationClip>(std::string_view)>& findClip) {
  json.AllowOnly({"name", "clip", "speed", "transitions", "behaviours"});
  AnimatorState state;
  state.name = json.At("name").AsText();
  state.nameHash = Animator::StringToHash(state.name);
  // The layer's name must already be set: state "Run" in layer "Base" is hashed as "Base.Run".
  state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
  state.speed = json.Get("speed", 1.0f);
  // A clip left out or null is a valid state without a clip and logs nothing.
  if (const Json* clip = json.Find("clip"); clip && !clip->IsNull()) {
    state.clip = findClip(clip->AsText());
    if (!state.clip) {
      Log::Error("{}: the state \"{}\" of {} names the clip \"{}\", which is missing; it plays nothing",
                 clip->Place(), state.name, controller.Name(), clip->AsText());
    }
  }
  if (const Json* transitions = json.Find("transitions")) {
    for (const Json& transition : transitions->Items()) {
      state.transitions.push_back(ReadTransition(transition, controller.parameters));
    }
  }
  if (const Json* behaviours = json.Find("behaviours")) {
    for (const Json& behaviour : behaviours->Items()) state.behaviours.push_back(MakeBehaviour(behaviour));
  }
  return state;
}

// Relies on the states and transitions standing at the same indices as in the JSON, which holds
// because the readers append one element per item, in order. A reader that skipped or sorted items
// would make the errors point at the wrong place.
void CheckDestinations(const Json& json, const AnimatorControllerLayer& layer) {
  for (size_t index = 0; index < layer.states.size(); ++index) {
    const Json& transitions = json.At("states").At(index);
    for (size_t t = 0; t < layer.states[index].transitions.size(); ++t) {
      const std::string& to = layer.states[index].transitions[t].destination;
      if (!layer.FindState(Animator::StringToHash(to))) {
        transitions.At("transitions")
            .At(t)
            .At("to")
            .Fail(fmt::format("The layer \"{}\" has no state \"{}\"", layer.name, to));
      }
    }
  }
}

}  // namespace

// Gives an empty mask for a null pointer, that is, when the key is absent. A plain text entry
// means the same as an object with that path and recursive true.
std::vector<MaskEntry> ReadMask(const Json* json) {
  std::vector<MaskEntry> mask;
  if (!json) return mask;
  for (const Json& entry : json->Items()) {
    if (entry.IsText()) {
      mask.push_back({entry.AsText(), true});
    } else {
      entry.AllowOnly({"path", "recursive"});
      mask.push_back({entry.At("path").AsText(), entry.Get("recursive", true)});
    }
  }
  return mask;
}

// Always above zero, so it can be divided by: a state with no clip, or with a clip of length 0,
// counts as one second long.
float AnimatorState::Length() const { return clip && clip->length > 0 ? clip->length : 1; }

// Takes the hash of either the plain name or the layer-qualified one. The result points into the
// states vector, so adding a state may invalidate it; null when nothing matches.
const AnimatorState* AnimatorControllerLayer::FindState(int hash) const {
  return FindIf(states, [&](const AnimatorState& state) {
    return state.nameHash == hash || state.fullPathHash == hash;
  });
}

// Gives -1 for a layer without states, and the first state when no plain name equals defaultState,
// as when that is left empty.
int AnimatorControllerLayer::DefaultStateIndex() const {
  if (states.empty()) return -1;
  for (size_t index = 0; index < states.size(); ++index) {
    if (states[index].name == defaultState) return static_cast<int>(index);
  }
  return 0;
}

void Describe(TypeBuilder<AnimatorControllerParameterType>& type) {
  type.Enumerator("Float", AnimatorControllerParameterType::Float)
      .Enumerator("Int", AnimatorControllerParameterType::Int)
      .Enumerator("Bool", AnimatorControllerParameterType::Bool)
      .Enumerator("Trigger", AnimatorControllerParameterType::Trigger);
}

void Describe(TypeBuilder<AnimatorConditionMode>& type) {
  type.Enumerator("If", AnimatorConditionMode::If)
      .Enumerator("IfNot", AnimatorConditionMode::IfNot)
      .Enumerator("Greater", AnimatorConditionMode::Greater)
      .Enumerator("Less", AnimatorConditionMode::Less)
      .Enumerator("Equals", AnimatorConditionMode::Equals)
      .Enumerator("NotEqual", AnimatorConditionMode::NotEqual);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) { type.Base<Object>(); }

AnimatorController& AnimatorController::Create(std::string name) {
  AnimatorController& controller = CreateObject<AnimatorController>();
  controller.SetName(std::move(name));
  return controller;
}

// A clip used by several states is listed once, and states without a clip add nothing.
std::vector<Ref<AnimationClip>> AnimatorController::AnimationClips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const AnimatorControllerLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip) AddUnique(clips, state.clip);
    }
  }
  return clips;
}

AnimatorController& ReadAnimatorController(
    std::string name, const Json& json, const std::function<Ref<AnimationClip>(std::string_view)>& findClip) {
  json.AllowOnly({"parameters", "layers"});
  AnimatorController& controller = AnimatorController::Create(std::move(name));
  if (const Json* parameters = json.Find("parameters")) {
    for (const Json& parameter : parameters->Items()) {
      AnimatorControllerParameter read = ReadParameter(parameter);
      // Tested before the parameter is appended, or it would find itself.
      if (FindIf(controller.parameters, [&](const auto& known) { return known.name == read.name; })) {
        parameter.At("name").Fail(fmt::format("The parameter \"{}\" comes twice", read.name));
      }
      controller.parameters.push_back(std::move(read));
    }
  }
  for (const Json& layerJson : json.At("layers").Items()) {
    layerJson.AllowOnly({"name", "weight", "mask", "additive", "ikPass", "defaultState", "states"});
    AnimatorControllerLayer layer;
    // Counts the layers finished so far, so an unnamed first layer becomes "Layer 0" and an
    // unnamed third one "Layer 2".
    layer.name = layerJson.Get("name", fmt::format("Layer {}", controller.layers.size()).c_str());
    // Unless the file says otherwise, the first layer has full weight and later ones start at 0.
    layer.defaultWeight = layerJson.Get("weight", controller.layers.empty() ? 1.0f : 0.0f);
    layer.mask = ReadMask(layerJson.Find("mask"));
    layer.additive = layerJson.Get("additive", false);
    layer.ikPass = layerJson.Get("ikPass", false);
    layer.defaultState = layerJson.Get("defaultState", "");
    for (const Json& state : layerJson.At("states").Items()) {
      AnimatorState read = ReadState(state, layer, controller, findClip);
      // Compares hashes, so two different names that share a hash are refused as well; a lookup
      // could not tell them apart.
      if (layer.FindState(read.nameHash))
        state.At("name").Fail(fmt::format("The state \"{}\" comes twice", read.name));
      layer.states.push_back(std::move(read));
    }
    if (!layer.defaultState.empty() && !layer.FindState(Animator::StringToHash(layer.defaultState))) {
      layerJson.At("defaultState")
          .Fail(fmt::format("The layer \"{}\" has no state \"{}\"", layer.name, layer.defaultState));
    }
    // Has to wait until the loop above has read all the states: "Idle" may lead to a "Run" that is
    // listed after it.
    CheckDestinations(layerJson, layer);
    controller.layers.push_back(std::move(layer));
  }
  return controller;
}

}  // namespace engine
