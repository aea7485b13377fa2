#include "engine/animation/Playables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Describe.h"
#include "base/Errors.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/DestructionCount.h"

namespace engine {

namespace detail {

enum class PlayableKind : uint8_t { Clip, Mixer, LayerMixer };

struct PlayableInput {
  int source = -1;
  float weight = 0;
  // Layer mixers only.
  Ref<AvatarMask> mask;
  bool additive = false;
};

// What handles and evaluations read in every frame: small, so that a graph's lie in few cache lines.
struct PlayableNode {
  float time = 0;
  float speed = 1;
  /// The time at which the clip's root motion was last handed out.
  float rootTime = 0;
  PlayState playState = PlayState::Playing;
  /// Set or not by `hasDuration`.
  float duration = 0;
  PlayableKind kind = PlayableKind::Mixer;
  bool alive = true;
  bool hasDuration = false;
  bool footIK = true;
};

/// What only the graph's shape reads, kept beside the nodes.
struct PlayableLinks {
  Ref<AnimationClip> clip;
  std::vector<PlayableInput> inputs;
};

struct PlayableOutputState {
  std::string name;
  Ref<Animator> target;
  int source = -1;
  /// The target, bare, while the destruction count stays `checkedAt`.
  Animator* bare = nullptr;
  uint64_t checkedAt = UINT64_MAX;
};

struct PlayableGraphState {
  std::string name;
  bool valid = true;
  bool playing = false;
  /// Destroyed nodes keep their place, so that no handle comes to name another.
  std::vector<PlayableNode> nodes;
  /// By node.
  std::vector<PlayableLinks> links;
  std::vector<PlayableOutputState> outputs;
  /// Counts the changes of the graph's shape: its playables, their connections and weights, the layers'
  /// masks and kinds, the outputs and their sources.
  uint64_t shape = 0;

