#include "engine/animation/Playables.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

namespace detail {

enum class PlayableKind { Clip, Mixer, LayerMixer };

struct PlayableInput {
  int source = -1;
  float weight = 0;
  // Layer mixers only.
  Ref<AvatarMask> mask;
  bool additive = false;
};

struct PlayableNode {
  PlayableKind kind = PlayableKind::Mixer;
  bool alive = true;
  std::vector<PlayableInput> inputs;
  float time = 0;
  float speed = 1;
  std::optional<float> duration;
  PlayState playState = PlayState::Playing;
  Ref<AnimationClip> clip;
  bool footIK = true;
  /// The time at which the clip's root motion was last handed out.
  float rootTime = 0;
};

struct PlayableOutputState {
  std::string name;
  Ref<Animator> target;
  int source = -1;
};

struct PlayableGraphState {
  std::string name;
  bool valid = true;
  bool playing = false;
  /// Destroyed nodes keep their place, so that no handle comes to name another.
  std::vector<PlayableNode> nodes;
  std::vector<PlayableOutputState> outputs;
  /// Kept from evaluation to evaluation, so that posing allocates nothing once it runs: the layers in use
  /// come first.
  std::vector<PoseLayer> layers;
  size_t layersUsed = 0;
  std::vector<int> clipNodes;
  std::vector<int> advanced;
};

}  // namespace detail

namespace {

using detail::PlayableGraphState;
using detail::PlayableKind;
using detail::PlayableNode;

void CheckGraph(const std::shared_ptr<PlayableGraphState>& state) {
  if (!state || !state->valid) throw StateError("The playable graph is not valid");
}

PlayableNode& NodeOf(const std::shared_ptr<PlayableGraphState>& state, int node) {
  CheckGraph(state);
  if (node < 0 || node >= static_cast<int>(state->nodes.size()) || !state->nodes[node].alive) {
    throw StateError("The playable is not valid");
  }
  return state->nodes[node];
}

detail::PlayableInput& InputOf(PlayableNode& node, int input) {
  if (input < 0 || input >= static_cast<int>(node.inputs.size())) {
    throw RangeError(fmt::format("The playable has no input {}", input));
  }
  return node.inputs[input];
}

/// Whether `node` lies at or below `root`.
bool Feeds(const PlayableGraphState& state, int root, int node) {
  if (root == node) return true;
  return std::ranges::any_of(state.nodes[root].inputs, [&](const detail::PlayableInput& input) {
    return input.source >= 0 && Feeds(state, input.source, node);
  });
}

/// A playable and everything below it runs on by `seconds`, each at its own speed; a paused one holds its own
/// time only.
void Advance(PlayableGraphState& state, int index, float seconds) {
  PlayableNode& node = state.nodes[index];
  const float step = seconds * node.speed;
  if (node.playState == PlayState::Playing) node.time += step;
  for (const detail::PlayableInput& input : node.inputs) {
    if (input.source >= 0) Advance(state, input.source, step);
  }
}

/// The motion of one layer's clips since they were last evaluated: their weighted sum, averaged above a total
/// weight of 1, as the poses are.
struct Motion {
  Vector3 offset;
  float yaw = 0;
  float weight = 0;
};

class GraphPoser {
 public:
  explicit GraphPoser(PlayableGraphState& state) : state(state) {}

  void Pose(detail::PlayableOutputState& output) {
    Animator& animator = *output.target;
    state.layersUsed = 0;
    state.clipNodes.clear();
    motion = {};
    const PlayableNode& source = state.nodes[output.source];
    if (source.kind == PlayableKind::LayerMixer) {
      for (const detail::PlayableInput& input : source.inputs) {
        if (input.source < 0) continue;
        PoseLayer& layer = NewLayer(input.weight);
        if (input.mask) layer.mask = input.mask->entries;
        layer.additive = input.additive;
        Collect(input.source, 1, layer);
        AddMotion(layer);
      }
    } else {
      PoseLayer& layer = NewLayer(1);
      Collect(output.source, 1, layer);
      AddMotion(layer);
    }
    animator.SamplePlayablePose(std::span(state.layers).first(state.layersUsed));
    for (const int node : state.clipNodes) state.nodes[node].rootTime = state.nodes[node].time;
    if (carriesRootMotion) animator.MoveRootBy(motion.offset, motion.yaw);
  }

 private:
  PoseLayer& NewLayer(float weight) {
    if (state.layersUsed == state.layers.size()) state.layers.emplace_back();
    PoseLayer& layer = state.layers[state.layersUsed++];
    layer.clips.clear();
    layer.mask = {};
    layer.additive = false;
    layer.weight = weight;
    layerMotion = {};
    return layer;
  }