  // The layers that the graph's shape makes of one output's source, kept while the shape stays, nothing
  // that they name has been destroyed, and the same output is posed: then only the clips' times and root
  // motion are read again. So posing allocates nothing once it runs; the layers in use come first.
  std::vector<PoseLayer> layers;
  size_t layersUsed = 0;
  /// By layer: the mask it was planned with, or null; its paths are taken again at every evaluation.
  std::vector<const AvatarMask*> layerMasks;
  /// By clip sample, layer after layer: the clip playable that it plays.
  std::vector<int> sampleNodes;
  /// Every clip playable reached, those of no weight too: their root motion starts again from here.
  std::vector<int> clipNodes;
  uint64_t plannedShape = UINT64_MAX;
  uint64_t plannedAt = UINT64_MAX;
  size_t plannedOutput = SIZE_MAX;
  std::vector<int> advanced;
};

}  // namespace detail

namespace {

using detail::PlayableGraphState;
using detail::PlayableKind;
using detail::PlayableNode;

/// The output's animator, or null once it is gone.
Animator* TargetOf(detail::PlayableOutputState& output) {
  if (output.checkedAt != DestructionCount()) {
    output.bare = output.target.Get();
    output.checkedAt = DestructionCount();
  }
  return output.bare;
}

void CheckGraph(const std::shared_ptr<PlayableGraphState>& state) {
  if (!state || !state->valid) throw StateError("The playable graph is not valid");
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowInvalidPlayable(
    const std::shared_ptr<PlayableGraphState>& state) {
  CheckGraph(state);
  throw StateError("The playable is not valid");
}

// Its callers set a time or a weight on many playables in every frame, so the checks are inline.
inline PlayableNode& NodeOf(const std::shared_ptr<PlayableGraphState>& state, int node) {
  PlayableGraphState* const found = state.get();
  if (!found || !found->valid || node < 0 || static_cast<size_t>(node) >= found->nodes.size() ||
      !found->nodes[static_cast<size_t>(node)].alive) [[unlikely]] {
    ThrowInvalidPlayable(state);
  }
  return found->nodes[static_cast<size_t>(node)];
}

detail::PlayableInput& InputOf(detail::PlayableLinks& links, int input) {
  if (input < 0 || input >= static_cast<int>(links.inputs.size())) {
    throw RangeError(fmt::format("The playable has no input {}", input));
  }
  return links.inputs[input];
}

/// Whether `node` lies at or below `root`.
bool Feeds(const PlayableGraphState& state, int root, int node) {
  if (root == node) return true;
  return std::ranges::any_of(state.links[root].inputs, [&](const detail::PlayableInput& input) {
    return input.source >= 0 && Feeds(state, input.source, node);
  });
}

/// A playable and everything below it runs on by `seconds`, each at its own speed; a paused one holds its own
/// time only.
void Advance(PlayableGraphState& state, int index, float seconds) {
  PlayableNode& node = state.nodes[index];
  const float step = seconds * node.speed;
  if (node.playState == PlayState::Playing) node.time += step;
  for (const detail::PlayableInput& input : state.links[index].inputs) {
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

  void Pose(Animator& animator, size_t output) {
    if (state.plannedShape != state.shape || state.plannedAt != DestructionCount() ||
        state.plannedOutput != output) {
      Plan(output);
    }
    Refresh();
    animator.SamplePlayablePose(std::span(state.layers).first(state.layersUsed));
    for (const int node : state.clipNodes) state.nodes[node].rootTime = state.nodes[node].time;
    if (carriesRootMotion) animator.MoveRootBy(motion.offset, motion.yaw);
  }

 private:
  /// Walks the output's source for its layers and their clips, with each clip's share of its layer.
  void Plan(size_t output) {
    state.layersUsed = 0;
    state.layerMasks.clear();
    state.sampleNodes.clear();
    state.clipNodes.clear();
    const int sourceIndex = state.outputs[output].source;
    const PlayableNode& source = state.nodes[sourceIndex];
    if (source.kind == PlayableKind::LayerMixer) {
      for (const detail::PlayableInput& input : state.links[sourceIndex].inputs) {
        if (input.source < 0) continue;
        PoseLayer& layer = NewLayer(input.weight, input.mask.Get());
        layer.additive = input.additive;
        Collect(input.source, 1, layer);
      }
    } else {
      PoseLayer& layer = NewLayer(1, nullptr);
      Collect(sourceIndex, 1, layer);
    }
    state.plannedShape = state.shape;
    state.plannedAt = DestructionCount();
    state.plannedOutput = output;
  }

  PoseLayer& NewLayer(float weight, const AvatarMask* mask) {
    if (state.layersUsed == state.layers.size()) state.layers.emplace_back();
    PoseLayer& layer = state.layers[state.layersUsed++];
    layer.clips.clear();
    layer.mask = {};
    layer.additive = false;
    layer.weight = weight;
    state.layerMasks.push_back(mask);
    return layer;
  }

  void Collect(int index, float weight, PoseLayer& layer) {
    const detail::PlayableLinks& links = state.links[index];
    if (state.nodes[index].kind == PlayableKind::Clip) {
      state.clipNodes.push_back(index);
      if (!links.clip || weight <= 0) return;
      // Filled where it lies: a sample built apart and copied in waits on its own parts being stored.
      ClipSample& sample = layer.clips.emplace_back();
      sample.clip = links.clip.Get();
      sample.weight = weight;
      state.sampleNodes.push_back(index);
      return;
    }
    for (const detail::PlayableInput& input : links.inputs) {
      if (input.source >= 0) Collect(input.source, weight * input.weight, layer);
    }
  }

  /// Each clip's time, and the root motion of each layer's clips since they were last evaluated.
  void Refresh() {
    const int* sampleNode = state.sampleNodes.data();
    for (size_t index = 0; index < state.layersUsed; ++index) {
      PoseLayer& layer = state.layers[index];
      if (const AvatarMask* mask = state.layerMasks[index]) layer.mask = mask->entries;
      Motion layerMotion;
      for (ClipSample& sample : layer.clips) {
        const PlayableNode& node = state.nodes[*sampleNode++];
        sample.time = node.time;
        if (!layer.additive && sample.clip->HasRootMotion()) {
          const AnimationClip& clip = *sample.clip;
          carriesRootMotion = true;
          layerMotion.offset +=
              (clip.RootPositionAt(node.time) - clip.RootPositionAt(node.rootTime)) * sample.weight;
          layerMotion.yaw += (clip.RootYawAt(node.time) - clip.RootYawAt(node.rootTime)) * sample.weight;
        }
        layerMotion.weight += sample.weight;
      }
      AddMotion(layer, layerMotion);
    }
  }

  /// A layer overrides the motion below it by its weight, as it does the pose.
  void AddMotion(const PoseLayer& layer, const Motion& layerMotion) {
    if (layer.additive || layer.weight <= 0 || layerMotion.weight <= 0) return;
    const float average = layerMotion.weight > 1 ? 1 / layerMotion.weight : 1;
    motion.offset = Vector3::LerpUnclamped(motion.offset, layerMotion.offset * average, layer.weight);
    motion.yaw = Mathf::LerpUnclamped(motion.yaw, layerMotion.yaw * average, layer.weight);
  }

  PlayableGraphState& state;
  bool carriesRootMotion = false;
  Motion motion;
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

detail::PlayableLinks& Playable::Links() const {
  NodeOf(graph, node);
  return graph->links[static_cast<size_t>(node)];
}

bool Playable::IsValid() const {
  return graph && graph->valid && node >= 0 && node < static_cast<int>(graph->nodes.size()) &&
         graph->nodes[node].alive;
}

PlayableGraph Playable::GetGraph() const {
  CheckGraph(graph);
  return PlayableGraph(graph);
}

int Playable::GetInputCount() const { return static_cast<int>(Links().inputs.size()); }

void Playable::SetInputCount(int count) const {
  if (count < 0) throw ArgumentError("A playable cannot have fewer than 0 inputs");
  Links().inputs.resize(static_cast<size_t>(count));
  ++graph->shape;
}

Playable Playable::GetInput(int input) const {
  const int source = InputOf(Links(), input).source;
  return source >= 0 ? Playable(graph, source) : Playable();
}

float Playable::GetInputWeight(int input) const { return InputOf(Links(), input).weight; }
void Playable::SetInputWeight(int input, float weight) const {
  InputOf(Links(), input).weight = weight;
  ++graph->shape;
}

float Playable::GetTime() const { return Get().time; }
void Playable::SetTime(float seconds) const { Get().time = seconds; }
float Playable::GetSpeed() const { return Get().speed; }
void Playable::SetSpeed(float speed) const { Get().speed = speed; }

float Playable::GetDuration() const {
  const PlayableNode& found = Get();
  if (found.hasDuration) return found.duration;
  const Ref<AnimationClip>& clip = graph->links[static_cast<size_t>(node)].clip;
  return clip ? clip->length : Mathf::kInfinity;
}

void Playable::SetDuration(float seconds) const {
  PlayableNode& found = Get();
  found.duration = seconds;
  found.hasDuration = true;
}
PlayState Playable::GetPlayState() const { return Get().playState; }
void Playable::Play() const { Get().playState = PlayState::Playing; }
void Playable::Pause() const { Get().playState = PlayState::Paused; }

void Playable::Destroy() const {
  PlayableNode& found = Get();
  for (detail::PlayableLinks& other : graph->links) {
    for (detail::PlayableInput& input : other.inputs) {
      if (input.source == node) input.source = -1;
    }
  }
  for (detail::PlayableOutputState& output : graph->outputs) {
    if (output.source == node) output.source = -1;
  }
  found = {};
  found.alive = false;
  graph->links[static_cast<size_t>(node)] = {};
  ++graph->shape;
}

namespace {

int AddNode(PlayableGraphState& state, PlayableKind kind, int inputCount) {
  if (inputCount < 0) throw ArgumentError("A playable cannot have fewer than 0 inputs");
  state.nodes.emplace_back().kind = kind;
  state.links.emplace_back().inputs.resize(static_cast<size_t>(inputCount));
  ++state.shape;
  return static_cast<int>(state.nodes.size()) - 1;
}

}  // namespace

AnimationClipPlayable AnimationClipPlayable::Create(const PlayableGraph& graph, AnimationClip& clip) {
  const int node = AddNode(graph.Get(), PlayableKind::Clip, 0);
  graph.state->links[static_cast<size_t>(node)].clip = clip;
  return AnimationClipPlayable(graph.state, node);
}

Ref<AnimationClip> AnimationClipPlayable::GetAnimationClip() const { return Links().clip; }
bool AnimationClipPlayable::GetApplyFootIK() const { return Get().footIK; }
void AnimationClipPlayable::SetApplyFootIK(bool value) const { Get().footIK = value; }

AnimationMixerPlayable AnimationMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
  return AnimationMixerPlayable(graph.state, AddNode(graph.Get(), PlayableKind::Mixer, inputCount));
}

AnimationLayerMixerPlayable AnimationLayerMixerPlayable::Create(const PlayableGraph& graph, int inputCount) {
  return AnimationLayerMixerPlayable(graph.state, AddNode(graph.Get(), PlayableKind::LayerMixer, inputCount));
}

void AnimationLayerMixerPlayable::SetLayerMaskFromAvatarMask(int layer, const Ref<AvatarMask>& mask) const {
  InputOf(Links(), layer).mask = mask;
  ++graph->shape;
}

void AnimationLayerMixerPlayable::SetLayerAdditive(int layer, bool additive) const {
  InputOf(Links(), layer).additive = additive;
  ++graph->shape;
}

bool AnimationLayerMixerPlayable::IsLayerAdditive(int layer) const {
  return InputOf(Links(), layer).additive;
}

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
  ++state.shape;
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
  found.checkedAt = UINT64_MAX;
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
  } else {
    if (source.graph != graph) throw ArgumentError("The playable belongs to another graph");
    found.source = source.node;
  }
  ++graph->shape;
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
  found.links.clear();
  found.layers.clear();
  found.layersUsed = 0;
  found.layerMasks.clear();
  found.sampleNodes.clear();
  found.clipNodes.clear();
  ++found.shape;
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
  NodeOf(state, destination.node);
  detail::PlayableInput& slot = InputOf(found.links[static_cast<size_t>(destination.node)], input);
  if (Feeds(found, source.node, destination.node)) throw ArgumentError("The connection would make a loop");
  slot.source = source.node;
  slot.weight = 0;
  ++found.shape;
}

void PlayableGraph::Disconnect(const Playable& destination, int input) const {
  if (destination.graph != state) throw ArgumentError("The playable belongs to another graph");
  NodeOf(state, destination.node);
  InputOf(state->links[static_cast<size_t>(destination.node)], input).source = -1;
  ++state->shape;
}

int PlayableGraph::GetPlayableCount() const {
  return static_cast<int>(std::ranges::count_if(Get().nodes, &PlayableNode::alive));
}

int PlayableGraph::GetOutputCount() const { return static_cast<int>(Get().outputs.size()); }

void PlayableGraph::Evaluate(float seconds) const {
  PlayableGraphState& found = Get();
  if (seconds != 0) {
    // A playable that feeds two outputs still runs on once.
    std::vector<int>& advanced = found.advanced;
    advanced.clear();
    for (const detail::PlayableOutputState& output : found.outputs) {
      if (output.source < 0 || std::ranges::find(advanced, output.source) != advanced.end()) continue;
      advanced.push_back(output.source);
      Advance(found, output.source, seconds);
    }
  }
  // By place: the code that a pose runs may add outputs.
  for (size_t output = 0; output < found.outputs.size(); ++output) {
    if (found.outputs[output].source < 0) continue;
    if (Animator* target = TargetOf(found.outputs[output])) GraphPoser(found).Pose(*target, output);
  }
}

}  // namespace engine