  void Collect(int index, float weight, PoseLayer& layer) {
    PlayableNode& node = state.nodes[index];
    if (node.kind == PlayableKind::Clip) {
      state.clipNodes.push_back(index);
      if (!node.clip || weight <= 0) return;
      const AnimationClip& clip = *node.clip;
      layer.clips.push_back({&clip, node.time, weight});
      if (!layer.additive && clip.HasRootMotion()) {
        carriesRootMotion = true;
        layerMotion.offset += (clip.RootPositionAt(node.time) - clip.RootPositionAt(node.rootTime)) * weight;
        layerMotion.yaw += (clip.RootYawAt(node.time) - clip.RootYawAt(node.rootTime)) * weight;
      }
      layerMotion.weight += weight;
      return;
    }
    for (const detail::PlayableInput& input : node.inputs) {
      if (input.source >= 0) Collect(input.source, weight * input.weight, layer);
    }
  }

  /// A layer overrides the motion below it by its weight, as it does the pose.
  void AddMotion(const PoseLayer& layer) {
    if (layer.additive || layer.weight <= 0 || layerMotion.weight <= 0) return;
    const float average = layerMotion.weight > 1 ? 1 / layerMotion.weight : 1;
    motion.offset = Vector3::LerpUnclamped(motion.offset, layerMotion.offset * average, layer.weight);
    motion.yaw = Mathf::LerpUnclamped(motion.yaw, layerMotion.yaw * average, layer.weight);
  }

  PlayableGraphState& state;
  bool carriesRootMotion = false;
  Motion motion;
  Motion layerMotion;
};

}  // namespace

// Masks.

void AvatarMask::Describe(TypeBuilder<AvatarMask>& type) { type.Base<Object>(); }

AvatarMask& AvatarMask::Create(std::string name, std::vector<MaskEntry> entries) {
  AvatarMask& mask = CreateObject<AvatarMask>();
  mask.SetName(std::move(name));
  mask.entries = std::move(entries);
  return mask;
}

AvatarMask& ReadAvatarMask(std::string name, const Json& json) {
  json.AllowOnly({"paths"});
  return AvatarMask::Create(std::move(name), ReadMask(json.Find("paths")));
}

// Playables.

PlayableNode& Playable::Get() const { return NodeOf(graph, node); }

bool Playable::IsValid() const {
  return graph && graph->valid && node >= 0 && node < static_cast<int>(graph->nodes.size()) &&
         graph->nodes[node].alive;
}

PlayableGraph Playable::GetGraph() const {
  CheckGraph(graph);
  return PlayableGraph(graph);
}

int Playable::GetInputCount() const { return static_cast<int>(Get().inputs.size()); }

void Playable::SetInputCount(int count) const {
  if (count < 0) throw ArgumentError("A playable cannot have fewer than 0 inputs");
  Get().inputs.resize(static_cast<size_t>(count));
}

Playable Playable::GetInput(int input) const {
  const int source = InputOf(Get(), input).source;
  return source >= 0 ? Playable(graph, source) : Playable();
}

float Playable::GetInputWeight(int input) const { return InputOf(Get(), input).weight; }
void Playable::SetInputWeight(int input, float weight) const { InputOf(Get(), input).weight = weight; }

float Playable::GetTime() const { return Get().time; }
void Playable::SetTime(float seconds) const { Get().time = seconds; }
float Playable::GetSpeed() const { return Get().speed; }
void Playable::SetSpeed(float speed) const { Get().speed = speed; }

float Playable::GetDuration() const {
  const PlayableNode& found = Get();
  if (found.duration) return *found.duration;
  return found.clip ? found.clip->length : Mathf::kInfinity;
}

void Playable::SetDuration(float seconds) const { Get().duration = seconds; }
PlayState Playable::GetPlayState() const { return Get().playState; }
void Playable::Play() const { Get().playState = PlayState::Playing; }
void Playable::Pause() const { Get().playState = PlayState::Paused; }

void Playable::Destroy() const {
  PlayableNode& found = Get();
  for (PlayableNode& other : graph->nodes) {
    for (detail::PlayableInput& input : other.inputs) {
      if (input.source == node) input.source = -1;
    }
  }
  for (detail::PlayableOutputState& output : graph->outputs) {
    if (output.source == node) output.source = -1;
  }
  found = {};
  found.alive = false;
}

namespace {

int AddNode(PlayableGraphState& state, PlayableKind kind, int inputCount) {
  if (inputCount < 0) throw ArgumentError("A playable cannot have fewer than 0 inputs");
  PlayableNode& node = state.nodes.emplace_back();
  node.kind = kind;
  node.inputs.resize(static_cast<size_t>(inputCount));
  return static_cast<int>(state.nodes.size()) - 1;
}

}  // namespace

AnimationClipPlayable AnimationClipPlayable::Create(const PlayableGraph& graph, AnimationClip& clip) {
  const int node = AddNode(graph.Get(), PlayableKind::Clip, 0);
  graph.state->nodes[node].clip = clip;
  return AnimationClipPlayable(graph.state, node);
}

Ref<AnimationClip> AnimationClipPlayable::GetAnimationClip() const { return Get().clip; }
bool AnimationClipPlayable::GetApplyFootIK() const { return Get().footIK; }
void AnimationClipPlayable::SetApplyFootIK(bool value) const { Get().footIK = value; }

AnimationMixerPlayable AnimationMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
  return AnimationMixerPlayable(graph.state, AddNode(graph.Get(), PlayableKind::Mixer, inputCount));
}

AnimationLayerMixerPlayable AnimationLayerMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
  return AnimationLayerMixerPlayable(graph.state, AddNode(graph.Get(), PlayableKind::LayerMixer, inputCount));
}

void AnimationLayerMixerPlayable::SetLayerMaskFromAvatarMask(int layer, const Ref<AvatarMask>& mask) const {
  InputOf(Get(), layer).mask = mask;
}

void AnimationLayerMixerPlayable::SetLayerAdditive(int layer, bool additive) const {
  InputOf(Get(), layer).additive = additive;
}

bool AnimationLayerMixerPlayable::IsLayerAdditive(int layer) const { return InputOf(Get(), layer).additive; }

// Outputs.

detail::PlayableOutputState& AnimationPlayableOutput::Get() const {
  CheckGraph(graph);
  if (output < 0 || output >= static_cast<int>(graph->outputs.size())) {
    throw StateError("The playable output is not valid");
  }
  return graph->outputs[output];
}

AnimationPlayableOutput AnimationPlayableOutput::Create(const PlayableGraph& graph, std::string name,
                                                        Animator& target) {
  PlayableGraphState& state = graph.Get();
  state.outputs.push_back({std::move(name), target, -1});
  target.AddPlayableOutput();
  return AnimationPlayableOutput(graph.state, static_cast<int>(state.outputs.size()) - 1);
}

bool AnimationPlayableOutput::IsOutputValid() const {
  return graph && graph->valid && output >= 0 && output < static_cast<int>(graph->outputs.size());
}

const std::string& AnimationPlayableOutput::GetName() const { return Get().name; }
Ref<Animator> AnimationPlayableOutput::GetTarget() const { return Get().target; }

void AnimationPlayableOutput::SetTarget(Animator* target) const {
  detail::PlayableOutputState& found = Get();
  if (found.target) found.target->RemovePlayableOutput();
  found.target = target;
  if (target) target->AddPlayableOutput();
}

Playable AnimationPlayableOutput::GetSourcePlayable() const {
  const int source = Get().source;
  return source >= 0 ? Playable(graph, source) : Playable();
}

void AnimationPlayableOutput::SetSourcePlayable(const Playable& source) const {
  detail::PlayableOutputState& found = Get();
  if (!source.IsValid()) {
    found.source = -1;
    return;
  }
  if (source.graph != graph) throw ArgumentError("The playable belongs to another graph");
  found.source = source.node;
}

// Graphs.

PlayableGraphState& PlayableGraph::Get() const {
  CheckGraph(state);
  return *state;
}

PlayableGraph PlayableGraph::Create(std::string name) {
  auto state = std::make_shared<PlayableGraphState>();
  state->name = std::move(name);
  return PlayableGraph(std::move(state));
}

bool PlayableGraph::IsValid() const { return state && state->valid; }
const std::string& PlayableGraph::GetName() const { return Get().name; }

void PlayableGraph::Destroy() {
  PlayableGraphState& found = Get();
  for (detail::PlayableOutputState& output : found.outputs) {
    if (output.target) output.target->RemovePlayableOutput();
  }
  found.outputs.clear();
  found.nodes.clear();
  found.layers.clear();
  found.layersUsed = 0;
  found.valid = false;
  found.playing = false;
}

void PlayableGraph::Play() const { Get().playing = true; }
void PlayableGraph::Stop() const { Get().playing = false; }
bool PlayableGraph::IsPlaying() const { return IsValid() && state->playing; }

void PlayableGraph::Connect(const Playable& source, const Playable& destination, int input) const {
  PlayableGraphState& found = Get();
  if (source.graph != state || destination.graph != state) {
    throw ArgumentError("Only playables of one graph can be connected");
  }
  NodeOf(state, source.node);
  detail::PlayableInput& slot = InputOf(NodeOf(state, destination.node), input);
  if (Feeds(found, source.node, destination.node)) throw ArgumentError("The connection would make a loop");
  slot.source = source.node;
  slot.weight = 0;
}

void PlayableGraph::Disconnect(const Playable& destination, int input) const {
  if (destination.graph != state) throw ArgumentError("The playable belongs to another graph");
  InputOf(NodeOf(state, destination.node), input).source = -1;
}

int PlayableGraph::GetPlayableCount() const {
  return static_cast<int>(std::ranges::count_if(Get().nodes, &PlayableNode::alive));
}

int PlayableGraph::GetOutputCount() const { return static_cast<int>(Get().outputs.size()); }

void PlayableGraph::Evaluate(float seconds) const {
  PlayableGraphState& found = Get();
  // A playable that feeds two outputs still runs on once.
  std::vector<int>& advanced = found.advanced;
  advanced.clear();
  for (const detail::PlayableOutputState& output : found.outputs) {
    if (output.source < 0 || std::ranges::find(advanced, output.source) != advanced.end()) continue;
    advanced.push_back(output.source);
    if (seconds != 0) Advance(found, output.source, seconds);
  }
  for (detail::PlayableOutputState& output : found.outputs) {
    if (output.source < 0 || !output.target) continue;
    GraphPoser(found).Pose(output);
  }
}

}  // namespace engine
